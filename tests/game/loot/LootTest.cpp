/*
 * Places boxes, urns and coins in a test world, opens, smashes or touches them, and reads what
 * they paid from the shared game manager: gold, the run's treasure counts and the achievements.
 * The fixture clears these totals before each test, but inside a test they pile up from one case
 * to the next. The looping tests therefore compare differences or keep a running count. Animations
 * and removals take frames, so the tests run the world until they have happened.
 */
#include "../trap/TrapTest.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/loot/BreakableBox.h"
#include "game/loot/Coin.h"
#include "game/loot/JewelBox.h"
#include "game/loot/TreasureBox.h"

#include <map>

namespace {

using Treasure = EnumTypes::TreasureType;

class LootTest : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        Managers::Game().SetGold(0);
        Managers::Game().SetAchieve({});
        // Zeroes the entries that are there and neither adds nor erases one. The urn test reads a
        // copy of this map with at(), which throws on a missing key.
        for (auto& [type, count] : Managers::Game().PlayingGameTotalTreasure()) count = 0;
    }
    static int Gold() { return Managers::Game().Gold(); }
    // The [] adds a zero entry for a type the map does not hold yet, so a first reading gives 0.
    static int Run(Treasure type) { return Managers::Game().PlayingGameTotalTreasure()[type]; }
    static PlayerData::Achievements Achieve() { return Managers::Game().Achieve(); }

    // A copy placed under an inactive holder, so that its fields can be set before it wakes.
    template <class T>
    T& Dormant(const std::string& path, engine::GameObject*& holder) {
        // The holder goes back through the parameter because the caller needs it twice: to
        // activate it, which wakes the copy, and to destroy it with the copy at the end.
        holder = &Create("Holder");
        holder->SetActive(false);
        return *Place(path, 0, &holder->transform).GetComponent<T>();
    }
    // A collider with this tag standing at x.
    engine::BoxCollider2D& Touching(std::string_view tag, float x) {
        engine::GameObject& object = Create(std::string(tag));
        object.tag = std::string(tag);
        object.transform.localPosition = {x, 0.4f, 0};
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        return box;
    }
};

// The tutorial's box gives five gold, whatever the tables say a box gives; elsewhere it gives
// what they say. Each opening counts for the collection achievements.
TEST_F(LootTest, TheTutorialBoxGivesFiveGoldWhateverTreasureBoxGoldIs) {
    struct Case {
        int episode;
        int tableGold;
        int gold;
        std::string_view animation;
    };
    // Runs on through all the cases, as the achievements are not cleared between them.
    int opened = 0;
    for (const Case c : {Case{0, 0, 5, TreasureBox::open_tutorial_AnimationName},
                         Case{0, 120, 5, TreasureBox::open_tutorial_AnimationName},
                         Case{1, 120, 120, TreasureBox::open_AnimationName},
                         Case{1, 7, 7, TreasureBox::open_AnimationName}}) {
        // The episode and the table's gold are both in place before the box exists, so it cannot
        // start with the values of the case before.
        Managers::Game().SetCurrentEpisode(c.episode);
        Database::Instance()->GameData.TreasureBoxGold = c.tableGold;
        TreasureBox& box = *Place("World/TreasureBox", 2).GetComponent<TreasureBox>();
        RunFrame();
        EXPECT_EQ(box.animationName(), TreasureBox::idle_AnimationName);
        // Taken anew for each box, because the gold carries over: the four cases add 5, 5, 120 and
        // 7, which makes 137 at the end.
        const int gold = Gold(), run = Run(Treasure::Gold);
        box.OpenTreasureBox();
        EXPECT_TRUE(box.opened());
        EXPECT_EQ(Gold() - gold, c.gold) << c.episode << " " << c.tableGold;
        EXPECT_EQ(Run(Treasure::Gold) - run, c.gold);
        EXPECT_EQ(Achieve().OpenTreasureCount, ++opened);
        EXPECT_EQ(box.animationName(), c.animation);
        ASSERT_TRUE(RunUntil([&] { return box.animationName() == TreasureBox::end_AnimationName; }, 120));
        world().Destroy(box.gameObject());
        RunFrame();
    }
    // One sound for each of the four boxes, so an opening that played it twice would fail here.
    EXPECT_EQ(audio().PlayedBy("Effect"), std::vector<std::string>(4, "Sound/보물상자효과음"));
}

TEST_F(LootTest, AnUrnShowsItsFixedShapeOrOneDrawnAtRandom) {
    struct Case {
        JewelBox::JewelBoxShape shape;
        std::string_view shown;  // empty: any of the four
    };
    for (const Case c : {Case{JewelBox::JewelBoxShape::Urn_4, "urn_all/urn_4"},
                         Case{JewelBox::JewelBoxShape::Urn_1, "urn_all/urn_1"},
                         Case{JewelBox::JewelBoxShape::Random, ""}}) {
        engine::GameObject* holder = nullptr;
        JewelBox& urn = Dormant<JewelBox>("World/Urn", holder);
        // Has to be set before the holder is activated, because the shape is settled when the urn
        // wakes.
        urn._treasureShape = c.shape;
        holder->SetActive(true);
        if (c.shown.empty()) {
            // The draw is written back into the field, so Random must be gone after waking. The
            // shape's value less one is the index of its idle animation.
            ASSERT_NE(urn._treasureShape, JewelBox::JewelBoxShape::Random);
            EXPECT_EQ(urn.animationName(),
                      JewelBox::idle_AnimationName[static_cast<std::size_t>(urn._treasureShape) - 1]);
        } else {
            EXPECT_EQ(urn.animationName(), c.shown);
        }
        world().Destroy(*holder);
        RunFrame();
    }
}

