#include "game/core/scenes/LobbyScene.h"

#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/services/GamesServicesManager.h"

bool LobbyScene::Do_Initialized() {
    // The lobby screen arrives with the screens.
    Log::Show("LobbyScene : UI_LobbyScene", Log::ColorType::Green);
    return true;
}

void LobbyScene::Start() { StartCoroutine(StartServicesThenMusic()); }

engine::Coroutine LobbyScene::StartServicesThenMusic() {
    // Advertising starts here once that service exists.
    Managers::GamesServices().Login();
    co_await engine::NextFrame{};
    Managers::Sound().Play(EnumTypes::Sound::Bgm, "로비배경음", 1, 1);
}
