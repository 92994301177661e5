/*
 * Shows the hero's level, stats and upgrade cost, sells the next level, and lets the player put
 * skills into slots. Init wires the buttons and slots and then calls Refresh, which redraws the
 * figures from the game manager and the database and runs again after each upgrade. A tap on a
 * slot makes it the current one and opens the skill inventory, whose events come back here to
 * equip the skill or restore the panels. The slot items, the open inventory and the upgrade effect
 * are kept as members between these calls.
 */
#include "game/ui/meta/UI_HeroInfoPopup.h"

#include "engine/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextFormat.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/core/UtilsEx.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/StoreReview.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTween.h"
#include "game/ui/meta/CurrencyUI.h"
#include "game/ui/meta/UI_LobbyScene.h"
#include "game/ui/meta/UI_SettingPopup.h"
#include "game/ui/meta/UI_SkillInventoryPopup.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

const GSSO_GameData& Settings() { return Database::Instance()->GameData; }

void PlayClick() { Managers::Sound().Play(EnumTypes::Sound::UI, SoundName::SOUND_BUTTON_CLICK_BASIC, 1, 1); }

// A stat with the gain the next level brings, when that gain is on offer.
std::string WithGain(int current, int next, bool affordable) {
    // With 120 now and 135 next, the label reads 120 followed by a green + 15, or just 120 when
    // the upgrade cannot be paid.
    std::string text = std::to_string(current);
    if (affordable) text += engine::Format("<color=green> + {0}</color>", next - current);
    return text;
}

}  // namespace

bool UI_HeroInfoPopup::Init() {
    // A false from the base ends here, before any handler or slot has been added.
    if (!UI_Popup::Init()) return false;
    BindObject<Objects>(true);
    BindButton<Buttons>(true);
    BindText<Texts>(true);

    // Keep the array size equal to the number of rows: a missing row would leave a null handler to
    // be bound and called.
    const std::array<std::pair<Buttons, void (*)(UI_HeroInfoPopup&)>, 7> clicks{{
        {Buttons::BackButton, [](UI_HeroInfoPopup& p) { p.OnClickBackButton(); }},
        {Buttons::HeroInfoButton, [](UI_HeroInfoPopup& p) { p.Show(Objects::SkillInventoryPanel, false); }},
        {Buttons::SkillInventoryButton, [](UI_HeroInfoPopup& p) { p.Show(Objects::SkillInventoryPanel, true); }},
        {Buttons::UpgradeButton, [](UI_HeroInfoPopup& p) { p.OnClickUpgradeButton(); }},
        {Buttons::SettingButton,
         [](UI_HeroInfoPopup&) {
             PlayClick();
             Managers::UI().ShowPopupUI<UI_SettingPopup>();
         }},
        {Buttons::ReviewYesButton,
         [](UI_HeroInfoPopup& p) {
             StoreReview::Open();
             p.Show(Objects::ReviewPoopup, false);
         }},
        {Buttons::ReviewNoButton, [](UI_HeroInfoPopup& p) { p.Show(Objects::ReviewPoopup, false); }},
    }};
    // The handler pointer is copied into each closure because the table is local to Init. Buttons
    // the layout lacks are skipped.
    for (const auto& [button, handler] : clicks)
        if (engine::Button* widget = GetButton(button))
            BindEvent(widget->gameObject(), *this, [this, handler = handler] { handler(*this); });

    const std::vector<int>& equipped = Managers::Game().EquippedSkills();
    for (int n = 1; n <= kSlots; ++n) {
        // Slot 3 is Slot_1 + 2, so the Slot entries must stay consecutive in Objects.
        engine::GameObject* slot = GetObject(static_cast<Objects>(static_cast<int>(Objects::Slot_1) + n - 1));
        UI_SkillSlotItem* item = slot ? slot->GetComponent<UI_SkillSlotItem>() : nullptr;
        if (!item) continue;
        m_SkillSlotItemList.push_back(item);
        // A slot number past the end of the equipped list, or an entry of 0, leaves the item's own
        // SkillID. With a list of 7, 0, 9, slots 1 and 3 take 7 and 9 and slot 2 is left alone.
        item->OnItemClick.Add(*this, [this](UI_SkillSlotItem& tapped) { HandleClickSlotButton(tapped); });
        if (n <= static_cast<int>(equipped.size()) && equipped[static_cast<std::size_t>(n - 1)] != 0)
            item->SkillID = equipped[static_cast<std::size_t>(n - 1)];
        // The slots show their skills on the popup's first frame, whichever initialises first.
        item->Init();
        item->Refresh();
    }
    Show(Objects::SkillInventoryPanel, false);
    Show(Objects::ReviewPoopup, false);
    Refresh();
    return true;
}

