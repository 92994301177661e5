/*
 * Checks the two ways a stored player record is made usable. FromJson reads over the first-run
 * values and mends what has the wrong type or does not fit, while Fit mends values of the right
 * type that lie outside the game's tables. Both prefer a usable value from the backup, and both
 * report what they mended in problems. The cases are tables of functions applied to a fresh
 * first-run record, so a case names just what differs from it.
 */
#include "game/progress/PlayerData.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

namespace {

using Json = nlohmann::ordered_json;

// The keys the problems name, in order: each problem starts with its key in quotes.
std::vector<std::string> KeysOf(const std::vector<std::string>& problems) {
    std::vector<std::string> keys;
    // A problem begins like "Gold" is ..., with quotes at index 0 and 5, so substr(1, 4) gives the
    // key Gold.
    for (const std::string& problem : problems) keys.push_back(problem.substr(1, problem.find('"', 1) - 1));
    return keys;
}

struct ReadCase {
    const char* json;
    const char* backup;  // null: none
    std::function<void(PlayerData&)> expectedChange;  // applied to the first-run record
    // Keys in the order they are reported, which is the reader's own order and not that of the
    // JSON text.
    std::vector<std::string> mended;
};

TEST(PlayerDataTest, ReadsOverTheFirstRunValuesAndMendsWhatCannotBeReadFromTheBackup) {
    const ReadCase cases[] = {
        {R"({"Gold":5})", nullptr, [](PlayerData& d) { d.Gold = 5; }, {}},
        {R"({"BestStage":[3,2],"EquippedSkills":[7]})", nullptr,
         [](PlayerData& d) {
             // Short lists are filled up with zeros to their first-run lengths, 11 and 4.
             d.BestStage = {3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
             d.EquippedSkills = {7, 0, 0, 0};
         },
         {}},
        {R"({"BestStage":[1,2,3,4,5,6,7,8,9,10,11,12],"EquippedSkills":[1,2,3,4,5]})", nullptr,
         [](PlayerData& d) {
             d.BestStage = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
             d.EquippedSkills = {1, 2, 3, 4, 5};
         },
         {}},
        {R"({"Ruby":9,"Gem":2,"Achieve":{"KillDragonCount":1,"KillWolfCount":3}})", nullptr,
         [](PlayerData& d) {
             // Ruby and KillDragonCount are not keys of the record; they are passed over without a
             // problem.
             d.Gem = 2;
             d.Achieve.KillWolfCount = 3;
         },
         {}},
        {R"({"Stat":{"HP":{"value":5},"list":[1,"a"]},"Chapter":2})", nullptr, [](PlayerData& d) { d.Chapter = 2; }, {}},
        {R"({"Stat":"none","LearnedSkillIDs":[101,205]})", nullptr, [](PlayerData& d) { d.LearnedSkillIDs = {101, 205}; }, {}},
        // Without a backup: a bad value keeps the first-run value; a list keeps its good elements.
        {R"({"Energy":"30","Gold":1.5,"Gem":4294967296,"TutorialReward":1,"BestStage":[5,10,"x"],"Chapter":3,)"
         R"("PurchasedProducts":[3,"remove_ads"],"Achieve":{"GoldTotal":true,"KillOgreCount":4}})",
         nullptr,
         [](PlayerData& d) {
             // Gem is 2^32, which does not fit in a 32-bit int, and neither 1.5 as a count nor 1
             // as a flag is accepted. A bad stage turns into 0 so that the list keeps its places,
             // while a bad product is dropped and the list closes up.
             d.Chapter = 3;
             d.BestStage = {5, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
             d.PurchasedProducts = {"remove_ads"};
             d.Achieve.KillOgreCount = 4;
         },
         {"BestStage[2]", "Gold", "Gem", "Energy", "TutorialReward", "PurchasedProducts[0]", "Achieve.GoldTotal"}},
        {R"({"Achieve":[1,2],"EquippedSkills":{"1":5}})", nullptr, [](PlayerData&) {}, {"EquippedSkills", "Achieve"}},
        // With a good backup, what cannot be read is the backup's, key by key and element by element.
        {R"({"Gold":"1234","Gem":3,"BestStage":{},"LearnedSkillIDs":[101,null,"x"],"EquippedSkills":[101,"y"],)"
         R"("Achieve":{"KillWolfCount":"many","KillOgreCount":2}})",
         R"({"Gold":1234,"Gem":99,"BestStage":[4,2],"LearnedSkillIDs":[101,205],"EquippedSkills":[101,205],)"
         R"("Achieve":{"KillWolfCount":12,"KillOgreCount":1}})",
         [](PlayerData& d) {
             d.Gold = 1234;
             d.Gem = 3;
             d.BestStage = {4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
             // The null at index 1 is replaced by the backup's 205 at the same index; "x" at index
             // 2 has no counterpart there and is left out.
             d.LearnedSkillIDs = {101, 205};
             d.EquippedSkills = {101, 205, 0, 0};
             d.Achieve.KillWolfCount = 12;
             d.Achieve.KillOgreCount = 2;
         },
         {"BestStage", "Gold", "EquippedSkills[1]", "LearnedSkillIDs[1]", "LearnedSkillIDs[2]", "Achieve.KillWolfCount"}},
        // A backup that is no better changes nothing.
        {R"({"Gold":"1234","Achieve":7})", R"({"Gold":"1234","Achieve":[]})", [](PlayerData&) {}, {"Gold", "Achieve"}},
        {R"({"Achieve":7})", R"({"Achieve":{"GoldTotal":40}})", [](PlayerData& d) { d.Achieve.GoldTotal = 40; }, {"Achieve"}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.json);
        PlayerData expected;
        c.expectedChange(expected);
        std::vector<std::string> problems;
        // Holds the parsed backup for as long as the pointer to it is in use; a case without a
        // backup passes a null pointer.
        const std::optional<Json> backup = c.backup ? std::optional(Json::parse(c.backup)) : std::nullopt;
        EXPECT_EQ(PlayerData::FromJson(Json::parse(c.json), backup ? &*backup : nullptr, problems), expected);
        EXPECT_EQ(KeysOf(problems), c.mended);
    }
}

TEST(PlayerDataTest, AProblemNamesTheKeyTheValueAndTheMend) {
    std::vector<std::string> problems;
    const Json backup = Json::parse(R"({"Gold":1234})");
    // One value for each ending of the message: set to a value, taken from the backup, left out.
    // The backup has neither BestStage nor LearnedSkillIDs, so those two are mended without it.
    PlayerData::FromJson(Json::parse(R"({"Gold":"1234","BestStage":[5,10,"x"],"LearnedSkillIDs":[true]})"), &backup,
                         problems);
    EXPECT_EQ(problems, (std::vector<std::string>{R"("BestStage[2]" is "x"; set to 0)",
                                                  R"("Gold" is "1234"; took the backup's 1234)",
                                                  R"("LearnedSkillIDs[0]" is true; left out)"}));
}

TEST(PlayerDataTest, AListOfManyBadElementsIsReportedByItsFirstFew) {
    std::string items = R"("a")";
    for (int i = 1; i < 5000; ++i) items += R"(,"a")";
    std::vector<std::string> problems;
    const PlayerData data = PlayerData::FromJson(Json::parse(R"({"LearnedSkillIDs":[)" + items + "]}"), nullptr, problems);
    EXPECT_TRUE(data.LearnedSkillIDs.empty());
    // Ten lines for single elements and one that sums up the rest: 5000 - 10 = 4990. This keeps a
    // badly damaged list from flooding problems.
    ASSERT_EQ(problems.size(), 11u);
    EXPECT_EQ(problems.back(), R"("LearnedSkillIDs": 4990 more elements mended the same way)");
}

struct FitCase {
    const char* what;
    std::function<void(PlayerData&)> damage;
    std::function<void(PlayerData&)> backupChange;  // null: no backup
    std::function<void(PlayerData&)> expectedChange;
    std::vector<std::string> mended;
};

TEST(PlayerDataTest, ValuesTheGameCannotUseAreMendedFromTheBackupOrToTheNearestUsable) {
    PlayerData::Limits limits;
    limits.heroTypes = {1001, 1002};
    limits.topLevel = 20;
    limits.episodes = 2;
    limits.stagesPerEpisode = {3, 5};
    limits.skills = {101, 205};
    const auto usable = [](PlayerData& d) {
        // Values on their bounds must stay: level 20 of 20, stages 3 of 3 and 5 of 5, the largest
        // int. The third stage, 9, lies past the two episodes and has no upper bound here; a
        // negative one there is still mended, as a case below shows.
        d = {.SelectJobType = 1002, .CharacterLevel = 20, .BestEpisode = 1, .BestStage = {3, 5, 9},
             .Gold = std::numeric_limits<int>::max(), .EquippedSkills = {205, 0, 101, 0}};
    };
    // Without a backup a level goes to the nearest bound, 0 to 1 and 21 to 20. With a usable
    // backup value that one is taken, so 0 becomes 7. A backup value that is itself unusable, such
    // as Gold -1, is not taken over.
    const FitCase cases[] = {
        {"usable values stay", usable, nullptr, usable, {}},
        {"level 0 and an unknown hero type", [](PlayerData& d) { d.CharacterLevel = 0, d.SelectJobType = 99999; },
         nullptr, [](PlayerData& d) { d.CharacterLevel = 1, d.SelectJobType = 1001; }, {"SelectJobType", "CharacterLevel"}},
        {"hero type -1, level beyond the top", [](PlayerData& d) { d.SelectJobType = -1, d.CharacterLevel = 21; },
         nullptr, [](PlayerData& d) { d.CharacterLevel = 20; }, {"SelectJobType", "CharacterLevel"}},
        {"the backup's usable value wins", [](PlayerData& d) { d.CharacterLevel = 0, d.Gold = -5; },
         [](PlayerData& d) { d.CharacterLevel = 7, d.Gold = -1; },
         [](PlayerData& d) { d.CharacterLevel = 7; }, {"CharacterLevel", "Gold"}},
        {"negative counts", [](PlayerData& d) { d.Gem = -1, d.Energy = -30, d.PowerPoint = std::numeric_limits<int>::min(),
                                                d.GoldAdWatchCount = -2, d.Achieve.KillOgreCount = -4; },
         [](PlayerData& d) { d.Achieve.KillOgreCount = 9; },
         [](PlayerData& d) { d.Achieve.KillOgreCount = 9; },
         {"Gem", "Energy", "PowerPoint", "GoldAdWatchCount", "Achieve.KillOgreCount"}},
        {"episodes and stages beyond the tables", [](PlayerData& d) { d.BestEpisode = 5, d.BestStage = {4, -1, -2}; },
         [](PlayerData& d) { d.BestStage = {2, 1}; },
         [](PlayerData& d) { d.BestStage = {2, 1, 0}; },
         {"BestEpisode", "BestStage[0]", "BestStage[1]", "BestStage[2]"}},
        {"unknown equipped skills", [](PlayerData& d) { d.EquippedSkills = {999, -3, 205, 0}; }, nullptr,
         [](PlayerData& d) { d.EquippedSkills = {0, 0, 205, 0}; }, {"EquippedSkills[0]", "EquippedSkills[1]"}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData data, expected;
        c.damage(data);
        c.expectedChange(expected);
        std::optional<PlayerData> backup;
        // emplace makes a first-run record in the optional before the case changes it; without a
        // backupChange the optional stays empty and Fit gets null.
        if (c.backupChange) c.backupChange(backup.emplace());
        std::vector<std::string> problems;
        data.Fit(limits, backup ? &*backup : nullptr, problems);
        EXPECT_EQ(data.ToJson(), expected.ToJson());
        EXPECT_EQ(KeysOf(problems), c.mended);
    }
    std::vector<std::string> problems;
    PlayerData data;
    // The table above checks the keys alone; this pins the wording of Fit's message.
    data.CharacterLevel = 0;
    data.Fit(limits, nullptr, problems);
    EXPECT_EQ(problems, std::vector<std::string>{R"("CharacterLevel" is 0; set to 1)"});
}

}  // namespace
