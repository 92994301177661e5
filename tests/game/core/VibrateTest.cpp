/*
 * Checks that Vibrate returns true with a pad that can rumble and the game's setting on, and false
 * without either. ConnectPad attaches a virtual pad through SDL and opens it; its rumble callback
 * gets the fixture back through userdata and counts there. The subsystem has to be started before
 * a pad is attached, and TearDown undoes the steps in reverse.
 */
#include "../GameTest.h"
#include "engine/platform/services/Vibration.h"
#include "game/core/UtilsEx.h"

#include <SDL.h>

namespace {

// A virtual game pad of SDL's own, which notes the rumbles asked of it.
class VibrateTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartIn("Showcase");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    void TearDown() override {
        // Both may be unset, since a test need not connect a pad and connecting can fail halfway.
        if (m_pad) SDL_GameControllerClose(m_pad);
        if (m_index >= 0) SDL_JoystickDetachVirtual(m_index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        GameTest::TearDown();
    }
    void ConnectPad(bool canRumble) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 6;
        desc.nbuttons = 15;
        desc.userdata = this;
        // SDL takes a virtual pad without this callback as one that cannot rumble.
        if (canRumble)
            desc.Rumble = [](void* self, Uint16 low, Uint16) {
                // A request with low at zero, such as one to stop, is not counted.
                static_cast<VibrateTest*>(self)->rumbles += low > 0 ? 1 : 0;
                return 0;
            };
        m_index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(m_index, 0) << SDL_GetError();
        m_pad = SDL_GameControllerOpen(m_index);
        ASSERT_NE(m_pad, nullptr) << SDL_GetError();
    }
    int rumbles = 0;

private:
    int m_index = -1;
    SDL_GameController* m_pad = nullptr;
};

TEST_F(VibrateTest, NothingHappensWithoutAPadThatRumbles) {
    EXPECT_FALSE(engine::Vibration::HasVibrator());
    EXPECT_FALSE(UtilsEx::Vibrate(200));
    ConnectPad(false);
    EXPECT_FALSE(engine::Vibration::HasVibrator());
    EXPECT_FALSE(UtilsEx::Vibrate(200));
}

TEST_F(VibrateTest, APadRumblesWhileTheSettingIsOn) {
    ConnectPad(true);
    EXPECT_TRUE(engine::Vibration::HasVibrator());
    EXPECT_TRUE(UtilsEx::Vibrate(200));
    EXPECT_EQ(rumbles, 1);
    Managers::Game().SetIsVibration(false);
    EXPECT_FALSE(UtilsEx::Vibrate(200));
    EXPECT_EQ(rumbles, 1);
}

}  // namespace
