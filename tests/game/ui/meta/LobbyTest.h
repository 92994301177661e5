#pragma once

#include "../../GameTest.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "game/data/Database.h"
#include "game/progress/RealTime.h"
#include "game/ui/meta/UI_LobbyScene.h"

#include <optional>

// The lobby on the game's own content, on a clock the test sets, online unless the test says
// otherwise (before the engine is made). The adverts answer at once.
class LobbyTest : public GameTest {
protected:
    static constexpr RealTime::Ticks kStart = 639'030'000'000'000'000;  // 2026-01-03, 01:20 UTC

    void SetUp() override {
        GameTest::SetUp();
        clock.emplace(kStart);
    }
    void TearDown() override {
        GameTest::TearDown();
        clock.reset();
    }
    void Reachability(const char* reachability) {
        overrides = contentFile("services.json");
        enginetest::WriteFile(overrides, std::string(R"({"ServerTime": {"reachability": ")") + reachability +
                                             R"("}, "Ads": {"consent": "granted", "answerSeconds": 0, "rewardedSeconds": 0}})");
        serviceOverrides = overrides;
    }
    std::filesystem::path contentFile(const char* name) { return dataDir() / name; }

    // Opens the lobby, with the player's record as `prepare` leaves it.
    template <class Prepare>
    void OpenLobby(Prepare prepare) {
        if (serviceOverrides.empty()) Reachability("online");
        game();
        Managers::Initialized();
        prepare(Managers::Game());
        StartIn("LobbyScene");
        RunFrames(2);
        ASSERT_NE(lobby(), nullptr);
    }
    void OpenLobby() {
        OpenLobby([](GameManager&) {});
    }
    // Opens the lobby again, as coming back from elsewhere, with the record as `prepare` leaves it.
    template <class Prepare>
    void Reopen(Prepare prepare) {
        prepare(Managers::Game());
        Managers::Scene().ChangeScene(EnumTypes::SceneType::LobbyScene);
        RunFrames(2);
        ASSERT_NE(lobby(), nullptr);
    }

    UI_LobbyScene* lobby() { return dynamic_cast<UI_LobbyScene*>(Managers::UI().SceneUI()); }
    bool Shown(UI_LobbyScene::Objects panel) { return lobby()->GetObject(panel)->activeSelf(); }
    bool Shown(UI_LobbyScene::Images image) { return lobby()->GetImage(image)->gameObject().activeSelf(); }
    bool Shown(UI_LobbyScene::Buttons button) { return lobby()->GetButton(button)->gameObject().activeSelf(); }
    std::string Text(UI_LobbyScene::Texts text) { return lobby()->GetText(text)->text; }
    void Click(UI_LobbyScene::Buttons button) {
        ASSERT_NE(engine().eventSystem().Click(lobby()->GetButton(button)->gameObject()), nullptr);
        RunFrames(2);
    }
    const GSSO_GameData& settings() { return Database::Instance()->GameData; }
    // The save file's field, as written.
    nlohmann::json Saved(const char* field) {
        return nlohmann::json::parse(enginetest::ReadFile(dataDir() / "SaveData.json")).at(field);
    }

    std::optional<RealTime::ScopedClock> clock;
    std::filesystem::path overrides;
};
