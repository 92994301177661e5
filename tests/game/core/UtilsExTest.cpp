#include "../GameTest.h"

#include "engine/core/Time.h"
#include "game/core/GameEvent.h"
#include "game/core/Singleton.h"
#include "game/core/UtilsEx.h"

namespace {

using UtilsEx::TimerCommon;

class UtilsExTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartIn("LobbyScene");
    }
};

TEST_F(UtilsExTest, TimedCallbacksCountGameTimeAndHaltWhilePaused) {
    int fired = 0;
    engine::Time::SetTimeScale(0);
    TimerCommon::CallWaitForSeconds(0.5f, [&] { ++fired; });
    RunFrames(120);
    EXPECT_EQ(fired, 0);
    engine::Time::SetTimeScale(1);
    RunFrames(29);
    EXPECT_EQ(fired, 0);
    RunFrames(2);
    EXPECT_EQ(fired, 1);
    RunFrames(60);
    EXPECT_EQ(fired, 1);
}

TEST_F(UtilsExTest, TimedCallbacksOutliveTheirRequesterAndTheScene) {
    int fired = 0;
    engine::GameObject& requester = Create("Requester");
    TimerCommon::CallWaitForSeconds(0.2f, [&] { ++fired; });
    TimerCommon::CallWaitForOneFrame([&] { fired += 10; });
    world().Destroy(requester);
    Managers::Scene().ChangeScene(EnumTypes::SceneType::TitleScene);
    RunFrame();
    EXPECT_EQ(fired, 10);
    RunFrames(12);
    EXPECT_EQ(fired, 11);
    EXPECT_EQ(CountNamed("@TimerCommon"), 1);
}

TEST_F(UtilsExTest, FindChildLooksDeeperOnlyWhenRecursive) {
    engine::GameObject& root = Create("Root");
    engine::GameObject& child = Create("Child", &root);
    engine::GameObject& grandchild = Create("Deep", &child);
    grandchild.AddComponent<Recorder>();
    engine::GameObject& hidden = Create("Hidden", &child);
    hidden.SetActive(false);

    EXPECT_EQ(UtilsEx::FindChild(root, "Child"), &child);
    EXPECT_EQ(UtilsEx::FindChild(root, "Deep"), nullptr);
    EXPECT_EQ(UtilsEx::FindChild(root, "Deep", true), &grandchild);
    EXPECT_EQ(UtilsEx::FindChild(root, "Hidden", true), nullptr);
    EXPECT_EQ(UtilsEx::FindChild(root, "Hidden", true, true), &hidden);
    EXPECT_EQ(UtilsEx::FindChild(root, "", false), &child);
    EXPECT_EQ(UtilsEx::FindChild<Recorder>(root, "Deep"), nullptr);
    EXPECT_EQ(UtilsEx::FindChild<Recorder>(root, "Deep", true), grandchild.GetComponent<Recorder>());
    EXPECT_EQ(UtilsEx::FindChild<Recorder>(root, "", true), grandchild.GetComponent<Recorder>());
    EXPECT_EQ(&UtilsEx::GetOrAddComponent<Recorder>(grandchild), grandchild.GetComponent<Recorder>());
}

class Registry final : public Singleton<Registry> {};

TEST_F(UtilsExTest, ASingletonIsFoundOrMadeOnceAndASecondOneRemovesItself) {
    Registry* first = Registry::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name, "(anonymous namespace)::Registry");
    EXPECT_EQ(Registry::Instance(), first);
    engine::GameObject& second = Create("Second");
    second.AddComponent<Registry>();
    EXPECT_FALSE(second.IsAlive());
    Managers::Scene().ChangeScene(EnumTypes::SceneType::TitleScene);
    RunFrame();
    EXPECT_EQ(Registry::Instance(), first);
}

TEST_F(UtilsExTest, AGameEventReachesEnabledListenersFromTheLastToTheFirst) {
    auto event = std::make_shared<GameEvent>();
    std::vector<std::string> heard;
    for (const char* name : {"A", "B", "C"}) {
        engine::GameObject& object = Create(name);
        object.SetActive(false);
        auto& listener = object.AddComponent<GameEventListener>();
        listener.EventSO = event;
        listener.Response.Add(listener, [&heard, name] { heard.push_back(name); });
        object.SetActive(true);
    }
    world().Find("B")->SetActive(false);
    event->Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"C", "A"}));
}

}  // namespace
