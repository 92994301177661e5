/*
 * Runs the in-game HUD: it turns touches, keys and pad buttons into the hero's actions, and shows
 * health, level, gold and skill cooldowns. Buttons and keys end in the same OnClick methods, so
 * the input lock is checked there. Each skill button has a remaining time, set by a successful
 * cast and run down in Update, and a ready flag that tells which look is on screen. Fades and the
 * blood flash run as coroutines beside this.
 */
#include "game/ui/UI_GameScene.h"

#include "engine/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Sprites.h"
#include "engine/ui/TextFormat.h"
#include "game/character/CharacterController.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/SceneManagerEx.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/core/TypeName.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/PlatformDialog.h"
#include "game/ui/BackKey.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_Fader.h"
#include "game/ui/UI_SelectSkillPopup.h"
#include "game/world/AbsBaseStage.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

// Null when the skill is not among the products, which callers have to check.
const GSSO_GameData::SkillProduct* ProductOf(int skillID) {
    for (const auto& product : Database::Instance()->GameData.SkillProducts)
        if (product.SkillID == skillID) return &product;
    return nullptr;
}

engine::Sprite SpriteAt(const std::string& path) {
    return path.empty() ? engine::Sprite{} : engine::Engine::Current().sprites().Load(path);
}

// True only in the frame one of the keys goes down, so holding a key does not repeat its action.
bool AnyDown(std::initializer_list<engine::Key> keys) {
    return std::ranges::any_of(keys, [](engine::Key key) { return engine::Input::GetKeyDown(key); });
}

CharacterController* Hero() { return Managers::Game().CharacterController.get(); }

// The settings belong to the meta screens; the HUD opens them by their template's name.
constexpr std::string_view kSettingPopup = "UI_SettingPopup";

void OpenSettingPopup() { Managers::UI().ShowPopupUI<UI_Popup>(kSettingPopup); }

bool TopPopupIsOneOf(std::initializer_list<std::string_view> kinds) {
    const UI_Popup* top = Managers::UI().TopPopup();
    if (!top) return false;
    // Takes the class of the object itself, not the UI_Popup it is held as, so each kind is told
    // apart by name.
    const std::string name = TypeName(typeid(*top));
    return std::find(kinds.begin(), kinds.end(), std::string_view(name)) != kinds.end();
}

}  // namespace

bool UI_GameScene::Init() {
    if (!UI_Scene::Init()) return false;
    // Inactive widgets are bound too; otherwise a part hidden in the template could not be found
    // when it has to be shown.
    BindObject<Objects>(true);
    BindButton<Buttons>(true);
    BindImage<Images>(true);
    BindText<Texts>(true);

    auto bind = [this](Buttons button, std::function<void()> callback, EnumTypes::UIEvent type) {
        // A widget absent from the template is skipped and the others still get their callbacks.
        if (engine::Button* widget = GetButton(button)) BindEvent(widget->gameObject(), *this, std::move(callback), type);
    };
    using EnumTypes::UIEvent;
    bind(Buttons::HomeButton, [this] { OnClickHomeButton(); }, UIEvent::Click);
    bind(Buttons::ArriveButton, [this] { OnClickArriveButton(); }, UIEvent::Click);
    bind(Buttons::SettingButton, [this] { OnClickSettingButton(); }, UIEvent::Click);
    bind(Buttons::PauseButton, [this] { OnClickPauseButton(); }, UIEvent::Click);
    // The skills fire as the finger lands, not when it lifts.
    bind(Buttons::Skill1, [this] { OnClickSkillButton(ACTIVE_SKILL_1_SLOT_NUMBER); }, UIEvent::PointerDown);
    bind(Buttons::Skill2, [this] { OnClickSkillButton(ACTIVE_SKILL_2_SLOT_NUMBER); }, UIEvent::PointerDown);

    if (engine::Image* exp = GetImage(Images::ExpBarImage)) exp->fillAmount = 0;
    if (engine::Image* blood = GetImage(Images::BloodScreen)) blood->color = {0, 0, 0, 0};
    if (engine::GameObject* fade = GetObject(Objects::FadeImage)) m_FaderUI = fade->GetComponent<UI_Fader>();
    if (m_FaderUI) m_FaderUI->FadeOutComplete();
    // The fills start empty, and RefreshSkillButtons clears the ready flags, so the first Update
    // without a cooldown draws the ready look.
    for (SkillButton* button : {&m_skill1, &m_skill2})
        if (engine::Image* fill = GetImage(button->fill)) fill->fillAmount = 0;
    RefreshSkillButtons();
    RefreshHpBar();
    // Episode 0 is logged as the tutorial; any other counts as a stage start.
    if (Managers::Game().CurrentEpisode() != 0)
        AnalyticsManager::Instance()->LogEvent_Funnel5_Stage_Start();
    else
        AnalyticsManager::Instance()->LogEvent_Funnel2_Tutorial_Start();
    return true;
}

