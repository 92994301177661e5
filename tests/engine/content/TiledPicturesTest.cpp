// The PNG pictures Tiled shows are drawn from the SVG beside them, and a picture that is not
// what its SVG draws (missing, another size, other pixels) is told, naming the file.

#include "tests/EngineTest.h"

#include "engine/content/TiledPictures.h"

#include <gmock/gmock.h>

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::Optional;

namespace {

std::string Square(int size, const char* fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(size) + "\" height=\"" +
           std::to_string(size) + "\"><rect width=\"100%\" height=\"100%\" fill=\"" + fill + "\"/></svg>";
}

}  // namespace

class TiledPictures : public EngineTest {
protected:
    // A sheet and a collection of pictures (in Tiled's XML form), one of them with no SVG (a PNG
    // of its own).
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Tiles/Sheet.tsj", R"({"type": "tileset", "image": "Sheet.png", "tilecount": 1})");
        WriteContent("Tiles/Sheet.svg", Square(32, "#884422"));
        WriteContent("Objects/Things.tsx", R"(<tileset name="Things" tilecount="2" columns="0">
            <tile id="0"><image source="Pictures/Coin.png" width="16" height="16"/></tile>
            <tile id="1"><image source="Pictures/Photo.png" width="16" height="16"/></tile></tileset>)");
        WriteContent("Objects/Pictures/Coin.svg", Square(16, "#ffcc00"));
    }
    const engine::TiledPicture& Picture(std::string_view name) {
        m_pictures = engine::TiledPicture::Find(contentDir());
        for (const auto& picture : m_pictures)
            if (picture.png.stem() == name) return picture;
        throw std::runtime_error("no picture " + std::string(name));
    }

private:
    std::vector<engine::TiledPicture> m_pictures;
};

TEST_F(TiledPictures, AreDrawnFromTheirSvgAndToldWhenTheyAreNotWhatItDraws) {
    EXPECT_THAT(engine::TiledPicture::Find(contentDir()),
                ElementsAre(Field(&engine::TiledPicture::png, contentDir() / "Objects/Pictures/Coin.png"),
                            Field(&engine::TiledPicture::png, contentDir() / "Tiles/Sheet.png")));
    const engine::TiledPicture& sheet = Picture("Sheet");
    EXPECT_THAT(sheet.Stale(log()), Optional(AllOf(HasSubstr("Sheet.png is missing"), HasSubstr("render_tiled_pictures"))));

    std::string problem;
    ASSERT_TRUE(sheet.Render(log(), problem)) << problem;
    EXPECT_EQ(sheet.Stale(log()), std::nullopt);

    WriteContent("Tiles/Sheet.svg", Square(32, "#2266cc"));  // redrawn
    EXPECT_THAT(sheet.Stale(log()), Optional(HasSubstr("Sheet.png is older than Sheet.svg (1024 pixels differ)")));
    WriteContent("Tiles/Sheet.svg", Square(64, "#884422"));  // made larger
    EXPECT_THAT(sheet.Stale(log()), Optional(HasSubstr("Sheet.png is 32 x 32 pixels but Sheet.svg draws 64 x 64")));
    ASSERT_TRUE(sheet.Render(log(), problem)) << problem;
    EXPECT_EQ(sheet.Stale(log()), std::nullopt);
}
