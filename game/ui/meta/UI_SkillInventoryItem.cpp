/*
 * Draws one skill tile from two sources, the game data for its art and GameManager for whether the
 * skill is learned and equipped. Initialized hands over the skill, slot and slot type, which Init
 * and later Refresh calls read. A tap goes to the listeners first and changes the tile's own look
 * afterwards. The border follows the selection, while the label follows what is equipped in the
 * slot, so the two can differ.
 */
#include "game/ui/meta/UI_SkillInventoryItem.h"

#include "engine/Engine.h"
#include "engine/render/Sprites.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"

#include <algorithm>

// Searches the list from the front, so the first row with this id wins. The result points into the
// database's own list and is not the caller's to free.
const GSSO_GameData::SkillProduct* UI_SkillInventoryItem::Product(int skillID) {
    const auto& products = Database::Instance()->GameData.SkillProducts;
    const auto found = std::find_if(products.begin(), products.end(),
                                    [skillID](const GSSO_GameData::SkillProduct& p) { return p.SkillID == skillID; });
    return found != products.end() ? &*found : nullptr;
}

bool UI_SkillInventoryItem::IsOwned(int skillID) {
    const std::vector<int>& learned = Managers::Game().LearnedSkillIDs();
    return std::find(learned.begin(), learned.end(), skillID) != learned.end();
}

// Just stores the values and draws nothing, so it has to run before Init, or be followed by
// Refresh.
void UI_SkillInventoryItem::Initialized(int skillID, int selectSlotNumber, GSSO_GameData::SlotType slotType) {
    m_SkillID = skillID;
    m_SelectSlotNumber = selectSlotNumber;
    SlotType = slotType;
}

bool UI_SkillInventoryItem::Init() {
    if (!UI_Base::Init()) return false;
    BindButton<Buttons>(true);
    BindImage<Images>(true);
    BindText<Texts>(true);
    BindButtonEvent(Buttons::UI_SkillInventoryItem, [this] {
        Managers::Sound().Play(EnumTypes::Sound::UI, SoundName::SOUND_BUTTON_CLICK_BASIC, 1, 1);
        // Listeners come before the border because the popup's handler takes the border off all
        // its tiles, this one included. In the other order the tapped tile would end up without
        // one.
        OnItemClick.Invoke(*this);
        SelectedBorder();
        Refresh();
    });
    DeselectText();
    // This sets IsSelected through SelectedBorder, so the test below keeps the border of an
    // equipped tile.
    if (IsEquippedInSlot()) EquippedSkill();
    if (IsSelected)
        SelectedBorder();
    else
        DeselectBorder();
    Refresh();
    return true;
}

// Slot numbers start at 1: with skills {5, 7} equipped, a tile for slot 2 reads index 1 and
// matches skill 7. Slot 0 would wrap to a huge index, but the range tests come before the element
// is read. A slot beyond the list counts as not equipped.
bool UI_SkillInventoryItem::IsEquippedInSlot() const {
    const std::vector<int>& equipped = Managers::Game().EquippedSkills();
    const auto index = static_cast<std::size_t>(m_SelectSlotNumber - 1);
    return m_SelectSlotNumber >= 1 && index < equipped.size() && equipped[index] == m_SkillID;
}

void UI_SkillInventoryItem::Refresh() {
    UpdateSkillFrame();
    UpdateIcon();
    if (IsEquippedInSlot())
        SelectedText();
    else
        DeselectText();
}

void UI_SkillInventoryItem::SelectedBorder() {
    IsSelected = true;
    ShowImage(Images::SelectedBorder, true);
}

void UI_SkillInventoryItem::DeselectBorder() {
    IsSelected = false;
    ShowImage(Images::SelectedBorder, false);
}

void UI_SkillInventoryItem::SelectedText() {
    if (engine::Text* label = GetText(Texts::SelectedText)) label->gameObject().SetActive(true);
}

void UI_SkillInventoryItem::DeselectText() {
    if (engine::Text* label = GetText(Texts::SelectedText)) label->gameObject().SetActive(false);
}

void UI_SkillInventoryItem::EquippedSkill() {
    SelectedBorder();
    SelectedText();
}

void UI_SkillInventoryItem::UpdateSkillFrame() {
    const GSSO_GameData::SkillRes& art = Database::Instance()->GameData.SkillResource;
    const bool active = SlotType == GSSO_GameData::SlotType::Active;
    SetSprite(Images::EnableFrame, active ? art.EnableActiveSkillFrame : art.EnablePassiveSkillFrame);
    SetSprite(Images::DisableFrame, active ? art.DisableActiveSkillFrame : art.DisablePassiveSkillFrame);
    SetSprite(Images::SelectedBorder, active ? art.SelectedActiveBorder : art.SelectedPassiveBorder);
    // Ownership switches the enabled frame alone; the disabled frame's active state is left as it
    // is.
    ShowImage(Images::EnableFrame, IsOwned(m_SkillID));
}

void UI_SkillInventoryItem::UpdateIcon() {
    if (const GSSO_GameData::SkillProduct* product = Product(m_SkillID))
        SetSprite(Images::SkillIcon, IsOwned(m_SkillID) ? product->IconEnableSprite : product->IconDisableSprite);
}

void UI_SkillInventoryItem::SetSprite(Images image, const std::string& path) {
    engine::Image* found = GetImage(image);
    // An empty path keeps the present sprite and size.
    if (!found || path.empty()) return;
    found->sprite = engine::Engine::Current().sprites().Load(path);
    found->SetNativeSize();
}

void UI_SkillInventoryItem::ShowImage(Images image, bool shown) {
    if (engine::Image* found = GetImage(image)) found->gameObject().SetActive(shown);
}