// Compares against the cost at the current level. All three currencies must cover it, and an exact
// amount is enough. Refresh uses the answer to show the gains, and the upgrade button to allow the
// purchase.
bool UI_HeroInfoPopup::CanAffordUpgrade() {
    const GameManager& game = Managers::Game();
    const GSSO_GameData::UpgradeCost& cost = Settings().GetUpgradeCost(game.CharacterLevel());
    return game.Gold() >= cost.Gold && game.PowerPoint() >= cost.PowerPoint && game.Gem() >= cost.Dia;
}

void UI_HeroInfoPopup::Refresh() {
    const GameManager& game = Managers::Game();
    const int level = game.CharacterLevel();
    const GSSO_GameData::UpgradeCost& cost = Settings().GetUpgradeCost(level);

    // The counters would catch up by themselves on their next update; refreshing them here keeps
    // them in step with the costs drawn below.
    for (Objects counter : {Objects::PowerPointUI, Objects::GoldUI, Objects::DiaUI})
        if (engine::GameObject* object = GetObject(counter))
            if (auto* currency = object->GetComponentInChildren<CurrencyUI>(true)) currency->Refresh();

    auto write = [this](Texts label, std::string text) {
        if (engine::Text* found = GetText(label)) found->text = std::move(text);
    };
    write(Texts::LvText, std::to_string(level));

    // The gauge fills up to the level; a step once shown stays.
    for (int step = 1; step <= std::min(level, kLevelSteps); ++step)
        if (engine::GameObject* object = GetObject(static_cast<Objects>(static_cast<int>(Objects::LevelStep_1) + step - 1)))
            if (!object->transform.children().empty()) object->transform.children().front()->gameObject().SetActive(true);

    const GSSO_CharacterData& stats = Database::Instance()->CharacterData;
    const CharacterStatData& current = stats.GetCharacterStatData(level);
    const CharacterStatData& next = stats.GetCharacterStatData(level + 1);
    const bool affordable = CanAffordUpgrade();
    write(Texts::HealthText, WithGain(current.Health, next.Health, affordable));
    write(Texts::AttackPowerText, WithGain(current.AttackPower, next.AttackPower, affordable));
    // Each defence value loses its fraction before the subtraction, so 2.9 and 3.1 show as 2 with
    // a gain of 1.
    write(Texts::DefenseText, WithGain(static_cast<int>(current.Defense), static_cast<int>(next.Defense), affordable));

    for (const auto& [label, amount] : {std::pair{Texts::ReqGoldCountText, cost.Gold},
                                        std::pair{Texts::ReqPowerPointCountText, cost.PowerPoint},
                                        std::pair{Texts::ReqDiaCountText, cost.Dia}})
        if (engine::Text* found = GetText(label)) {
            found->text = std::to_string(amount);
            // White is the resting colour, the same one BlinkCost sets before a blink.
            found->color = {1, 1, 1, 1};
        }

    const bool top = Settings().IsMaxUpgrade();
    // A free upgrade (no power points asked) counts as a full bar.
    const float share = cost.PowerPoint > 0 ? static_cast<float>(game.PowerPoint()) / static_cast<float>(cost.PowerPoint) : 1;
    // With a cost of 50, holding 20 reads 20 / 50 and fills the bar to 0.4, while holding 70 reads
    // 50 / 50 and a full bar. The inner max keeps the clamp's upper bound from falling below zero.
    write(Texts::PowerPointCountText,
          top ? std::string("MAX")
              : engine::Format("{0} / {1}", std::clamp(game.PowerPoint(), 0, std::max(cost.PowerPoint, 0)), cost.PowerPoint));
    if (engine::GameObject* object = GetObject(Objects::PowerPointSlider))
        if (auto* slider = object->GetComponent<engine::Slider>()) slider->value = top ? 1 : std::clamp(share, 0.0f, 1.0f);
    // The two buttons are always given opposite states, so the player sees either the upgrade or
    // the maximum.
    if (engine::Button* upgrade = GetButton(Buttons::UpgradeButton)) upgrade->gameObject().SetActive(!top);
    if (engine::Button* max = GetButton(Buttons::UpgradeMaxButton)) max->gameObject().SetActive(top);
}

