/*
 * Supplies the current time as a tick count that starts at 0001-01-01, and converts such counts to
 * and from two text forms: the plain number, and a UTC date and time in whole seconds. Now reads
 * the system clock unless a ScopedClock has put a fixed time in the one optional they share.
 */
#include "game/progress/RealTime.h"

#include <charconv>
#include <cstdio>

namespace RealTime {

namespace {

// 0001-01-01 to 1970-01-01 in ticks.
constexpr Ticks kUnixEpoch = 621'355'968'000'000'000;

std::optional<Ticks>& SetClock() {
    static std::optional<Ticks> now;
    return now;
}

}  // namespace

Ticks Now() {
    if (const auto& set = SetClock()) return *set;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpoch + std::chrono::duration_cast<std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>>(sinceEpoch).count();
}

// Whole seconds, cut toward zero, and negative when `to` is the earlier.
std::int64_t SecondsBetween(Ticks from, Ticks to) { return (to - from) / kTicksPerSecond; }

std::string ToText(Ticks ticks) { return std::to_string(ticks); }

std::optional<Ticks> FromText(std::string_view text) {
    Ticks value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses a number followed by anything else, such as "12x".
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string ToDateTimeText(Ticks ticks) {
    using namespace std::chrono;
    const sys_seconds moment{seconds{(ticks - kUnixEpoch) / kTicksPerSecond}};
    // Rounding down, not toward zero, keeps the time of day from going negative before 1970: one
    // second earlier gives 1969-12-31 and 23:59:59.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<Ticks> FromDateTimeText(std::string_view text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    const std::string copy(text);
    // %n is not counted among the 6 and is reached only after the Z; comparing it with the length
    // refuses trailing text.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
        used != static_cast<int>(copy.size()))
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    const sys_seconds moment = sys_days{date} + hours{h} + minutes{mi} + seconds{s};
    return kUnixEpoch + moment.time_since_epoch().count() * kTicksPerSecond;
}

ScopedClock::ScopedClock(Ticks now) { SetClock() = now; }
// Empties the shared time instead of restoring an earlier one, so scopes must not be nested.
ScopedClock::~ScopedClock() { SetClock().reset(); }
void ScopedClock::Advance(std::chrono::seconds seconds) { *SetClock() += seconds.count() * kTicksPerSecond; }
void ScopedClock::Set(Ticks now) { SetClock() = now; }

}  // namespace RealTime
