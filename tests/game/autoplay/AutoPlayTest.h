#pragma once

// The automatic player on the game's own rooms: a run of one room, entered as a run enters it.

#include "../GameTest.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/character/CharacterController.h"
#include "game/core/scenes/GameScene.h"
#include "game/data/Database.h"

#include <string>

class AutoPlayTest : public GameTest {
protected:
    // The tables, in memory and kept across the scene's start-up, give episode 0 a single
    // stage whose room group holds only `roomID`.
    static void TablesOfOneRoom(engine::Engine& engine, int roomID) {
        engine::GameObject& holder = engine.world().CreateObject("@Database");
        Database& tables = holder.AddComponent<Database>();
        engine.world().DontDestroyOnLoad(holder);
        GSSO_StageData& stages = tables.StageData;
        const int stageID = stages.epsodieDataList.at(0).stageIDs.at(0);
        stages.epsodieDataList[0].stageIDs = {stageID};
        for (RoomGroupData& group : stages.roomGroupDataList)
            if (group.ID == stages.FindStage(stageID)->roomGroup) group.roomList = {roomID};
    }
    // The automatic player plays a run of `roomID` alone, which the game scene then starts.
    static AutoPlayer& PlayRoomAlone(engine::Engine& engine, int roomID) {
        TablesOfOneRoom(engine, roomID);
        std::string problem;
        AutoPlayer* player = AutoPlayer::Create(0, problem);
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
