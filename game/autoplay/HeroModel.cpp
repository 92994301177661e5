#include "game/autoplay/HeroModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How the physics holds a body against what it touches.
constexpr float kSkin = 0.015f;  // a resting body stands this far off what holds it
constexpr float kTouching = 0.02f;  // closer than this, the body is in contact
constexpr float kReached = 0.00375f;  // a step that would end closer than this stops on contact
constexpr float kSinking = 0.015f;  // feet this far below a top still stand on it
constexpr float kThin = 0.001f;

int Floor(float value) { return static_cast<int>(std::floor(value)); }

}  // namespace

bool HeroModel::FrontWall(const Pose& p) const {
    // Each ray runs from the probe to `end` and hits the face of the first solid cell ahead,
    // worked out in the same float arithmetic as the physics' ray cast, so that a ray just
    // reaching a wall decides as the hero's does.
    const float from = p.x + p.face * m_shape.frontX, y = p.y + m_shape.frontY;
    const float end = from + p.face * m_shape.frontLength, half = m_shape.frontSpread * 0.5f;
    for (const float dy : {half, 0.0f, -half}) {
        const int row = Floor(y + dy);
        const int first = Floor(from) + (p.face > 0 ? 1 : -1), last = Floor(end);
        for (int column = first; p.face > 0 ? column <= last : column >= last; column += p.face > 0 ? 1 : -1) {
            if (!m_grid.Solid(column, row)) continue;
            const float face = static_cast<float>(p.face > 0 ? column : column + 1);
            if ((face - from) / (end - from) <= 1.0f) return true;
            break;
        }
    }
    return false;
}

bool HeroModel::Ground(const Pose& p) const {
    const Box& box = m_shape.ground;
    const float x = p.x + p.face * box.x, y = p.y + box.y;
    const float left = x - box.halfWidth, right = x + box.halfWidth;
    if (m_grid.SolidIn(left, y - box.halfHeight, right, y + box.halfHeight)) return true;
    // A one-way bridge is only its top edge.
    const int level = Floor(y + box.halfHeight);
    if (static_cast<float>(level) < y - box.halfHeight) return false;
    for (int column = Floor(left); static_cast<float>(column) < right; ++column)
        if (m_grid.At(column, level - 1) == RoomGrid::Cell::OneWay) return true;
    return false;
}

bool HeroModel::WallBehind(const Pose& p) const {
    const Box& box = m_shape.back;
    const float x = p.x + p.face * box.x, y = p.y + box.y;
    return m_grid.SolidIn(x - box.halfWidth, y - box.halfHeight, x + box.halfWidth, y + box.halfHeight);
}

void HeroModel::Jump(Pose& p) const {
    p.vy = p.jumps == 0 ? m_tuning.jumpSpeed : m_tuning.doubleJumpSpeed;
    p.jumps += 1;
    p.mode = Mode::Jump;
    p.apex = false;
}

void HeroModel::Enter(Pose& p, Mode mode) {
    // Landing and sliding set the body moving down slowly; so does leaving a wall slide. The
    // jumps are given back once the state is entered, at the next step.
    if (mode == Mode::Run || mode == Mode::Slide || p.mode == Mode::Slide) p.vy = -1;
    p.mode = mode;
    p.apex = false;
    p.requested = true;
}

HeroModel::Span HeroModel::Run(Pose& p) const {
    p.x += p.face * m_tuning.runSpeed * kStep;
    const float left = Left(p), right = Right(p), feet = Feet(p), head = Head(p);
    if (!m_grid.SolidIn(left, feet + kThin, right, head - kThin)) return {};
    // Moved into solid ground, the body is pushed out the shortest way: down under a corner at
    // its head, up onto a corner at its feet (unless the step's flight takes it clear anyway),
    // else back from the wall. The span is of the origin's heights.
    const float into = p.face > 0 ? right - std::floor(right) : std::ceil(left) - left;
    const float ceiling = std::floor(head), floor = std::ceil(feet);
    if (head - ceiling < into && !m_grid.SolidIn(left, feet + kThin, right, ceiling))
        return {floor - 1 - m_feet, ceiling - m_height - kSkin / 2 - m_feet};  // just under the corner
    if (floor - feet < into && !m_grid.SolidIn(left, floor, right, head - kThin))
        return {floor + kSkin - m_feet, ceiling + 1 - m_feet};
    const float side = p.face > 0 ? std::floor(right) - m_shape.body.halfWidth - kSkin
                                  : std::ceil(left) + m_shape.body.halfWidth + kSkin;
    p.x = side - p.face * m_shape.body.x;
    return {};
}

