/*
 * Shows the outcome of a run and leads back to the lobby. Awake fixes the stage number, then Init
 * binds the widgets, starts the tiles, writes the stage and adds this result to the count for
 * adverts. The tiles come one at a time from a coroutine, while the back button or the back key
 * can already leave the popup.
 */
#include "game/ui/UI_GameResultPopup.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFormat.h"
#include "game/character/CharacterController.h"
#include "game/core/Managers.h"
#include "game/core/SceneManagerEx.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_GameResultItem.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view kTileSound = "결과창획득사운드";
// The tiles stand in rows of three, centred in the group.
constexpr int kTilesPerRow = 3;
constexpr engine::Vec2 kTileStep{190, 210};

// Centres each row by its own length. For index 3 of 5 the row is 1 with two tiles, so column is 0
// - 0.5 and line is 0.5 - 1, which gives (-95, -105).
engine::Vec2 TilePosition(int index, int count) {
    const int row = index / kTilesPerRow;
    const int inRow = std::min(kTilesPerRow, count - row * kTilesPerRow);
    const int rows = (count + kTilesPerRow - 1) / kTilesPerRow;
    const float column = static_cast<float>(index % kTilesPerRow) - static_cast<float>(inRow - 1) / 2;
    const float line = static_cast<float>(rows - 1) / 2 - static_cast<float>(row);
    return {column * kTileStep.x, line * kTileStep.y};
}

}  // namespace

void UI_GameResultPopup::Awake() {
    const GameManager& game = Managers::Game();
    const auto& episodes = Database::Instance()->StageData.epsodieDataList;
    const auto episode = static_cast<std::size_t>(game.CurrentEpisode());
    // An episode outside the list, a negative one included since the cast makes it huge, counts as
    // having no stages, and the number shown is then 1. With ten stages, StageIndex 2 shows 3 and
    // StageIndex 10 stays at 10.
    const int stages = episode < episodes.size() ? static_cast<int>(episodes[episode].stageIDs.size()) : 0;
    // A cleared episode's StageIndex is one past its last stage.
    m_stageReached = std::max(1, std::min(game.StageIndex + 1, stages));
}

bool UI_GameResultPopup::Init() {
    if (!UI_Popup::Init()) return false;
    BindObject<Objects>(false);
    BindButton<Buttons>(true);
    BindText<Texts>(false);
    BindButtonEvent(Buttons::BackButton, [this] { OnClickBackButton(); });
    BindButtonEvent(Buttons::RestartButton, [this] { OnClickRestartButton(); });
    // The tiles and the stage text look their widgets up by member, so both calls come after the
    // bindings.
    CreateItem();
    RefreshStageText();
    GameManager& game = Managers::Game();
    game.GameOverAccumForAds += 1;
    SoundManager& sound = Managers::Sound();
    sound.Stop(EnumTypes::Sound::Bgm);
    sound.Play(EnumTypes::Sound::UI, SoundName::SOUND_SHOW_RESULT, 1, 1);
    return true;
}

void UI_GameResultPopup::CreateItem() {
    engine::GameObject* group = GetObject(Objects::ItemGrouop);
    if (!group) return;
    // The template's tiles only show where the real ones go.
    for (engine::Transform* placeholder : group->transform.children())
        engine::Engine::Current().world().Destroy(placeholder->gameObject());
    StartCoroutine(CreateItems());
}

engine::Coroutine UI_GameResultPopup::CreateItems() {
    // The kinds with something gathered are copied out first: the layout needs the final number of
    // tiles before the first is placed, and the list stays fixed through the waits.
    std::vector<std::pair<EnumTypes::TreasureType, int>> gathered;
    for (const auto& [treasure, count] : Managers::Game().PlayingGameTotalTreasure())
        if (count > 0) gathered.emplace_back(treasure, count);
    const int tiles = static_cast<int>(gathered.size());
    for (int i = 0; i < tiles; ++i) {
        // The group is looked up again for each tile because it may have gone during the wait; the
        // coroutine then ends.
        engine::GameObject* group = GetObject(Objects::ItemGrouop);
        if (!group) co_return;
        UI_GameResultItem* tile = Managers::UI().MakeSubItem<UI_GameResultItem>(&group->transform);
        if (!tile) co_return;
        // Set before the tile's first frame, when its Init paints from these values.
        tile->SetData(gathered[static_cast<std::size_t>(i)].first, gathered[static_cast<std::size_t>(i)].second);
        if (auto* rect = tile->gameObject().GetComponent<engine::RectTransform>()) rect->anchoredPosition = TilePosition(i, tiles);
        Managers::Sound().Play(EnumTypes::Sound::Effect, kTileSound, 1, 1);
        co_await engine::WaitForSeconds{kTileSeconds};
    }
}

void UI_GameResultPopup::RefreshStageText() {
    // The number has at least two digits, so stage 7 reads 07.
    if (engine::Text* stage = GetText(Texts::StageText))
        stage->text = "ESTÁGIO-" + engine::Format("{0:00}", m_stageReached);
}

bool UI_GameResultPopup::TakeInterstitialTurn(GameManager& game) {
    if (!game.TutorialReward()) return false;
    const GSSO_GameData& settings = Database::Instance()->GameData;
    // Reaching either limit is enough. When the popup asks, the result on screen is already in the
    // count, added by Init.
    if (game.GameOverAccumForAds < settings.GameOverCountToAds &&
        game.GamePlayTimeAccumForAds < static_cast<float>(settings.GamePlayTimeForAds))
        return false;
    game.GameOverAccumForAds = 0;
    return true;
}

void UI_GameResultPopup::OnClickBackButton() {
    // The button and the back key both come here; a second press would take another advert turn
    // and change the scene again.
    if (m_leaving) return;
    m_leaving = true;
    GameManager& game = Managers::Game();
    if (TakeInterstitialTurn(game)) AdsManager::Instance()->ShowInterstitialAd();
    if (CharacterController* hero = game.CharacterController.get()) hero->DestroyCharacter();
    Managers::Scene().ChangeScene(EnumTypes::SceneType::LobbyScene);
}
