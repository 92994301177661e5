// Edge colliders: chains of segments for ground a body runs along without catching on the
// joints, solid from one side only.

#include "tests/engine/physics/PhysicsTest.h"

#include "engine/physics/EdgeCollider2D.h"

#include <vector>

using engine::RigidbodyType2D;
using engine::Vec2;

class PhysicsEdge : public PhysicsTest {
protected:
    engine::Rigidbody2D& Runner(Vec2 position) {
        auto& body = *Box("Runner", {.position = position, .size = {0.6f, 1}, .body = RigidbodyType2D::Dynamic,
                                     .gravityScale = 1})
                          .GetComponent<engine::Rigidbody2D>();
        body.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        return body;
    }
    engine::EdgeCollider2D& Edge(std::vector<Vec2> points, bool loop = false) {
        auto& edge = Create("Ground").AddComponent<engine::EdgeCollider2D>();
        edge.SetPoints(std::move(points), loop);
        return edge;
    }
};

TEST_F(PhysicsEdge, ABodyRunsAlongManySegmentsWithoutSnagging) {
    // The same floor, top at y = 0 from x = -2 to 60 in half-unit pieces: a chain of segments
    // (right to left) or adjacent boxes, which catch a fast body at their seams.
    for (const bool chain : {true, false}) {
        SCOPED_TRACE(chain ? "chain" : "boxes");
        TearDown();
        std::vector<Vec2> floor;
        for (float x = 60; x >= -2; x -= 0.5f) floor.push_back({x, 0});
        if (chain)
            Edge(floor);
        else
            for (Vec2 p : floor) Box("Tile", {.position = {p.x - 0.25f, -0.25f}, .size = {0.5f, 0.5f}});
        engine::Rigidbody2D& runner = Runner({0, 0.51f});
        Step(30);
        ASSERT_NEAR(runner.transform().position().y, 0.5f, 0.03f);  // resting on it
        // Running right at 8 m/s, as a character controller would drive it, for 3 s.
        for (int i = 0; i < 150; ++i) {
            runner.SetVelocity({8, runner.velocity().y});
            Step();
        }
        const float run = runner.transform().position().x;
        if (chain) {
            EXPECT_NEAR(run, 24, 0.5f);
            EXPECT_NEAR(runner.transform().position().y, 0.5f, 0.03f);
        } else {
            EXPECT_LT(run, 20);
        }
    }
}

TEST_F(PhysicsEdge, SegmentsAreSolidFromTheirRightSideOnly) {
    // Right to left: solid from above. A body thrown up from below passes, then lands on it.
    Edge({{3, 2}, {-3, 2}});
    engine::Rigidbody2D& runner = Runner({0, 0});
    runner.SetVelocity({0, 9});
    float highest = 0;
    for (int i = 0; i < 100; ++i) {
        Step();
        highest = std::max(highest, runner.transform().position().y);
    }
    EXPECT_GT(highest, 3);
    EXPECT_NEAR(runner.transform().position().y, 2.5f, 0.03f);
}

TEST_F(PhysicsEdge, ALoopHoldsFromOutsideAndMirroringKeepsItsSolidSide) {
    for (float scale : {1.0f, -1.0f}) {
        SCOPED_TRACE(scale);
        TearDown();
        // A counter-clockwise square, under a mirroring parent or not.
        engine::GameObject& parent = Create("Parent");
        parent.transform.localScale = {scale, 1, 1};
        auto& block = Create("Block", &parent).AddComponent<engine::EdgeCollider2D>();
        block.SetPoints({{-2, -1}, {2, -1}, {2, 0}, {-2, 0}}, true);
        engine::Rigidbody2D& runner = Runner({0.5f, 3});
        Step(100);
        EXPECT_NEAR(runner.transform().position().y, 0.5f, 0.03f);
    }
}