// Checks first and changes nothing on a refusal. Otherwise it pays, raises the level, redraws,
// reports to analytics and saves, in that order.
void UI_HeroInfoPopup::OnClickUpgradeButton() {
    if (Settings().IsMaxUpgrade()) return;
    GameManager& game = Managers::Game();
    const int level = game.CharacterLevel();
    // Copied rather than referenced, so the amounts taken below belong to the level being left.
    const GSSO_GameData::UpgradeCost cost = Settings().GetUpgradeCost(level);
    if (!CanAffordUpgrade()) {
        // Gold and power points are tested separately, so both labels blink when both are short.
        if (game.Gold() < cost.Gold) BlinkCost(Texts::ReqGoldCountText, m_goldBlink);
        if (game.PowerPoint() < cost.PowerPoint) BlinkCost(Texts::ReqPowerPointCountText, m_powerPointBlink);
        Managers::Sound().Play(EnumTypes::Sound::Effect, "재화부족효과음", 1, 1);
        Log::Show("재화 부족합니다", Log::ColorType::White);
        return;
    }
    Managers::Sound().Play(EnumTypes::Sound::UI, SoundName::SOUND_HERO_UPGRADE, 1, 1);
    game.SetGold(game.Gold() - cost.Gold);
    game.SetPowerPoint(game.PowerPoint() - cost.PowerPoint);
    game.SetGem(game.Gem() - cost.Dia);
    game.SetCharacterLevel(level + 1);
    for (const engine::Weak<UI_SkillSlotItem>& item : m_SkillSlotItemList)
        if (item) item->Refresh();
    // Must follow the payment and the new level, since it reads both back from the game manager.
    Refresh();
    ShowUpgradeEffect();
    AnalyticsManager::Instance()->LogEvent_Funnel4_LevelUP();
    AnalyticsManager::Instance()->LogEvent_Level(level + 1);
    // Saved once everything has changed, so the payment and the level it bought are stored
    // together.
    game.SaveGame();
    // True only for the step from level 1 to 2, so the review question follows the first upgrade.
    if (level + 1 == 2) Show(Objects::ReviewPoopup, true);
}

// The caller passes the coroutine id that belongs to the label, so gold and power points can blink
// independently.
void UI_HeroInfoPopup::BlinkCost(Texts cost, engine::CoroutineId& blink) {
    engine::Text* label = GetText(cost);
    if (!label) return;
    // Ends the earlier blink first; otherwise quick taps would leave two coroutines working on one
    // label. The colour is then reset because a blink may be cut off partway.
    StopCoroutine(blink);
    label->color = {1, 1, 1, 1};
    blink = StartCoroutine(UtilsEx::UI_CoBlinkText(*label));
}

