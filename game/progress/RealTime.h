#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The device's clock for the energy recharge and the daily reset: moments as ticks of 100 ns
// since 0001-01-01, counted in UTC so that a change of time zone or summer time neither gives
// nor takes an hour of recharge. Tests set the clock; the game reads the system's.
namespace RealTime {

using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 10'000'000;

Ticks Now();
// Whole seconds from `from` to `to` (truncated towards zero).
std::int64_t SecondsBetween(Ticks from, Ticks to);

// The decimal text of a moment, and back; nothing for text that is not a whole number.
std::string ToText(Ticks ticks);
std::optional<Ticks> FromText(std::string_view text);

// A moment as one fixed, locale-independent date-time text ("2026-12-26T02:35:00Z"), and back;
// nothing for text that is not in that form.
std::string ToDateTimeText(Ticks ticks);
std::optional<Ticks> FromDateTimeText(std::string_view text);

// While one lives, Now() answers its time instead of the system's (for tests).
class ScopedClock {
public:
    explicit ScopedClock(Ticks now);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

    void Advance(std::chrono::seconds seconds);
    void Set(Ticks now);
};

}  // namespace RealTime
