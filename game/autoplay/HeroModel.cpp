#include "game/autoplay/HeroModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The hero's body and probes (Prefabs/Game/Character.json), from its feet.
constexpr float kHalfWidth = 0.3f;
constexpr float kHeight = 1.3f;
constexpr float kSkin = 0.015f;  // a resting body stands this far off what holds it
constexpr float kTouching = 0.02f;  // closer than this, the body is in contact
constexpr float kReached = 0.00375f;  // a step that would end closer than this stops on contact
constexpr float kFrontRayLength = 0.42f;
constexpr float kFrontRayHeights[] = {0.15f, 0.65f, 1.15f};
constexpr float kGroundHalfWidth = 0.25f;
constexpr float kGroundHalfHeight = 0.05f;
constexpr float kBackCentre = 0.38f;
constexpr float kBackHalfWidth = 0.1f;
constexpr float kBackBottom = 0.2f, kBackTop = 1.1f;
constexpr float kSinking = 0.015f;  // feet this far below a top still stand on it
constexpr float kThin = 0.001f;

int Floor(float value) { return static_cast<int>(std::floor(value)); }

}  // namespace

bool HeroModel::FrontWall(const Pose& p) const {
    // Each ray runs from the middle of the body to `end` and hits the face of the first solid
    // cell ahead, worked out in the same float arithmetic as the physics' ray cast, so that a
    // ray just reaching a wall decides as the hero's does.
    const float end = p.x + p.face * kFrontRayLength;
    for (const float h : kFrontRayHeights) {
        const int row = Floor(p.y + h);
        const int first = Floor(p.x) + (p.face > 0 ? 1 : -1), last = Floor(end);
        for (int column = first; p.face > 0 ? column <= last : column >= last; column += p.face > 0 ? 1 : -1) {
            if (!m_grid.Solid(column, row)) continue;
            const float face = static_cast<float>(p.face > 0 ? column : column + 1);
            if ((face - p.x) / (end - p.x) <= 1.0f) return true;
            break;
        }
    }
    return false;
}

bool HeroModel::Ground(const Pose& p) const {
    const float left = p.x - kGroundHalfWidth, right = p.x + kGroundHalfWidth;
    if (m_grid.SolidIn(left, p.y - kGroundHalfHeight, right, p.y + kGroundHalfHeight)) return true;
    // A one-way bridge is only its top edge.
    const int level = Floor(p.y + kGroundHalfHeight);
    if (static_cast<float>(level) < p.y - kGroundHalfHeight) return false;
    for (int column = Floor(left); static_cast<float>(column) < right; ++column)
        if (m_grid.At(column, level - 1) == RoomGrid::Cell::OneWay) return true;
    return false;
}

bool HeroModel::WallBehind(const Pose& p) const {
    const float centre = p.x - p.face * kBackCentre;
    return m_grid.SolidIn(centre - kBackHalfWidth, p.y + kBackBottom, centre + kBackHalfWidth, p.y + kBackTop);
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
    const float left = p.x - kHalfWidth, right = p.x + kHalfWidth, head = p.y + kHeight;
    if (!m_grid.SolidIn(left, p.y + kThin, right, head - kThin)) return {};
    // Moved into solid ground, the body is pushed out the shortest way: down under a corner at
    // its head, up onto a corner at its feet (unless the step's flight takes it clear anyway),
    // else back from the wall.
    const float into = p.face > 0 ? right - std::floor(right) : std::ceil(left) - left;
    const float ceiling = std::floor(head), floor = std::ceil(p.y);
    if (head - ceiling < into && !m_grid.SolidIn(left, p.y + kThin, right, ceiling))
        return {floor - 1, ceiling - kHeight - kSkin / 2};  // just under the corner
    if (floor - p.y < into && !m_grid.SolidIn(left, floor, right, head - kThin)) return {floor + kSkin, ceiling + 1};
    p.x = p.face > 0 ? std::floor(right) - kHalfWidth - kSkin : std::ceil(left) + kHalfWidth + kSkin;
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
    const float left = p.x - kHalfWidth, right = p.x + kHalfWidth;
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
    const float y = p.y + p.vy * kStep;
    // A body already touching a floor or ceiling it moves towards stops on it, and so does one
    // that would reach it within this step.
    auto stops = [](float gapBefore, float gapAfter) { return gapBefore < kTouching || gapAfter < kReached; };
    if (p.vy < 0) {
        // Feet a little below a top (moved over it sideways) are lifted onto it.
        for (int level = Floor(p.y + kSinking); static_cast<float>(level) > y - kTouching; --level) {
            const float floor = static_cast<float>(level);
            if (stops(p.y - floor, y - floor) && Touches(p, level - 1, level, true)) {
                p.y = floor + kSkin;
                p.vy = 0;
                return;
            }
        }
    } else {
        const float head = p.y + kHeight;
        for (int level = Floor(head - kThin) + 1; static_cast<float>(level) < y + kHeight + kTouching; ++level) {
            const float ceiling = static_cast<float>(level);
            if (stops(ceiling - head, ceiling - y - kHeight) && Touches(p, level, level - 1, false)) {
                p.y = ceiling - kSkin - kHeight;
                p.vy = 0;
                return;
            }
        }
    }
    p.y = y;
}
