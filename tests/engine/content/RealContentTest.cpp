// The game's own content folder, read through the engine's content store.

#include "tests/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>

using EngineRealContent = RealContentEngineTest;

// Walks the prefab and scene folders of the game's content and loads each JSON file through the
// content store, which must neither return null nor log anything.
TEST_F(EngineRealContent, EveryTemplateAndSceneIsAJsonObject) {
    const std::filesystem::path root = engine().content().root();
    int files = 0;
    for (const char* folder : {"Prefabs", "Scenes"}) {
        if (!std::filesystem::is_directory(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            ++files;
            // The store takes paths relative to its root without extension: Prefabs/A/B.json is
            // loaded as "Prefabs/A/B".
            const std::string resource = entry.path().lexically_relative(root).replace_extension().generic_string();
            EXPECT_NE(engine().content().LoadTemplate(resource), nullptr) << entry.path();
        }
    }
    // Keeps the test from passing on an empty or misplaced folder.
    EXPECT_GT(files, 0) << "no content under " << root;
    EXPECT_THAT(log().captured(), ::testing::IsEmpty());
}
