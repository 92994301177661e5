#pragma once

#include "engine/core/Listeners.h"
#include "engine/core/Weak.h"
#include "game/character/SpineController.h"

#include <string_view>

// A room's stone gate. Every gate stands open when the room appears; the departure gate is
// closed behind the hero, and the arrival gate, while open, watches for the hero standing in
// it and then calls the room's arrival handlers once.
class Gate final : public SpineController {
public:
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view OPEN_LOOP = "open_loop";
    static constexpr std::string_view CLOSE_LOOP = "close_loop";
    static constexpr std::string_view EVENT_OPEN_END = "open_end";
    static constexpr std::string_view EVENT_CLOSE_END = "close_end";

    enum class GateState { Open = 0, Close = 1, OpenLoop = 2, CLOSE_LOOP = 3 };
    enum class PortalType { Departure = 0, Arrival = 1 };

    PortalType portalType = PortalType::Departure;
    // Arrival handlers; the result of the last one says whether the arrival is handled.
    engine::Listeners<bool()> ArrivalPortalAction;

    void OpenGate() { ChangeState(GateState::Open); }
    void CloseGate() { ChangeState(GateState::Close); }
    void ChangeState(GateState state);

    GateState currentState() const { return m_CurrentState; }
    PortalType PortalState() const { return portalType; }
    engine::Vec3 BottomPosition() const;
    bool isClear() const { return m_IsClear; }

    void ReadFields(const engine::TemplateFields& fields) override;
    void Start() override;
    void Update() override;

private:
    GateState m_CurrentState = GateState::CLOSE_LOOP;
    engine::Weak<engine::Transform> Bottom;
    bool m_IsClear = false;
    engine::Weak<engine::GameObject> m_hero;  // found once, then followed
};