// Gives 0 for a slot past the end of the equipped list, and the rest of the HUD reads 0 as an
// empty slot.
int UI_GameScene::SkillIn(int slot) const {
    const std::vector<int>& equipped = Managers::Game().EquippedSkills();
    return slot < static_cast<int>(equipped.size()) ? equipped[static_cast<std::size_t>(slot)] : 0;
}

void UI_GameScene::RefreshSkillButtons() {
    for (SkillButton* button : {&m_skill1, &m_skill2}) {
        button->ready = false;  // the next frame shows the ready look of the skill now in the slot
        // A skill that is not found leaves the slot's cooldown length as it was.
        if (const SkillData* skill = Database::Instance()->SkillData.FindSkill(SkillIn(button->slot)))
            *button->full = skill->CooldownTime;
    }
    RefreshSkillIcon(m_skill1, Buttons::Skill1);
    RefreshSkillIcon(m_skill2, Buttons::Skill2);
}

void UI_GameScene::RefreshSkillIcon(const SkillButton& button, Buttons widget) {
    const int skill = SkillIn(button.slot);
    // The icon starts in its disabled form; the next Update replaces it once no cooldown is left.
    if (skill != 0)
        if (engine::Image* icon = GetImage(button.icon))
            if (const auto* product = ProductOf(skill)) icon->sprite = SpriteAt(product->IconDisableSprite);
    // An empty slot hides its whole button, and equipping a skill brings it back.
    if (engine::Button* skillButton = GetButton(widget)) skillButton->gameObject().SetActive(skill != 0);
}

void UI_GameScene::Update() {
    GameManager& game = Managers::Game();
    // Counted in unscaled time, unlike the cooldowns below, so slowing or stopping the game's time
    // does not hold it back.
    game.GamePlayTimeAccumForAds += engine::Time::unscaledDeltaTime();
    // The cooldowns step before the keys are read, so a skill whose wait ends in this frame can be
    // cast in it.
    UpdateSkillButton(m_skill1);
    UpdateSkillButton(m_skill2);
    if (engine::Text* gold = GetText(Texts::GoldText)) gold->text = std::to_string(game.Gold());
    // The bar follows every hit and heal, not only the screens that refresh it.
    RefreshHpBar();
    // A platform dialog above everything takes the keys while it is shown.
    if (PlatformDialog::IsShown()) return;
    PressedKeys();
    BackKey();
}

// Runs the cooldown down by game time and keeps it between 0 and its full length. With 2 seconds
// left of 5 the fill is 1 - 2 / 5 = 0.6 and the label reads 2.0.
void UI_GameScene::UpdateSkillButton(SkillButton& button) {
    *button.remaining = std::clamp(*button.remaining - engine::Time::deltaTime(), 0.0f, *button.full);
    if (SkillIn(button.slot) == 0 || *button.remaining <= 0) {
        EnableSkillUI(button);
        return;
    }
    // Here the remaining time is above 0 and at most the full length, so the divisor cannot be 0.
    if (engine::Image* fill = GetImage(button.fill)) fill->fillAmount = 1 - *button.remaining / *button.full;
    if (engine::Text* label = GetText(button.cooldownText)) label->text = engine::FormatValue(*button.remaining, "N1");
}

void UI_GameScene::EnableSkillUI(SkillButton& button) { ShowSkillReady(button, true); }

void UI_GameScene::DisableSkillCastUI(SkillButton& button) { ShowSkillReady(button, false); }

