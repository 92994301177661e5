#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "game/progress/RealTime.h"

#include <string_view>

// A reset once a day for the screen it sits on (the shop's allowance of gold adverts): when
// the screen starts, and 24 hours or more have passed since the last reset ("LastResetTime" in
// the preferences, counted from that reset, not from midnight), OnResetData runs.
//
// Subscribe in the screen's Init (before this starts): a reset that falls due while nobody
// listens waits for the first listener rather than being spent unseen.
class DailyReset final : public engine::Component {
public:
    static constexpr std::string_view LastResetTimeKey = "LastResetTime";

    RealTime::Ticks lastResetTime = 0;
    engine::Listeners<> OnResetData;

    void Start() override { CheckAndReset(); }
    // Runs the reset when a day has passed since the last one and someone listens.
    void CheckAndReset();
    void ResetData();

private:
    void StoreLastResetTime() const;
};
