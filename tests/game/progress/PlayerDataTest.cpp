#include "game/progress/PlayerData.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ReadCase {
    const char* json;
    std::function<void(PlayerData&)> expectedChange;  // applied to the first-run record
    std::vector<std::string> wrongTyped;
};

TEST(PlayerDataTest, ReadsOverTheFirstRunValues) {
    const ReadCase cases[] = {
        {R"({"Gold":5})", [](PlayerData& d) { d.Gold = 5; }, {}},
        {R"({"BestStage":[3,2],"EquippedSkills":[7]})",
         [](PlayerData& d) {
             d.BestStage = {3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
             d.EquippedSkills = {7, 0, 0, 0};
         },
         {}},
        {R"({"BestStage":[1,2,3,4,5,6,7,8,9,10,11,12],"EquippedSkills":[1,2,3,4,5]})",
         [](PlayerData& d) {
             d.BestStage = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
             d.EquippedSkills = {1, 2, 3, 4, 5};
         },
         {}},
        {R"({"Ruby":9,"Gem":2,"Achieve":{"KillDragonCount":1,"KillWolfCount":3}})",
         [](PlayerData& d) {
             d.Gem = 2;
             d.Achieve.KillWolfCount = 3;
         },
         {}},
        {R"({"Stat":{"HP":{"value":5},"list":[1,"a"]},"Chapter":2})", [](PlayerData& d) { d.Chapter = 2; }, {}},
        {R"({"Stat":"none","LearnedSkillIDs":[101,205]})", [](PlayerData& d) { d.LearnedSkillIDs = {101, 205}; }, {}},
        {R"({"Energy":"30","Gold":1.5,"Gem":4294967296,"TutorialReward":1,"BestStage":[1,"x"],"Chapter":3,)"
         R"("PurchasedProducts":[3],"Achieve":{"GoldTotal":true,"KillOgreCount":4}})",
         [](PlayerData& d) {
             d.Chapter = 3;
             d.Achieve.KillOgreCount = 4;
         },
         {"BestStage", "Gold", "Gem", "Energy", "TutorialReward", "PurchasedProducts", "Achieve.GoldTotal"}},
        {R"({"Achieve":[1,2],"EquippedSkills":{"1":5}})", [](PlayerData&) {}, {"EquippedSkills", "Achieve"}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.json);
        PlayerData expected;
        c.expectedChange(expected);
        std::vector<std::string> wrongTyped;
        EXPECT_EQ(PlayerData::FromJson(nlohmann::ordered_json::parse(c.json), wrongTyped), expected);
        EXPECT_EQ(wrongTyped, c.wrongTyped);
    }
}

}  // namespace
