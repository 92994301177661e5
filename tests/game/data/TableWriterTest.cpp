/*
 * Checks that a game table read from its JSON file and written back gives the same text. Load
 * fills the asset, ToJson turns it back, Settle fits that to the JSON first read, and Format lays
 * out the text. The two later tests take numbers, settling and layout on small inputs.
 */
#include "../../EngineTest.h"

#include "engine/content/ContentFile.h"
#include "game/data/GSSO_CharacterData.h"
#include "game/data/GSSO_GameData.h"
#include "game/data/GSSO_MonsterData.h"
#include "game/data/GSSO_SkillData.h"
#include "game/data/GSSO_StageData.h"
#include "game/data/TableWriter.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Json = TableFile::Json;

class TableWriterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine();
    }
};

// Every table the sheets import, and the settings, written back unchanged is its file again.
TEST_F(TableWriterTest, EachAuthoredTableWrittenBackIsItsFileAgain) {
    struct Case {
        std::string file;
        std::unique_ptr<GSSheetAsset> table;
    };
    std::vector<Case> cases;
    cases.push_back({"StageData", std::make_unique<GSSO_StageData>()});
    cases.push_back({"CharacterData", std::make_unique<GSSO_CharacterData>()});
    cases.push_back({"SkillData", std::make_unique<GSSO_SkillData>()});
    cases.push_back({"MonsterData", std::make_unique<GSSO_MonsterData>()});
    cases.push_back({"GameData", std::make_unique<GSSO_GameData>()});
    for (Case& c : cases) {
        const std::filesystem::path path = std::filesystem::path(GATEBOUND_CONTENT_DIR) / "Data" / (c.file + ".json");
        std::string problem;
        const auto text = engine::ReadContentFile(path, problem);
        // Ends the whole test at the first unreadable file, since *text below needs a value.
        ASSERT_TRUE(text) << problem;
        const TableFile file(path.string(), *text);
        c.table->Load(file);
        EXPECT_EQ(file.errors(), 0) << c.file;
        EXPECT_EQ(TableWriter::Format(TableWriter::Settle(c.table->ToJson(), file.json())), *text) << c.file;
    }
}

TEST_F(TableWriterTest, FloatsAreWrittenInTheirShortestFormAndUnchangedValuesKeepTheirForm) {
    // Widened to double, 1.01f would print as 1.0099999904632568; the digits wanted are the fewest
    // that still name the float.
    EXPECT_EQ(TableWriter::Number(1.01f).dump(), "1.01");
    EXPECT_EQ(TableWriter::Number(28.2f).dump(), "28.2");
    EXPECT_EQ(TableWriter::Number(6.0f).dump(), "6.0");

    const Json current = Json::parse(R"({"rows": [{"ID": 2, "t": 6, "v": [0, 1.5]}, {"ID": 1, "t": 6}]})");
    const Json fresh =
        Json::parse(R"({"rows": [{"ID": 1, "t": 6.0}, {"ID": 3, "t": 6.0}, {"ID": 2, "t": 7.0, "v": [0.0, 1.5]}]})");
    // Rows are paired by ID, not by place: row 1 keeps its 6, row 3 is new and keeps 6.0, and row
    // 2 takes 7.0 for its old 6 but keeps the 0 in its list. The order of rows is the fresh
    // table's.
    EXPECT_EQ(TableWriter::Settle(fresh, current).dump(),
              R"({"rows":[{"ID":1,"t":6},{"ID":3,"t":6.0},{"ID":2,"t":7.0,"v":[0,1.5]}]})");
}

TEST_F(TableWriterTest, PlainRecordsAndListsStandOnOneLine) {
    const Json table = Json::parse(R"({"n": 1, "list": [1, 2], "rows": [{"a": [1], "b": "x"}],
                                       "nested": [{"inner": [{"c": 1}]}], "empty": []})");
    // A record opens over several lines once it holds a list of records; one with plain values and
    // plain lists stays on one line.
    EXPECT_EQ(TableWriter::Format(table), R"({
  "n": 1,
  "list": [1, 2],
  "rows": [
    {"a": [1], "b": "x"}
  ],
  "nested": [
    {
      "inner": [
        {"c": 1}
      ]
    }
  ],
  "empty": []
}
)");
}

}  // namespace
