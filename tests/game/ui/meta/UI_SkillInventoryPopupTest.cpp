/*
 * Checks the skill inventory that opens from a slot on the hero popup: buying, equipping, the
 * first selection, closed slots and going back. OpenInventory prepares the player's record, goes
 * through the hero popup to the wanted slot and marks the sounds heard so far. Tests then tap
 * skill tiles or press buttons and compare the record, the saved file, the tiles and the sounds
 * played since the mark. Slots are numbered from 1, and 0 in the equipped list means an empty
 * slot.
 */
#include "LobbyTest.h"

#include "game/core/SoundName.h"
#include "game/ui/meta/UI_HeroInfoPopup.h"
#include "game/ui/meta/UI_SkillInventoryPopup.h"

#include <algorithm>

namespace {

using Inventory = UI_SkillInventoryPopup;
using Tile = UI_SkillInventoryItem;

class UI_SkillInventoryPopupTest : public LobbyTest {
protected:
    // The lobby's hero tab with the record as `prepare` leaves it, and the inventory of `slot`
    // opened from its slot item; a second call opens them again over the same lobby.
    template <class Prepare>
    void OpenInventory(int slot, Prepare prepare) {
        // Lets a test loop over its cases in one lobby. The old popups are closed and given two
        // frames to go before `prepare` changes the record, so the popups opened next are built
        // from the new values.
        if (lobbyOpen) {
            Managers::UI().CloseAllPopupUI();
            RunFrames(2);
            prepare(Managers::Game());
        } else {
            OpenLobby([&](GameManager& game) {
                game.SetTutorialReward(true);
                prepare(game);
            });
            lobbyOpen = true;
        }
        LobbyTest::Click(UI_LobbyScene::Buttons::HeroInfoButton);
        ASSERT_NE(hero(), nullptr);
        // The slot counts from 1 here, as in Equipped(), while SlotItems() and SkillSlotInfos
        // count from 0: slot 3 is SkillSlotInfos[2].
        const UI_SkillSlotItem& item = *hero()->SlotItems()[static_cast<std::size_t>(slot - 1)];
        ASSERT_NE(engine().eventSystem().Click(item.GetButton(UI_SkillSlotItem::Buttons::SoltButton)->gameObject()), nullptr);
        RunFrames(2);
        ASSERT_NE(inventory(), nullptr);
        // Taken last, so the sounds of opening the popups are not mistaken for the test's own.
        heardBefore = audio().records().size();
    }
    UI_HeroInfoPopup* hero() { return Managers::UI().FindPopup<UI_HeroInfoPopup>(); }
    Inventory* inventory() { return Managers::UI().FindPopup<Inventory>(); }
    // Gives null when no tile carries the skill. Tap() checks for that, but callers that use the
    // result directly must ask for a skill the slot offers.
    Tile* TileOf(int skill) {
        for (const auto& tile : inventory()->Items())
            if (tile && tile->m_SkillID == skill) return tile.get();
        return nullptr;
    }
    void Tap(int skill) {
        Tile* tile = TileOf(skill);
        ASSERT_NE(tile, nullptr);
        ASSERT_NE(engine().eventSystem().Click(tile->gameObject()), nullptr);
        RunFrames(2);
    }
    void Click(Inventory::Buttons button) {
        ASSERT_NE(engine().eventSystem().Click(inventory()->GetButton(button)->gameObject()), nullptr);
        RunFrames(2);
    }
    // Searches only the records added since the mark: with a mark of 12 and 15 records, the last
    // three. A part of the clip's name is enough, so a path in front of it does no harm.
    bool Heard(std::string_view clip) {
        const auto& records = audio().records();
        return std::any_of(records.begin() + static_cast<std::ptrdiff_t>(heardBefore), records.end(),
                           [&](const auto& played) { return played.clip.find(clip) != std::string::npos; });
    }
    int Equipped(int slot) { return Managers::Game().EquippedSkills()[static_cast<std::size_t>(slot - 1)]; }
    int Price(int skill) { return Tile::Product(skill)->SkillPrice; }
    bool Shown(Inventory::Texts text) { return inventory()->GetText(text)->gameObject().activeInHierarchy(); }