// The button's frame, fill and icon as for a skill that can be cast now, or not.
void UI_GameScene::ShowSkillReady(SkillButton& button, bool ready) {
    // UpdateSkillButton asks for the ready look every frame; this return keeps the sprites from
    // being loaded again while nothing has changed.
    if (button.ready == ready) return;
    button.ready = ready;
    const GSSO_GameData::SkillRes& art = Database::Instance()->GameData.SkillResource;
    if (engine::Image* fill = GetImage(button.fill)) {
        // After a cast the fill drops to 0 and UpdateSkillButton raises it from there.
        fill->fillAmount = ready ? 1.0f : 0.0f;
        fill->sprite = SpriteAt(ready ? art.EnableActiveSkillFrame : art.DisableActiveSkillFrame);
    }
    if (engine::Image* icon = GetImage(button.icon)) {
        const auto* product = ProductOf(SkillIn(button.slot));
        // An empty slot or a skill without a product gets an empty sprite, not the icon of the
        // skill before it.
        icon->sprite = product ? SpriteAt(ready ? product->IconEnableSprite : product->IconDisableSprite) : engine::Sprite{};
    }
}

void UI_GameScene::PressedKeys() {
    using engine::Key;
    // The checks are independent, so jump, attack and a skill pressed in the same frame all go
    // through.
    if (AnyDown({Key::Space, Key::Up, Key::W, Key::K, Key::PadSouth})) OnClickJumpButton();
    if (AnyDown({Key::X, Key::J, Key::PadWest})) OnClickAttackButton();
    if (AnyDown({Key::A, Key::PadLeftShoulder})) OnClickSkillButton(ACTIVE_SKILL_1_SLOT_NUMBER);
    if (AnyDown({Key::S, Key::PadRightShoulder})) OnClickSkillButton(ACTIVE_SKILL_2_SLOT_NUMBER);
    if (AnyDown({Key::Tab, Key::PadNorth})) OnClickPauseButton();
}

void UI_GameScene::BackKey() {
    if (!BackKeyDown()) return;
    // An open popup decides for itself what the back key does; the settings open only when there
    // is none.
    if (UI_Popup* top = Managers::UI().TopPopup())
        top->OnBackKey();
    else
        OnClickSettingButton();
}

void UI_GameScene::OnApplicationPause(bool paused) {
    if (!paused) {
        Log::Show("복귀", Log::ColorType::Blue);
        return;
    }
    Log::Show("이탈", Log::ColorType::Blue);
    // With one of these popups on top, no settings popup is laid over it. The save below happens
    // in either case.
    if (!TopPopupIsOneOf({kSettingPopup, "UI_HealingPopup", "UI_RevivePopup"})) OpenSettingPopup();
    Managers::Game().SaveGame();
}

// Messages other than these two are ignored.
void UI_GameScene::OnClickMessage(std::string_view message) {
    if (message == "OnClickJumpButton") OnClickJumpButton();
    else if (message == "OnClickAttackButton") OnClickAttackButton();
}

// The callback gets the skill's id and answers whether it was cast; OnClickSkillButton starts the
// cooldown only on true.
void UI_GameScene::AddEventListenerSkillButtonClick(const engine::Component& owner, std::function<bool(int)> callback) {
    m_SkillButtonClickAction.Add(owner, std::move(callback));
}

void UI_GameScene::SetStageText(int roomID) {
    Log::Show(std::to_string(roomID), Log::ColorType::Yellow);
    const GameManager& game = Managers::Game();
    // The room id goes only to the log. The label counts from StageIndex, so index 4 reads "EP1 -
    // 5", or "Tutorial - 5" in episode 0 or below.
    const std::string format = game.CurrentEpisode() <= 0 ? "Tutorial - {0}" : "EP1 - {0}";
    if (engine::Text* label = GetText(Texts::StageText)) label->text = engine::Format(format, game.StageIndex + 1);
}

void UI_GameScene::FadeIn(std::function<void()> onFinish) {
    // Without a fader the callback runs at once, or whatever waits for the fade would never go on.
    if (m_FaderUI)
        m_FaderUI->FadeIn(std::move(onFinish));
    else if (onFinish)
        onFinish();
    // Runs as soon as the fade has started, not when it ends.
    RefreshExpBar();
}

void UI_GameScene::FadeOut(std::function<void()> onFinish) {
    if (m_FaderUI)
        m_FaderUI->FadeOut(std::move(onFinish));
    else if (onFinish)
        onFinish();
    RefreshExpBar();
}

