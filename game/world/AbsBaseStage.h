#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/TileLayerRenderer.h"
#include "game/world/Gate.h"

#include <string_view>

// The behaviour on a room's root: as soon as it is added it finds the room's tile layers, counts
// its monsters and finds its two gates. Each room type has its own subclass.
class AbsBaseStage : public engine::Component {
public:
    int RoomID = 0;
    engine::Weak<engine::TileLayerRenderer> Layer_OutGround;
    engine::Weak<engine::TileLayerRenderer> Layer_Near;
    int MonsterCount = 0;

    virtual bool Do_Initialized() = 0;
    virtual void Do_Release() = 0;

    Gate* DepartureGate() const { return m_DepartureGate.get(); }
    Gate* ArrivalGate() const { return m_ArrivalGate.get(); }
    // The arrival gate's handlers; only rooms with both gates are ever handed out.
    engine::Listeners<bool()>& ArrivalPortalAction() { return m_ArrivalGate->ArrivalPortalAction; }

    // Finds the room's parts, then runs Do_Initialized and returns its result.
    bool Initialized();

    void Awake() override { Initialized(); }
    void OnDestroy() override { Do_Release(); }

protected:
    // What every room type does on initialisation: its log line, then the room is put at the
    // world origin wherever its layout was authored.
    bool EnterAtOrigin(std::string_view logLine);

private:
    engine::Weak<Gate> m_DepartureGate;
    engine::Weak<Gate> m_ArrivalGate;
};