    std::size_t heardBefore = 0;
    bool lobbyOpen = false;
};

TEST_F(UI_SkillInventoryPopupTest, APurchaseChecksTheGoldFirstThenOwnershipThenLearnsPaysAndEquips) {
    struct Case {
        const char* name;
        int goldShort;
        bool owned;
        bool learns, shortage;
    };
    // The order of the checks shows in the second case: the skill is owned and the gold is one
    // short, and the shortage sound must still be heard. Owned with enough gold does nothing at
    // all.
    for (const Case c : {Case{"gold short", 1, false, false, true}, Case{"gold short, owned", 1, true, false, true},
                         Case{"owned", 0, true, false, false}, Case{"gold enough", 0, false, true, false}}) {
        SCOPED_TRACE(c.name);
        constexpr int skill = 102;
        OpenInventory(1, [&](GameManager& game) {
            // Gold is set to exactly the price or one below it, so a successful purchase must end
            // at 0.
            game.SetGold(Price(skill) - c.goldShort);
            game.SetLearnedSkillIDs(c.owned ? std::vector<int>{skill} : std::vector<int>{});
            game.SetEquippedSkills({0, 0, 0, 0});
        });
        Tap(skill);
        const int gold = Managers::Game().Gold();
        // The mark is moved past the tap, so only sounds of the purchase itself count.
        heardBefore = audio().records().size();
        // An owned skill's mark covers the button: the handler is what a late tap would reach.
        if (c.owned)
            inventory()->OnClickPurchaseButton();
        else
            Click(Inventory::Buttons::PurchaseButton);
        GameManager& game = Managers::Game();
        EXPECT_EQ(Heard("재화부족효과음"), c.shortage);
        EXPECT_EQ(Heard(SoundName::SOUND_HERO_UPGRADE), c.learns);
        EXPECT_EQ(game.Gold(), c.learns ? 0 : gold);
        // A count of 1 also rules out a purchase that enters an owned skill a second time.
        EXPECT_EQ(std::count(game.LearnedSkillIDs().begin(), game.LearnedSkillIDs().end(), skill), c.owned || c.learns ? 1 : 0);
        if (c.learns) {
            // Bought and equipped at once, on the hero's slot and on disk.
            EXPECT_EQ(Equipped(1), skill);
            EXPECT_EQ(hero()->SlotItems()[0]->SkillID, skill);
            EXPECT_EQ(hero()->SlotItems()[0]->State(), UI_SkillSlotItem::SlotState::Equip);
            EXPECT_EQ(Saved("LearnedSkillIDs"), nlohmann::json::array({skill}));
            EXPECT_EQ(Saved("EquippedSkills")[0], skill);
            EXPECT_TRUE(inventory()->GetObject(Inventory::Objects::PurchaseCompleted)->activeSelf());
            EXPECT_NE(TileOf(skill)->transform().Find("UI_Effect_UpgradeFX"), nullptr);
        }
    }
}

TEST_F(UI_SkillInventoryPopupTest, TheInitialSelectionIsTheSlotsSkillElseTheFirstTile) {
    // Nothing is equipped, so the selection falls back to the first tile. The second opening has
    // 103 in the slot and must select that one instead.
    OpenInventory(1, [](GameManager& game) { game.SetEquippedSkills({0, 0, 0, 0}); });
    const auto& items = inventory()->Items();
    ASSERT_EQ(items.size(), settings().SkillSlotInfos[0].SkillIDs.size());
    EXPECT_EQ(inventory()->SelectedItem(), items.front().get());
    EXPECT_EQ(inventory()->GetText(Inventory::Texts::SkillNameText)->text, Tile::Product(items.front()->m_SkillID)->SkillName);
    OpenInventory(1, [](GameManager& game) {
        game.SetEquippedSkills({103, 0, 0, 0});
        game.SetLearnedSkillIDs({103});
    });
    ASSERT_NE(inventory()->SelectedItem(), nullptr);
    EXPECT_EQ(inventory()->SelectedItem()->m_SkillID, 103);
    EXPECT_EQ(inventory()->GetText(Inventory::Texts::SkillPriceText)->text, std::to_string(Price(103)));
    EXPECT_TRUE(TileOf(103)->GetText(Tile::Texts::SelectedText)->gameObject().activeSelf());
}

TEST_F(UI_SkillInventoryPopupTest, AnOwnedSkillIsEquippedByATapUnlessTheSlotIsClosedOrThePassiveIsAlreadyOn) {
    struct Case {
        const char* name;
        int slot, level, skill;
        std::vector<int> equipped;
        bool equips;
    };
    // The slot levels are read before OpenInventory opens the lobby, so the game is asked for
    // first; its result is not needed here.
    game();
    const int activeOpens = settings().SkillSlotInfos[2].OpenSlotLevel;
    const int passiveOpens = settings().SkillSlotInfos[3].OpenSlotLevel;
    // Skill 102 may go into slot 3 while slot 1 holds it, but the passive 201 is refused in slot 4
    // while slot 2 holds it. Closed slots are tried one level below the opening level and open
    // ones exactly at it, so an error of one level is caught.
    for (const Case& c : {Case{"active skill, open slot", 1, 1, 102, {0, 0, 0, 0}, true},
                          Case{"active skill already in the other active slot", 3, activeOpens, 102, {102, 0, 0, 0}, true},
                          Case{"active skill, slot closed at the level", 3, activeOpens - 1, 102, {0, 0, 0, 0}, false},
                          Case{"passive skill, open slot", 4, passiveOpens, 201, {0, 0, 0, 0}, true},
                          Case{"passive skill already in the other passive slot", 4, passiveOpens, 201, {0, 201, 0, 0}, false},
                          Case{"passive skill, slot closed at the level", 4, passiveOpens - 1, 201, {0, 0, 0, 0}, false}}) {
        SCOPED_TRACE(c.name);
        OpenInventory(c.slot, [&](GameManager& game) {
            game.SetCharacterLevel(c.level);
            game.SetLearnedSkillIDs({102, 201});
            game.SetEquippedSkills(c.equipped);
        });
        Tap(c.skill);
        // Every case starts with the tested slot empty, so a refused skill must leave 0 there.
        EXPECT_EQ(Equipped(c.slot), c.equips ? c.skill : 0);
        EXPECT_EQ(Heard(Inventory::kEquipSound), c.equips);
        // The tap selects the tile even when equipping is refused; the two must not be tied
        // together.
        EXPECT_EQ(inventory()->SelectedItem(), TileOf(c.skill));
        EXPECT_TRUE(TileOf(c.skill)->IsSelected);
        if (c.equips) {
            EXPECT_EQ(Saved("EquippedSkills")[static_cast<std::size_t>(c.slot - 1)], c.skill);
        }
    }
}

TEST_F(UI_SkillInventoryPopupTest, AClosedSlotOffersNoPurchaseButTheLevelThatOpensIt) {
    game();
    const int opens = settings().SkillSlotInfos[2].OpenSlotLevel;
    // Plenty of gold rules out the price as the reason for the missing button. The level is left
    // as the record has it, and must be below `opens` for the slot to be closed.
    OpenInventory(3, [](GameManager& game) { game.SetGold(1'000'000); });
    EXPECT_FALSE(inventory()->GetButton(Inventory::Buttons::PurchaseButton)->gameObject().activeSelf());
    EXPECT_TRUE(Shown(Inventory::Texts::UnlockConditionsText));
    EXPECT_EQ(inventory()->GetText(Inventory::Texts::UnlockConditionsText)->text,
              "<color=#FF12EC>NÍVEL\nDE PERSONAGEM " + std::to_string(opens) + "</color>\nDESBLOQUEADO");
}

TEST_F(UI_SkillInventoryPopupTest, PassiveSkillsBeyondTheMarkersAreLeftOut) {
    std::size_t markers = 0;
    OpenInventory(2, [&](GameManager& game) {
        // The slot has to be open, as the tap at the end is made on one of its skills.
        game.SetCharacterLevel(settings().SkillSlotInfos[1].OpenSlotLevel);
        // Changes the loaded settings in place before the popup reads them. The size is noted
        // before the two additions: with 4 skills the list grows to 6, and only 4 tiles may
        // appear.
        std::vector<int>& ids = Database::Instance()->GameData.SkillSlotInfos[1].SkillIDs;
        markers = ids.size();
        ids.push_back(101);
        ids.push_back(102);
    });
    EXPECT_EQ(inventory()->Items().size(), markers);
    EXPECT_EQ(TileOf(101), nullptr);
    // The skills that do have a marker must still take a tap when the list is longer than the
    // markers.
    Tap(settings().SkillSlotInfos[1].SkillIDs.front());
}

TEST_F(UI_SkillInventoryPopupTest, BackClosesTheInventoryAndShowsTheHerosStatsAgain) {
    OpenInventory(1, [](GameManager&) {});
    // The inventory takes the place of the hero's stats while it is open. Going back has to undo
    // all of it: the stats panel returns, and the dark background and the slot's border go.
    EXPECT_FALSE(hero()->GetObject(UI_HeroInfoPopup::Objects::InformationPanel)->activeSelf());
    Click(Inventory::Buttons::BackButton);
    EXPECT_EQ(inventory(), nullptr);
    EXPECT_TRUE(hero()->GetObject(UI_HeroInfoPopup::Objects::InformationPanel)->activeSelf());
    EXPECT_FALSE(hero()->GetObject(UI_HeroInfoPopup::Objects::BlackBG)->activeSelf());
    EXPECT_FALSE(hero()->SlotItems()[0]->GetObject(UI_SkillSlotItem::Objects::SelectedBorder)->activeSelf());
}

}  // namespace
