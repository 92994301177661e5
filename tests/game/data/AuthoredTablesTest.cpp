/*
 * Checks the game's own tables against what its code relies on: that they load without a reported
 * problem, that no run can use up its rooms, and that rows looked up by ID, level or type exist.
 * The tests read one Database, obtained through the fixture, and change nothing in it. IDs are
 * followed from table to table, such as episode to stage to room group to room, and an ASSERT
 * stops the test before a missing row would be dereferenced.
 */
#include "../GameTest.h"

#include "game/data/Database.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace {

class AuthoredTablesTest : public GameTest {
protected:
    // The game's own tables, as a database made without a scene loads them.
    const Database& tables() {
        game();
        return *Database::Instance();
    }
};

bool Shares(const std::vector<int>& a, const std::vector<int>& b) {
    return std::any_of(a.begin(), a.end(), [&](int id) { return std::find(b.begin(), b.end(), id) != b.end(); });
}

bool IsWholeNumber(const std::string& text) {
    int value = 0;
    // from_chars stops at the first character that is no digit and still reports success, so the
    // end must be compared too: "12a" yields 12 but ends at the a. A value beyond int sets the
    // error, and a leading minus is accepted.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

TEST_F(AuthoredTablesTest, LoadWithoutAProblem) {
    tables();
    for (const std::string& line : log().captured()) EXPECT_EQ(line.find("<color=red>"), std::string::npos) << line;
}

// Rooms never repeat within a run. In the worst case every earlier stage of the run took a room
// of this stage's group whenever its own group shared one, so a stage needs more rooms than
// there are earlier stages whose groups overlap its own.
TEST_F(AuthoredTablesTest, EveryStageOfEveryEpisodeAlwaysFindsAnUnusedRoom) {
    const GSSO_StageData& data = tables().StageData;
    ASSERT_GE(data.epsodieDataList.size(), 3u);
    for (std::size_t episode = 0; episode < data.epsodieDataList.size(); ++episode) {
        // Starts empty for each episode, because rooms are kept apart within one run, not between
        // runs.
        std::vector<const RoomGroupData*> earlier;
        for (int stageID : data.epsodieDataList[episode].stageIDs) {
            const StageData* stage = data.FindStage(stageID);
            ASSERT_NE(stage, nullptr) << "episode " << episode << ", stage " << stageID;
            const RoomGroupData* group = data.FindRoomGroup(stage->roomGroup);
            ASSERT_NE(group, nullptr) << "stage " << stageID;
            for (int roomID : group->roomList) {
                const RoomData* room = data.FindRoom(roomID);
                ASSERT_NE(room, nullptr) << "group " << group->ID << ", room " << roomID;
                EXPECT_LE(room->roomType, EnumTypes::RoomType::BosstMonster) << "room " << roomID;
            }
            // Counts stages, not groups: a group used by two earlier stages counts twice, as each
            // may have taken a room.
            const auto overlapping = std::count_if(earlier.begin(), earlier.end(), [&](const RoomGroupData* other) {
                return Shares(other->roomList, group->roomList);
            });
            // A room listed twice can be used just once, so the set counts it once.
            const std::set<int> rooms(group->roomList.begin(), group->roomList.end());
            // Must be strictly more: with two overlapping stages before it, a group of three rooms
            // leaves one, and a group of two may leave none.
            EXPECT_GT(static_cast<long>(rooms.size()), overlapping)
                << "episode " << episode << ", stage " << stageID << " may find every room of group " << group->ID
                << " used";
            earlier.push_back(group);
        }
    }
    EXPECT_NE(data.FindRoom(1009), nullptr);  // the jump map
}

TEST_F(AuthoredTablesTest, EveryRowTheGameLooksUpExists) {
    const Database& db = tables();
    const GSSO_GameData& game = db.GameData;
    const GSSO_CharacterData& hero = db.CharacterData;

    ASSERT_EQ(hero.KnightStatDatas.size(), 30u);
    // Each upgrade cost lifts the hero by one level from level 1, so n costs reach level n + 1: 29
    // costs need all 30 rows.
    EXPECT_GE(hero.KnightStatDatas.size(), game.UpgradeCosts.size() + 1);  // every reachable level has stats
    for (std::size_t level = 1; level <= hero.KnightStatDatas.size(); ++level)
        EXPECT_EQ(hero.KnightStatDatas[level - 1].LevelName, "LV - " + std::to_string(level));
    ASSERT_FALSE(hero.CharacterTypeDatas.empty());
    EXPECT_EQ(hero.CharacterTypeDatas[0].ID, 1001);
    EXPECT_LE(hero.CharacterTypeDatas[0].ActiveSkillID.size(), 8u);

    // Gathers the hero's skills, the two fixed ID ranges and the slots' skills; an ID gathered
    // twice is merely checked twice.
    std::vector<int> skills = hero.CharacterTypeDatas[0].ActiveSkillID;
    for (int id = 101; id <= 111; ++id) skills.push_back(id);
    for (int id = 200; id <= 205; ++id) skills.push_back(id);
    for (const auto& slot : game.SkillSlotInfos) {
        skills.insert(skills.end(), slot.SkillIDs.begin(), slot.SkillIDs.end());
        for (int id : slot.SkillIDs)
            EXPECT_TRUE(std::any_of(game.SkillProducts.begin(), game.SkillProducts.end(),
                                    [id](const auto& product) { return product.SkillID == id; }))
                << "no product for skill " << id;
    }
    for (int id : skills) {
        const SkillData* skill = db.SkillData.FindSkill(id);
        ASSERT_NE(skill, nullptr) << "skill " << id;
        // One row for each level: a skill with MaxLv 5 needs exactly five.
        EXPECT_EQ(skill->Stats.size(), static_cast<std::size_t>(skill->MaxLv)) << "skill " << id;
    }

    ASSERT_EQ(game.SkillSlotInfos.size(), 4u);
    using Slot = GSSO_GameData::SlotType;
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(game.SkillSlotInfos[slot - 1].SlotNumber, slot);
        EXPECT_EQ(game.SkillSlotInfos[slot - 1].SlotType, slot % 2 == 1 ? Slot::Active : Slot::Passive) << slot;
        if (slot > 1) {
            EXPECT_GT(game.SkillSlotInfos[slot - 1].OpenSlotLevel, game.SkillSlotInfos[slot - 2].OpenSlotLevel);
        }
    }

    for (int type = 1; type <= 5; ++type)
        for (int level = 1; level <= 3; ++level)
            EXPECT_NE(db.MonsterData.FindMonster(type, level), nullptr) << "monster " << type << " level " << level;
    for (auto motion : {EnumTypes::AttackMotionTypes::GroundAttack, EnumTypes::AttackMotionTypes::JumpAttack,
                        EnumTypes::AttackMotionTypes::SlipAttack})
        EXPECT_NE(db.AttackDatas.FindAttack(motion), nullptr);

    EXPECT_EQ(game.EpisodeLobbyResource.size(), db.StageData.epsodieDataList.size());
    EXPECT_FALSE(game.GameResource.TileMaterials.empty());
    // A price is text; only one in gems has to parse as a whole number here, so other currencies
    // may hold any text.
    for (const auto& product : game.PurchaseProduct.GoldProducts)
        if (product.PaymentType == EnumTypes::ECurrencyType::Gem) {
            EXPECT_TRUE(IsWholeNumber(product.Price)) << product.Price;
        }
}

}  // namespace