bool HeroModel::Press(Pose& p, bool atOnce) const {
    const bool taken = p.jumps < 2;  // the button does nothing with no jump left
    if (atOnce) {
        // Landed but not yet running, the hero still counts the jumps it made in the air.
        const bool jumps = taken && !(p.requested && p.mode == Mode::Run && p.jumps > 0);
        if (jumps) Jump(p);
        Step(p);
        return jumps;
    }
    Step(p, taken);
    if (!taken || p.requested) return false;
    Jump(p);
    return true;
}

void HeroModel::Step(Pose& p, bool pressed) const {
    if (p.requested && (p.mode == Mode::Run || p.mode == Mode::Slide)) p.jumps = 0;
    p.requested = false;
    const bool front = FrontWall(p), ground = Ground(p);
    p.vy = std::max(p.vy, -m_tuning.maxFallSpeed);
    const bool grounded = std::abs(p.vy) < 0.01f && ground;
    const Mode before = p.mode;
    Span held;  // where corners the run pushed the body into hold it
    Mode asked = p.mode;
    switch (p.mode) {
        case Mode::Run:
            if (front) {
                p.face = -p.face;
                if (!grounded) asked = Mode::Slide;
            } else if (ground) {
                held = Run(p);
            } else {
                asked = Mode::Fall;
            }
            break;
        case Mode::Jump:
        case Mode::Fall:
        case Mode::Drop:
            // A press on its way to a falling hero is a request too: the fall goes straight down.
            if (p.mode == Mode::Jump || (p.mode == Mode::Fall && !pressed)) held = Run(p);
            if (front) {
                // Meeting a wall in the air turns the hero and starts the slide at once.
                p.face = -p.face;
                Enter(p, Mode::Slide);
                p.jumps = 0;
            } else if (p.mode == Mode::Jump && (p.vy < 0 || p.apex)) {
                if (p.apex)
                    asked = Mode::Fall;
                else
                    p.apex = true;
            }
            if (p.mode == before && grounded) asked = Mode::Run;
            break;
        case Mode::Slide:
            if (!WallBehind(p) && !ground)
                asked = Mode::Drop;
            else if (grounded)
                asked = Mode::Run;
            else if (p.vy <= -m_tuning.slideSpeed)
                p.vy = -m_tuning.slideSpeed;
            break;
    }
    Fly(p, p.mode == Mode::Slide ? m_tuning.slideGravity : m_tuning.gravity);
    if (p.y > held.highest) {
        p.y = held.highest;
        p.vy = std::min(p.vy, 0.0f);
    } else if (p.y < held.lowest) {
        p.y = held.lowest;
        p.vy = std::max(p.vy, 0.0f);
    }
    if (asked != before) Enter(p, asked);
}

bool HeroModel::Touches(const Pose& p, int row, int open, bool floor) const {
    // Whether a body just touching a corner rests on it is a near thing for the physics too;
    // the same float sums decide it here.
    const float left = Left(p), right = Right(p);
    for (int column = Floor(left); static_cast<float>(column) < right; ++column) {
        if (static_cast<float>(column + 1) <= left) continue;
        const RoomGrid::Cell cell = m_grid.At(column, row);
        const bool holds = cell == RoomGrid::Cell::Solid || (floor && cell == RoomGrid::Cell::OneWay);
        if (holds && !m_grid.Solid(column, open)) return true;
    }
    return false;
}

void HeroModel::Fly(Pose& p, float gravity) const {
    p.vy -= gravity * kStep;
    const float feet = Feet(p), to = feet + p.vy * kStep;  // where the feet go
    // A body already touching a floor or ceiling it moves towards stops on it, and so does one
    // that would reach it within this step.
    auto stops = [](float gapBefore, float gapAfter) { return gapBefore < kTouching || gapAfter < kReached; };
    if (p.vy < 0) {
        // Feet a little below a top (moved over it sideways) are lifted onto it.
        for (int level = Floor(feet + kSinking); static_cast<float>(level) > to - kTouching; --level) {
            const float floor = static_cast<float>(level);
            if (stops(feet - floor, to - floor) && Touches(p, level - 1, level, true)) {
                p.y = floor + kSkin - m_feet;
                p.vy = 0;
                return;
            }
        }
    } else {
        const float head = Head(p);
        for (int level = Floor(head - kThin) + 1; static_cast<float>(level) < to + m_height + kTouching; ++level) {
            const float ceiling = static_cast<float>(level);
            if (stops(ceiling - head, ceiling - to - m_height) && Touches(p, level, level - 1, false)) {
                p.y = ceiling - kSkin - m_height - m_feet;
                p.vy = 0;
                return;
            }
        }
    }
    p.y = to - m_feet;
}
