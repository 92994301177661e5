// The room gate's skeleton as the game ships it: it loads cleanly and its animations end with
// the events the gate waits for.

#include "tests/EngineTest.h"

#include "engine/anim/SkeletonAnimation.h"

#include <gmock/gmock.h>

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using GateSkeleton = RealContentEngineTest;

TEST_F(GateSkeleton, EachAnimationPlaysWithItsEndEventAtItsEnd) {
    struct Case {
        const char* animation;
        bool loop;
        std::vector<std::string> heard;  // over three seconds
    };
    // The looping clips have no events of their own, and one "complete" in three seconds also pins
    // their length: at 1.5 s or less they would complete at least twice.
    const Case cases[] = {
        {"open", false, {"open_end", "complete"}},
        {"close", false, {"close_end", "complete"}},
        {"open_loop", true, {"complete"}},
        {"close_loop", true, {"complete"}},
    };
    auto& gate = Create("Gate").AddComponent<engine::SkeletonAnimation>();
    gate.SetSkeletonData("Skeleton/Gate");
    std::vector<std::string> heard;
    float heardAt = -1;
    // The entry's track time is noted at the moment of the event, so that the end event can be
    // compared with the clip's duration and not merely counted.
    gate.AddEventListener(gate, [&](engine::TrackEntry* entry, const engine::Event& e) {
        heard.push_back(e.name);
        heardAt = entry->trackTime();
    });
    gate.AddCompleteListener(gate, [&](engine::TrackEntry&) { heard.push_back("complete"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        heard.clear();
        const engine::TrackEntry* entry = gate.SetAnimation(0, c.animation, c.loop);
        ASSERT_NE(entry, nullptr);
        RunFrames(180);
        EXPECT_THAT(heard, ElementsAreArray(c.heard));
        // Skipped for loops, which send no event: heardAt would still hold the time from an
        // earlier case.
        if (!c.loop) {
            EXPECT_FLOAT_EQ(heardAt, entry->animation().duration);
        }
    }
    // Checked last, so that it covers loading the skeleton as well as playing all four animations.
    EXPECT_THAT(log().captured(), IsEmpty());
}
