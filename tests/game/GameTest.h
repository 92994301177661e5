#pragma once

// Tests of the game on the real engine, headless: the game's components are registered and a
// scene can be started as the program starts it.

#include "../EngineTest.h"
#include "engine/audio/NullAudioDevice.h"
#include "game/GameTypes.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/core/SceneManagerEx.h"
#include "game/core/SoundManager.h"
#include "game/progress/GameManager.h"
#include "game/ui/UIManager.h"

#include <cstdint>
#include <string>

// A game test on a temporary content folder (fixture scenes and templates written by the test).
class GameFixtureTest : public EngineTest {
protected:
    engine::Engine& game() {
        engine::Engine& e = engine();
        if (!m_registered) {
            RegisterGameTypes(e);
            m_registered = true;
        }
        return e;
    }
    void StartIn(const std::string& scene) { ASSERT_TRUE(game().LoadSceneNow(scene)) << scene; }
    engine::NullAudioDevice& audio() { return dynamic_cast<engine::NullAudioDevice&>(game().audio()); }

    // Every live object with this name.
    int CountNamed(std::string_view name) {
        int count = 0;
        for (engine::GameObject* root : world().roots()) count += CountIn(*root, name);
        return count;
    }

    // A scene file holding one scene object of the given class and type.
    void WriteScene(std::string_view name, std::string_view sceneClass, int type, std::string_view extraObjects = "") {
        WriteContent("Scenes/" + std::string(name) + ".json",
                     R"({"objects": [{"name": "@Scene", "components": [{"type": ")" + std::string(sceneClass) +
                         R"(", "SceneType": )" + std::to_string(type) + "}]}" + std::string(extraObjects) + "]}");
    }

    // A short silent 16-bit mono WAV of `seconds`.
    void WriteSound(std::string_view name, double seconds = 0.1) {
        const auto samples = static_cast<std::uint32_t>(seconds * 44100);
        std::string wav;
        auto put = [&wav](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        wav += "RIFF";
        put(36 + samples * 2, 4);
        wav += "WAVEfmt ";
        put(16, 4), put(1, 2), put(1, 2), put(44100, 4), put(88200, 4), put(2, 2), put(16, 2);
        wav += "data";
        put(samples * 2, 4);
        wav.append(samples * 2, '\0');
        WriteContent("Sound/" + std::string(name) + ".wav", wav);
    }

private:
    static int CountIn(engine::GameObject& object, std::string_view name) {
        int count = object.name == name ? 1 : 0;
        for (engine::Transform* child : object.transform.children()) count += CountIn(child->gameObject(), name);
        return count;
    }
    bool m_registered = false;
};

// A game test on the game's own content.
class GameTest : public GameFixtureTest {
protected:
    std::filesystem::path ContentRoot() override { return GATEBOUND_CONTENT_DIR; }
};