void UI_GameScene::RefreshHpBar() {
    const CharacterController* hero = Hero();
    if (!hero) return;
    if (engine::Text* label = GetText(Texts::HpBarText)) label->text = std::to_string(hero->HP());
    // Both values are made float before dividing, so 30 of 120 fills 0.25 and not 0. A maximum of
    // 0 shows an empty bar instead of dividing by it.
    if (engine::Image* bar = GetImage(Images::HpBarImage))
        bar->fillAmount = hero->MaxHp > 0 ? static_cast<float>(hero->HP()) / static_cast<float>(hero->MaxHp) : 0;
}

void UI_GameScene::RefreshExpBar() {
    // Only the level label is written here; the bar's fill is not touched.
    if (engine::Text* label = GetText(Texts::ExpBarText))
        label->text = engine::Format("Lv. {0}", Managers::Game().m_CurrentLevel);
}

void UI_GameScene::ShowBloodScreen() { StartCoroutine(BloodFlash()); }

engine::Coroutine UI_GameScene::BloodFlash() {
    constexpr engine::Color red{1, 0, 0, 0.4f};
    constexpr float seconds = 0.4f;
    engine::Image* blood = GetImage(Images::BloodScreen);
    if (!blood) co_return;
    blood->color = red;
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::deltaTime()) {
        const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        // Red and alpha fall together: after 0.2 of the 0.4 seconds, t is 0.5, which leaves red
        // 0.5 and alpha 0.2.
        blood->color = {red.r * (1 - t), 0, 0, red.a * (1 - t)};
        co_await engine::NextFrame{};
    }
    // The blend stops short of its end; without this a faint red would stay over the screen.
    blood->color = {0, 0, 0, 0};
}

void UI_GameScene::OnClickJumpButton() {
    // The lock is tested here and not in PressedKeys, so it holds for touches and named messages
    // as well.
    if (!Managers::Game().CanInputButton) return;
    if (CharacterController* hero = Hero()) hero->JumpButtonClick();
}

void UI_GameScene::OnClickAttackButton() {
    if (!Managers::Game().CanInputButton) return;
    if (CharacterController* hero = Hero()) hero->AttackButtonClick();
}

void UI_GameScene::OnClickSkillButton(int index) {
    if (!Managers::Game().CanInputButton) return;
    SkillButton* button = index == ACTIVE_SKILL_1_SLOT_NUMBER   ? &m_skill1
                          : index == ACTIVE_SKILL_2_SLOT_NUMBER ? &m_skill2
                                                                : nullptr;
    // Nothing happens for an unknown slot, during a cooldown or while nobody listens for casts.
    if (!button || *button->remaining > 0 || m_SkillButtonClickAction.empty()) return;
    // A refused cast returns before the cooldown is set, so the player can try again at once.
    if (!m_SkillButtonClickAction.Invoke(SkillIn(index))) return;
    *button->remaining = *button->full;
    // Changes the look right away and clears the ready flag, so the end of the cooldown is drawn
    // as a change.
    DisableSkillCastUI(*button);
}

void UI_GameScene::OnClickHomeButton() {
    if (CharacterController* hero = Hero()) hero->DestroyCharacter();
    Managers::Sound().Stop(EnumTypes::Sound::EffectLoop);
    Managers::Scene().ChangeScene(EnumTypes::SceneType::TitleScene);
}

void UI_GameScene::OnClickArriveButton() {
    CharacterController* hero = Hero();
    const AbsBaseStage* room = engine::Engine::Current().world().FindObjectOfType<AbsBaseStage>();
    // Moves the hero straight to the foot of the room's arrival gate; without a hero, a room or a
    // gate nothing happens.
    if (hero && room && room->ArrivalGate()) hero->transform().SetPosition(room->ArrivalGate()->BottomPosition());
}

void UI_GameScene::OnClickSettingButton() {
    Managers::Sound().Play(EnumTypes::Sound::UI, SoundName::SOUND_BUTTON_CLICK_BASIC, 1, 1);
    OpenSettingPopup();
}

void UI_GameScene::OnClickPauseButton() {
    if (!Managers::Game().CanInputButton) return;
    UI_SelectSkillPopup* popup = Managers::UI().ShowPopupUI<UI_SelectSkillPopup>();
    if (!popup) return;
    // Closing the popup lifts the pause and resumes play. The buttons are then refreshed, since
    // their icons and cooldown lengths depend on the skills equipped at that moment.
    popup->ClosePopupAction.Add(*this, [this] {
        GameManager& game = Managers::Game();
        game.SetPause(false);
        game.GamePlay();
        RefreshSkillButtons();
    });
}
