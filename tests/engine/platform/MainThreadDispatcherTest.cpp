// The main-thread dispatcher: work posted from other threads runs on the main thread at the
// start of the next frame, in the order it was posted, also while the game is paused.

#include "tests/EngineTest.h"

#include "engine/core/Time.h"
#include "engine/platform/MainThreadDispatcher.h"

#include <thread>

namespace {

class MainThreadDispatcherTest : public EngineTest {};

TEST_F(MainThreadDispatcherTest, WorkFromAWorkerRunsOnTheMainThreadAtTheNextFrameAlsoWhilePaused) {
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::MainThreadDispatcher& dispatcher = engine().dispatcher();
        engine::Time::SetTimeScale(timeScale);
        std::vector<int> ran;
        std::thread::id ranOn;
        std::thread worker([&] {
            dispatcher.Post([&] { ran.push_back(1); });
            dispatcher.Post([&] {
                ran.push_back(2);
                ranOn = std::this_thread::get_id();
            });
        });
        worker.join();
        EXPECT_TRUE(ran.empty()) << "nothing runs before the next frame";
        RunFrame();
        EXPECT_EQ(ran, (std::vector<int>{1, 2}));
        EXPECT_EQ(ranOn, std::this_thread::get_id());
    }
}

TEST_F(MainThreadDispatcherTest, WorkPostedWhileRunningWaitsForTheNextFrame) {
    engine::MainThreadDispatcher& dispatcher = engine().dispatcher();
    int runs = 0;
    dispatcher.Post([&] {
        ++runs;
        dispatcher.Post([&] { ++runs; });
    });
    RunFrame();
    EXPECT_EQ(runs, 1);
    RunFrame();
    EXPECT_EQ(runs, 2);
}

}  // namespace