void UI_HeroInfoPopup::ShowUpgradeEffect() {
    engine::GameObject* panel = GetObject(Objects::LvPanel);
    if (!panel) return;
    // Removes the effect of the previous upgrade, so that rapid upgrades do not pile up copies on
    // the panel.
    if (m_upgradeEffect) engine::Engine::Current().world().Destroy(*m_upgradeEffect);
    engine::GameObject* effect = Managers::Resource().Instantiate(kUpgradeEffect, &panel->transform);
    m_upgradeEffect = effect;
    if (!effect) return;
    // A UiTween stands still until it is played, so each one in the effect has to be started by
    // hand.
    for (UiTween* tween : effect->GetComponentsInChildren<UiTween>(true)) tween->Play();
}

void UI_HeroInfoPopup::OnClickBackButton() {
    PlayClick();
    // This popup is among those being closed, so the code after this call uses no members of it.
    Managers::UI().CloseAllPopupUI();
    // Back on the lobby's episode view, its middle panel shown again.
    if (auto* lobby = dynamic_cast<UI_LobbyScene*>(Managers::UI().SceneUI())) lobby->OnClickEpsodieButtonButton();
}

// The slot becomes current before the inventory opens, because EquipSkill relies on it when a
// purchase is reported.
void UI_HeroInfoPopup::HandleClickSlotButton(UI_SkillSlotItem& slot) {
    if (m_CurrentSlotItem) m_CurrentSlotItem->DeselectSlot();
    m_CurrentSlotItem = &slot;
    slot.SelectedSlot();
    // An inventory opened for another slot is closed first, so only the new one is tied to this
    // popup.
    if (m_SkillInventoryPopup) Managers::UI().ClosePopupUI(m_SkillInventoryPopup.get());
    m_SkillInventoryPopup = Managers::UI().ShowPopupUI<UI_SkillInventoryPopup>();
    if (!m_SkillInventoryPopup) return;
    m_SkillInventoryPopup->SetSlotNumber(slot.SlotNumber);
    m_SkillInventoryPopup->m_OnBuySkill.Add(*this, [this](int skillID) { HandlerBuySkill(skillID); });
    m_SkillInventoryPopup->m_ClosePopup.Add(*this, [this] { HandleCloseSkillInventoryPopup(); });
    // Kept last: if closing the earlier inventory raises m_ClosePopup, its handler brings the
    // information panel back, and these two calls hide it again.
    Show(Objects::InformationPanel, false);
    Show(Objects::BlackBG, true);
}

void UI_HeroInfoPopup::HandlerBuySkill(int skillID) { EquipSkill(skillID); }

void UI_HeroInfoPopup::HandleCloseSkillInventoryPopup() {
    Show(Objects::InformationPanel, true);
    Show(Objects::BlackBG, false);
}

// Does nothing until a slot has been tapped. Items are matched by SlotNumber, not by identity, and
// the id is set before the change of state so that the new state finds the new skill.
void UI_HeroInfoPopup::EquipSkill(int skillID) {
    if (!m_CurrentSlotItem) return;
    for (const engine::Weak<UI_SkillSlotItem>& item : m_SkillSlotItemList)
        if (item && item->SlotNumber == m_CurrentSlotItem->SlotNumber) {
            item->SkillID = skillID;
            item->ChangeState(UI_SkillSlotItem::SlotState::Equip);
        }
}

void UI_HeroInfoPopup::DeselectBorderAll() {
    for (const engine::Weak<UI_SkillSlotItem>& item : m_SkillSlotItemList)
        if (item) item->DeselectSlot();
}

// Answers for the panel that HeroInfoButton and SkillInventoryButton toggle, not for the popup
// held in m_SkillInventoryPopup. A missing panel counts as closed.
bool UI_HeroInfoPopup::IsOpenSkillInventoryPopup() const {
    const engine::GameObject* panel = GetObject(Objects::SkillInventoryPanel);
    return panel && panel->activeSelf();
}

// An object the layout lacks is passed over, so callers need no check of their own.
void UI_HeroInfoPopup::Show(Objects object, bool shown) {
    if (engine::GameObject* found = GetObject(object)) found->SetActive(shown);
}
