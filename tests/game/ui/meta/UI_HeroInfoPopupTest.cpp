/*
 * Checks the hero popup as a player meets it: the lobby opens with a prepared record, the hero tab
 * is clicked and the popup's labels, buttons and slots are read back. Upgrades are the main
 * subject, with their three costs, their sounds and effects, the saved level and the skill slots
 * they open. Some tests change the loaded tables after the popup is open, and then either open it
 * again or call Refresh, because it draws its labels from the values of that moment.
 */
#include "LobbyTest.h"

#include "engine/ui/Slider.h"
#include "game/core/SoundName.h"
#include "game/ui/meta/UI_HeroInfoPopup.h"

namespace {

using Hero = UI_HeroInfoPopup;
using Slot = UI_SkillSlotItem;

class UI_HeroInfoPopupTest : public LobbyTest {
protected:
    // The lobby with the hero tab open, the record as `prepare` leaves it.
    template <class Prepare>
    void OpenHeroInfo(Prepare prepare) {
        OpenLobby([&](GameManager& game) {
            // Marks the tutorial reward as taken, so its panel does not cover the tab button. It
            // runs before `prepare`, which may still change it.
            game.SetTutorialReward(true);
            prepare(game);
        });
        // The class name is needed, since the Click declared below hides the overloads of the base
        // class.
        LobbyTest::Click(UI_LobbyScene::Buttons::HeroInfoButton);
        ASSERT_NE(hero(), nullptr);
    }
    Hero* hero() { return Managers::UI().FindPopup<Hero>(); }
    void Click(Hero::Buttons button) {
        // A failed assertion here leaves only this helper; the calling test runs on.
        ASSERT_NE(engine().eventSystem().Click(hero()->GetButton(button)->gameObject()), nullptr);
        RunFrames(2);
    }
    std::string Text(Hero::Texts text) { return hero()->GetText(text)->text; }
    // Looks at the parents too, unlike the lobby's Shown: a panel that is active under a hidden
    // parent counts as hidden.
    bool Shown(Hero::Objects object) { return hero()->GetObject(object)->activeInHierarchy(); }
    bool Shown(Hero::Buttons button) { return hero()->GetButton(button)->gameObject().activeInHierarchy(); }
    const GSSO_GameData::UpgradeCost& CostAt(int level) { return settings().GetUpgradeCost(level); }
    // Gives exactly the price of the upgrade from `level` to the next. One unit less is then a
    // shortage, and a successful upgrade leaves all three at zero.
    void Afford(GameManager& game, int level) {
        const GSSO_GameData::UpgradeCost& cost = CostAt(level);
        game.SetCharacterLevel(level);
        game.SetGold(cost.Gold);
        game.SetPowerPoint(cost.PowerPoint);
        game.SetGem(cost.Dia);
    }
    // Slots count from 1 here and from 0 in the list, so `n` must be at least 1.
    Slot& SlotItem(int n) { return *hero()->SlotItems()[static_cast<std::size_t>(n - 1)]; }
};

TEST_F(UI_HeroInfoPopupTest, TheUpgradeTakesPlaceOnlyWithAllThreeCostsMetAndOnlyShortGoldAndPowerPointsBlink) {
    struct Case {
        const char* name;
        int goldShort, powerPointShort, gemShort;
    };
    OpenHeroInfo([](GameManager&) {});
    // The first cost row asks no gems: a gem shortage is tried on a cost made to ask some.
    Database::Instance()->GameData.UpgradeCosts[0].Dia = 5;
    // Each case takes 1 or 0 off the exact price. "gold short" thus has cost - 1 gold with the
    // other two met, which shows that one missing unit of one currency is enough to refuse.
    for (const Case c : {Case{"gold short", 1, 0, 0}, Case{"power points short", 0, 1, 0}, Case{"gems short", 0, 0, 1},
                         Case{"all short", 1, 1, 1}, Case{"all met", 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        GameManager& game = Managers::Game();
        Afford(game, 1);
        game.SetGold(game.Gold() - c.goldShort);
        game.SetPowerPoint(game.PowerPoint() - c.powerPointShort);
        game.SetGem(game.Gem() - c.gemShort);
        // The popup is closed and opened again, so its labels come from this case's amounts and
        // not from those of the case before.
        Managers::UI().CloseAllPopupUI();
        LobbyTest::Click(UI_LobbyScene::Buttons::HeroInfoButton);
        ASSERT_NE(hero(), nullptr);
        // The records pile up over the cases, so the search starts from this count. It is taken
        // after the tab click, which leaves only the sounds of the upgrade press.
        const std::size_t heardBefore = audio().records().size();
        auto heard = [&](std::string_view clip) {
            // Fetched anew at each call, because the list grows with the sounds played.
            const auto& records = audio().records();
            return std::any_of(records.begin() + static_cast<std::ptrdiff_t>(heardBefore), records.end(),
                               [&](const auto& played) { return played.clip.find(clip) != std::string::npos; });
        };
        // Kept from before the press: a refused upgrade must leave all three as they were,
        // including the ones that were sufficient.
        const int gold = game.Gold(), powerPoint = game.PowerPoint(), gem = game.Gem();
        const bool met = c.goldShort + c.powerPointShort + c.gemShort == 0;
        // The gains show exactly when the upgrade is affordable.
        EXPECT_EQ(Text(Hero::Texts::HealthText).find("<color=green> + ") != std::string::npos, met);
        EXPECT_EQ(Text(Hero::Texts::DefenseText).find("<color=green> + ") != std::string::npos, met);
        Click(Hero::Buttons::UpgradeButton);
                EXPECT_EQ(game.CharacterLevel(), met ? 2 : 1);
        EXPECT_EQ(game.Gold(), met ? 0 : gold);
        EXPECT_EQ(game.PowerPoint(), met ? 0 : powerPoint);
        EXPECT_EQ(game.Gem(), met ? 0 : gem);
        EXPECT_EQ(heard(SoundName::SOUND_HERO_UPGRADE), met);
        EXPECT_EQ(heard("재화부족효과음"), !met);
        // A short cost blinks red.
        EXPECT_EQ(hero()->GetText(Hero::Texts::ReqGoldCountText)->color.g < 1, c.goldShort > 0);
        EXPECT_EQ(hero()->GetText(Hero::Texts::ReqPowerPointCountText)->color.g < 1, c.powerPointShort > 0);
        // Red shows as a green channel below 1. The gem label keeps its full green even in the
        // cases where gems are short.
        EXPECT_EQ(hero()->GetText(Hero::Texts::ReqDiaCountText)->color.g, 1);
        EXPECT_EQ(Shown(Hero::Objects::ReviewPoopup), met);
        EXPECT_EQ(hero()->GetObject(Hero::Objects::LvPanel)->transform.Find("UI_Effect_UpgradeFX") != nullptr, met);
        if (met) {
            // Read from the file without a shutdown, so the upgrade itself must have saved.
            EXPECT_EQ(Saved("CharacterLevel"), 2);
        }
    }
}

TEST_F(UI_HeroInfoPopupTest, TheReviewQuestionComesOnlyWithTheUpgradeToLevelTwo) {
    // The costs are met as in the case above, but the step is from level 2 to 3, so only the level
    // can keep the question away.
    OpenHeroInfo([&](GameManager& game) { Afford(game, 2); });
    Click(Hero::Buttons::UpgradeButton);
    EXPECT_EQ(Managers::Game().CharacterLevel(), 3);
    EXPECT_FALSE(Shown(Hero::Objects::ReviewPoopup));
}

TEST_F(UI_HeroInfoPopupTest, TheLabelsShowTheLevelTheGaugeTheCostsAndThePowerPointsCappedAtTheCost) {
    OpenHeroInfo([&](GameManager& game) {
        game.SetCharacterLevel(3);
        // Twice the price, so an uncapped label would read 2 * cost / cost and the bar would go
        // past 1.
        game.SetPowerPoint(CostAt(3).PowerPoint * 2);
    });
    EXPECT_EQ(Text(Hero::Texts::LvText), "3");
    for (int step = 1; step <= Hero::kLevelSteps; ++step) {
        // Adds to the value of LevelStep_1, so the step entries must stay consecutive in the enum.
        // At level 3 the first child is on in steps 1 to 3 and off in those above.
        const engine::GameObject* object = hero()->GetObject(static_cast<Hero::Objects>(static_cast<int>(Hero::Objects::LevelStep_1) + step - 1));
        EXPECT_EQ(object->transform.children().front()->gameObject().activeSelf(), step <= 3) << step;
    }
    const int cost = CostAt(3).PowerPoint;
    EXPECT_EQ(Text(Hero::Texts::ReqGoldCountText), std::to_string(CostAt(3).Gold));
    EXPECT_EQ(Text(Hero::Texts::ReqPowerPointCountText), std::to_string(cost));
    EXPECT_EQ(Text(Hero::Texts::PowerPointCountText), std::to_string(cost) + " / " + std::to_string(cost));
    EXPECT_EQ(hero()->GetObject(Hero::Objects::PowerPointSlider)->GetComponent<engine::Slider>()->value, 1);
    const CharacterStatData& stats = Database::Instance()->CharacterData.GetCharacterStatData(3);
    EXPECT_EQ(Text(Hero::Texts::HealthText), std::to_string(stats.Health));  // no gain: the gold is short
}

TEST_F(UI_HeroInfoPopupTest, AtTheTopLevelTheMaxButtonStandsInAndTheBarIsFull) {
    OpenHeroInfo([&](GameManager& game) {
        game.SetCharacterLevel(4);
        game.SetGold(1'000'000);
        game.SetPowerPoint(1'000'000);
    });
    // Three rows leave costs for levels 1 to 3, so level 4 has no further upgrade. The million of
    // gold and power points rules out a shortage as the reason.
    Database::Instance()->GameData.UpgradeCosts.resize(3);
    hero()->Refresh();
    EXPECT_EQ(Text(Hero::Texts::PowerPointCountText), "MAX");
    EXPECT_EQ(hero()->GetObject(Hero::Objects::PowerPointSlider)->GetComponent<engine::Slider>()->value, 1);
    EXPECT_TRUE(Shown(Hero::Buttons::UpgradeMaxButton));
    EXPECT_FALSE(Shown(Hero::Buttons::UpgradeButton));
    // Called directly because the button is hidden by now: the method itself must refuse too.
    hero()->OnClickUpgradeButton();
    EXPECT_EQ(Managers::Game().CharacterLevel(), 4);
}

TEST_F(UI_HeroInfoPopupTest, AFreeUpgradeShowsAFullBarRatherThanDividingByZero) {
    // Seven points against a price of 0 are capped to 0, hence the label "0 / 0". The bar must
    // then be full without working out that quotient.
    OpenHeroInfo([&](GameManager& game) { game.SetPowerPoint(7); });
    Database::Instance()->GameData.UpgradeCosts[0].PowerPoint = 0;
    hero()->Refresh();
    EXPECT_EQ(Text(Hero::Texts::PowerPointCountText), "0 / 0");
    EXPECT_EQ(hero()->GetObject(Hero::Objects::PowerPointSlider)->GetComponent<engine::Slider>()->value, 1);
}

TEST_F(UI_HeroInfoPopupTest, TheSlotsShowTheirSkillsAndTheirLockUntilAnUpgradeOpensThem) {
    int opens = 0;
    OpenHeroInfo([&](GameManager& game) {
        // Read inside the callback, when the game's tables are loaded. Starting one level below
        // the second slot's opening level makes a single upgrade enough to open it.
        opens = settings().SkillSlotInfos[1].OpenSlotLevel;
        Afford(game, opens - 1);
        // The second slot holds no skill, yet it must show as locked first and as empty only after
        // the upgrade.
        game.SetEquippedSkills({102, 0, 0, 0});
        game.SetLearnedSkillIDs({102});
    });
    EXPECT_EQ(SlotItem(1).State(), Slot::SlotState::Equip);
    EXPECT_EQ(SlotItem(1).SkillID, 102);
    ASSERT_EQ(SlotItem(2).State(), Slot::SlotState::Locked);
    EXPECT_EQ(SlotItem(2).GetText(Slot::Texts::OpenLvText)->text, "Lv. " + std::to_string(opens));
    Click(Hero::Buttons::UpgradeButton);
    EXPECT_EQ(SlotItem(2).State(), Slot::SlotState::Empty);
    // One upgrade opens the second slot but does not reach the level of the fourth.
    EXPECT_EQ(SlotItem(4).State(), Slot::SlotState::Locked);
}

TEST_F(UI_HeroInfoPopupTest, BackClosesThePopupAndShowsTheLobbysMiddlePanelAgain) {
    OpenHeroInfo([](GameManager&) {});
    // The open tab must have hidden the panel, or finding it shown at the end would prove nothing
    // about Back.
    ASSERT_FALSE(LobbyTest::Shown(UI_LobbyScene::Objects::MiddlePanel));
    Click(Hero::Buttons::BackButton);
    EXPECT_EQ(hero(), nullptr);
    EXPECT_TRUE(LobbyTest::Shown(UI_LobbyScene::Objects::MiddlePanel));
    EXPECT_TRUE(LobbyTest::Shown(UI_LobbyScene::Images::EpsodieSelectBorder));
}

TEST_F(UI_HeroInfoPopupTest, TheTabButtonsShowAndHideTheSkillPanel) {
    OpenHeroInfo([](GameManager&) {});
    EXPECT_FALSE(hero()->IsOpenSkillInventoryPopup());
    Click(Hero::Buttons::SkillInventoryButton);
    EXPECT_TRUE(hero()->IsOpenSkillInventoryPopup());
    // This is the popup's own button, not the lobby's button of the same name that opened the
    // popup.
    Click(Hero::Buttons::HeroInfoButton);
    EXPECT_FALSE(hero()->IsOpenSkillInventoryPopup());
}

}  // namespace