// Only the sword smashes an urn, once: the jewel drawn gives its gold and counts in the run's
// loot; a second hit gives nothing; the urn goes when its smashing ends.
TEST_F(LootTest, ASmashedUrnGivesItsJewelOnceAndASecondHitGivesNothing) {
    // A gain of 5 is also allowed but has no entry here: it comes without any of these three
    // jewels.
    const std::map<int, Treasure> jewelOfGold = {{10, Treasure::Amber}, {30, Treasure::Emerald}, {50, Treasure::Ruby}};
    // The jewel is drawn at random, so eight urns give the checks several outcomes to meet; which
    // ones come up is not fixed.
    for (int urns = 0; urns < 8; ++urns) {
        JewelBox& urn = *Place("World/Urn", 0).GetComponent<JewelBox>();
        RunFrame();
        const int gold = Gold();
        // A copy, not a reference: the manager's own map changes with the hit below.
        const std::map<Treasure, int> before = Managers::Game().PlayingGameTotalTreasure();
        urn.HandleSpineColliderEnterEvent(Touching("BodyCollider", 0));
        EXPECT_FALSE(urn.opened());
        EXPECT_EQ(Gold(), gold);

        urn.HandleSpineColliderEnterEvent(Touching("WeaponCollider", 0));
        const int gained = Gold() - gold;
        EXPECT_TRUE(gained == 5 || jewelOfGold.contains(gained)) << gained;
        EXPECT_EQ(Run(Treasure::Gold) - before.at(Treasure::Gold), gained);
        // A gain of 30 must raise Emerald by one and leave Amber and Ruby alone; a gain of 5 must
        // leave all three alone.
        for (const auto& [g, jewel] : jewelOfGold)
            EXPECT_EQ(Run(jewel) - before.at(jewel), g == gained ? 1 : 0) << gained;
        EXPECT_EQ(Achieve().OpenJarsCount, urns + 1);

        urn.HandleSpineColliderEnterEvent(Touching("WeaponCollider", 0));
        EXPECT_EQ(Gold() - gold, gained);
        EXPECT_EQ(Achieve().OpenJarsCount, urns + 1);
        EXPECT_TRUE(RunUntil([&] { return CountNamed("Urn") == 0; }, 120));
        // Each round leaves one body and two weapon colliders at x = 0, where the next urn is
        // placed. They are cleared one at a time, with a frame after each so that Find does not
        // meet the same object again.
        for (const char* tag : {"BodyCollider", "WeaponCollider"})
            while (engine::GameObject* left = world().Find(tag)) {
                world().Destroy(*left);
                RunFrame();
            }
    }
}

// The hero's body passes a box and leaves it whole; a stroke of the sword breaks it into its
// splinters, which go when their animation ends. Neither gives anything.
TEST_F(LootTest, TheBodyNeverBreaksABoxAndTheSwordDoes) {
    // The box stands at 3 and the hero has to get past 5, so he must run through it.
    Place("World/BreakableBox", 3);
    CharacterController& hero = Hero({0, 0});
    ASSERT_TRUE(RunUntil([&] { return At(hero).x > 5; }, 200));
    EXPECT_EQ(CountNamed("BreakableBox"), 1);

    Place("World/BreakableBox", At(hero).x + 2.5f);
    // Two boxes now: the one he passed is still standing behind him.
    ASSERT_TRUE(RunUntil([&] { return CountNamed("BreakableBox") == 2 && At(hero).x > 0; }, 2));
    const float box = At(hero).x + 2.5f;
    // The stroke starts 1.6 short of the box: with the box at 7.6, once the hero is past 6.0.
    ASSERT_TRUE(RunUntil([&] { return At(hero).x > box - 1.6f; }, 200));
    hero.AttackButtonClick();
    ASSERT_TRUE(RunUntil([&] { return CountNamed("BreakableBox") == 1; }, 60));
    EXPECT_EQ(CountNamed("WoodBoxFX"), 1);
    EXPECT_TRUE(RunUntil([&] { return CountNamed("WoodBoxFX") == 0; }, 120));
    EXPECT_EQ(Gold(), 0);
}

// A coin goes to the first thing that reaches it, once; its layer keeps monsters off it.
TEST_F(LootTest, ACoinIsCollectedOnceByTheHeroAndNeverByAMonster) {
    Coin& coin = *Place("World/Coin", 3, nullptr, 0.5f).GetComponent<Coin>();
    engine::GameObject& monster = Create("Monster");
    monster.layer = engine::LayerMask::NameToLayer("Monster");
    // Right on the coin, so that if their layers let them meet, five frames would be enough to
    // collect it.
    monster.transform.localPosition = {3, 0.5f, 0};
    // Without gravity it stays at the coin's height instead of falling away from it.
    monster.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
    monster.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
    RunFrames(5);
    EXPECT_FALSE(coin.collected());
    world().Destroy(monster);

    Hero({0, 0});
    ASSERT_TRUE(RunUntil([&] { return coin.collected(); }, 120));
    EXPECT_EQ(Gold(), 1);
    EXPECT_EQ(Run(Treasure::Gold), 1);
    EXPECT_EQ(Achieve().GoldTotal, 1);
    EXPECT_TRUE(RunUntil([&] { return CountNamed("Coin") == 0; }, 60));
    // Read again once the coin is gone: the time between its collection and its removal has paid
    // nothing more.
    EXPECT_EQ(Gold(), 1);
    EXPECT_EQ(audio().PlayedBy("Effect"), std::vector<std::string>{"Sound/코인"});
}

}  // namespace
