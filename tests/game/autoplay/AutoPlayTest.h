#pragma once

// The automatic player on the game's own rooms: a run of one room, entered as a run enters it.

#include "../GameTest.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/character/CharacterController.h"
#include "game/core/scenes/GameScene.h"
#include "game/data/Database.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"

#include <string>

class AutoPlayTest : public GameTest {
protected:
    // A trial run of `roomID` alone, which the game scene then starts.
    static void TablesOfOneRoom(int roomID) {
        Managers::Initialized();
        std::string problem;
        EXPECT_TRUE(Managers::Game().StartRoomTrial(roomID, problem)) << problem;
    }
    // The automatic player plays a run of `roomID` alone, which the game scene then starts.
    static AutoPlayer& PlayRoomAlone(engine::Engine& engine, int roomID) {
        std::string problem;
        AutoPlayer* player = AutoPlayer::CreateForRoom(roomID, problem);
        EXPECT_TRUE(player) << problem;
        EXPECT_TRUE(engine.LoadSceneNow("GameScene"));
        return *player;
    }
    AutoPlayer& PlayRoomAlone(int roomID) { return PlayRoomAlone(game(), roomID); }

    // Frames until the run is over (the player ends the program) or `seconds` of game time
    // have passed; whether it is over.
    static bool PlayUntilOver(engine::Engine& engine, double seconds) {
        while (!engine.quitRequested() && engine.clock().time < seconds) engine.RunFrame(1.0 / 60.0);
        return engine.quitRequested();
    }
    bool PlayUntilOver(double seconds) { return PlayUntilOver(game(), seconds); }

    GameScene& scene() { return *world().FindObjectOfType<GameScene>(); }
    CharacterController& hero() { return *Managers::Game().CharacterController; }
};
