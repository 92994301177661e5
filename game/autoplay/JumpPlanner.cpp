#include "game/autoplay/JumpPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

constexpr int kBudget = 250000;          // poses looked at before settling for the nearest
constexpr float kGreed = 2;              // how much nearness to the gate counts against time taken
constexpr float kPressCost = 10;         // steps a press is worth
constexpr float kArrivalMargin = 0.05f;  // aim a little inside the gate's reach

std::uint64_t Bits(float value, float unit, int bits) {
    const auto cell = static_cast<std::int64_t>(std::floor(value / unit)) + (std::int64_t{1} << (bits - 1));
    return static_cast<std::uint64_t>(std::clamp<std::int64_t>(cell, 0, (std::int64_t{1} << bits) - 1));
}

}  // namespace

bool JumpPlanner::Visit(const HeroModel::Pose& p) {
    // Poses this much alike lead to the same places.
    const auto mode = static_cast<unsigned char>(p.mode);
    const std::uint64_t key = Bits(p.x, 0.04f, 14) | Bits(p.y, 0.04f, 14) << 14 | Bits(p.vy, 0.5f, 8) << 28 |
                              std::uint64_t{p.face > 0} << 36 | std::uint64_t{mode} << 37 |
                              std::uint64_t{p.jumps} << 40 | std::uint64_t{p.apex} << 42 |
                              std::uint64_t{p.requested} << 43;
    return m_seen.Insert(key);
}

float JumpPlanner::Priority(const Node& node) const {
    const float stepsToGo = m_path.Distance(node.pose.x, node.pose.y) / (m_model.tuning().runSpeed * HeroModel::kStep);
    return node.cost + kGreed * stepsToGo;
}

void JumpPlanner::Push(const Node& node) {
    m_nodes.push_back(node);
    m_open.push_back({Priority(node), static_cast<int>(m_nodes.size()) - 1});
    std::ranges::push_heap(m_open, std::greater<>{});
}

void JumpPlanner::Find(const HeroModel::Pose& start, bool atOnce, Plan& plan) {
    m_nodes.clear();
    m_open.clear();
    m_seen.Clear();
    // Room for the whole budget at once: growing by copies would hold the old and the new
    // nodes together, megabytes of them. Only the pages a search fills are ever touched.
    m_nodes.reserve(kBudget + 1);
    m_open.reserve(kBudget + 1);
    const HazardTiming::Spikes spikes = m_hazards ? m_hazards->Now() : HazardTiming::Spikes{};
    Visit(start);
    Push({start, -1, 0, false, 0, spikes.Hurts(start, 0)});
    int nearest = 0, goal = -1;
    float nearestDistance = m_path.Distance(start.x, start.y);
    while (!m_open.empty() && goal < 0 && static_cast<int>(m_nodes.size()) < kBudget) {
        std::ranges::pop_heap(m_open, std::greater<>{});
        const int index = m_open.back().node;
        m_open.pop_back();
        for (const bool press : {false, true}) {
            const Node& from = m_nodes[static_cast<std::size_t>(index)];
            // A press takes a frame to reach the hero; the player does not press in that frame.
            if (press && from.press) continue;
            Node next{from.pose, index, from.cost + 1 + (press ? kPressCost : 0), press, from.steps + 1, false};
            if (press) {
                if (!m_model.Press(next.pose, atOnce)) continue;
            } else {
                m_model.Step(next.pose);
            }
            // Onto spikes is no way; off them (where the hero already stands) is.
            next.hurt = spikes.Hurts(next.pose, static_cast<float>(next.steps) * HeroModel::kStep);
            if (next.hurt && !from.hurt) continue;
            if (!Visit(next.pose)) continue;
            Push(next);
            const int added = static_cast<int>(m_nodes.size()) - 1;
            if (m_path.AtGate(next.pose.x, next.pose.y, kArrivalMargin)) {
                goal = added;
                break;
            }
            if (const float distance = m_path.Distance(next.pose.x, next.pose.y); distance < nearestDistance) {
                nearestDistance = distance;
                nearest = added;
            }
        }
    }

    plan.reachesGate = goal >= 0;
    plan.steps.clear();
    for (int at = plan.reachesGate ? goal : nearest; at > 0; at = m_nodes[static_cast<std::size_t>(at)].parent)
        plan.steps.push_back({m_nodes[static_cast<std::size_t>(at)].pose, m_nodes[static_cast<std::size_t>(at)].press});
    std::ranges::reverse(plan.steps);
}
