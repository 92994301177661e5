/*
 * Opens the lobby: its UI is shown and set up during initialization, then a coroutine begun in
 * Start brings up the ads and the games login ahead of the background music.
 */
#include "game/core/scenes/LobbyScene.h"

#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/services/AdsManager.h"
#include "game/services/GamesServicesManager.h"
#include "game/ui/UIManager.h"

bool LobbyScene::Do_Initialized() {
    m_UI_LobbyScene = Managers::UI().ShowSceneUI<UI_LobbyScene>();
    // The lobby sets itself up as it opens, not on its first frame.
    if (UI_LobbyScene* lobby = m_UI_LobbyScene.get()) lobby->Init();
    return true;
}

void LobbyScene::Start() { StartCoroutine(StartServicesThenMusic()); }

engine::Coroutine LobbyScene::StartServicesThenMusic() {
    AdsManager::Instance()->Init();
    Managers::GamesServices().Login();
    // The services are started before this wait, the music one frame after them.
    co_await engine::NextFrame{};
    Managers::Sound().Play(EnumTypes::Sound::Bgm, "로비배경음", 1, 1);
}
