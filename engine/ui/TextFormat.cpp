/*
 * Expands composite strings and writes single values in a small set of number formats.
 * FormatComposite scans the string and hands each valid placeholder's format to
 * FormatArg::AppendTo, which picks a branch, gets the value's digits as text and lets AppendNumber
 * add padding, separators and sign. Formats that no branch accepts fall through to plain writing.
 * Nothing is kept between calls.
 */
#include "engine/ui/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// The digits of a number split at its decimal point, without sign.
struct Digits {
    std::string whole;
    std::string fraction;
};

// The largest 64-bit value has 20 digits, so the buffer has room to spare.
std::string WholeDigits(unsigned long long value) {
    char buffer[24];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

// |value| to `decimals` places, half away from zero: the digit after the last kept one
// decides, read from a rendering many places longer.
Digits RoundedDigits(double value, int decimals) {
    // The largest double has 309 digits before the point; with the point and 40 + 20 places that
    // makes 370. Raising the limit of 40 in Precision or ZeroPattern means enlarging this buffer.
    char buffer[400];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, decimals + 20).ptr;
    std::string text(buffer, end);
    const std::size_t point = text.find('.');
    const bool up = text[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    text.erase(point + 1 + static_cast<std::size_t>(decimals));
    text.erase(point, 1);
    // The carry runs over the digits with the point already removed: 9.96 to one place is cut to
    // "99", becomes "00" and then "100".
    if (up) {
        std::size_t i = text.size();
        while (i > 0 && text[i - 1] == '9') text[--i] = '0';
        if (i == 0)
            text.insert(text.begin(), '1');
        else
            ++text[i - 1];
    }
    // Counted from the end, so a digit gained by the carry goes to the whole part: "100" with one
    // decimal splits into "10" and "0".
    const std::size_t wholeLength = text.size() - static_cast<std::size_t>(decimals);
    return {text.substr(0, wholeLength), text.substr(wholeLength)};
}

void AppendNumber(std::string& out, bool negative, Digits digits, std::size_t minWhole, bool grouped) {
    if (digits.whole.size() < minWhole) digits.whole.insert(0, minWhole - digits.whole.size(), '0');
    // The sign is judged on the rounded digits, so -0.04 to one place is written "0.0", not
    // "-0.0".
    const bool zero = std::all_of(digits.whole.begin(), digits.whole.end(), [](char c) { return c == '0'; }) &&
                      std::all_of(digits.fraction.begin(), digits.fraction.end(), [](char c) { return c == '0'; });
    if (negative && !zero) out += '-';
    for (std::size_t i = 0; i < digits.whole.size(); ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three: in 1234 that is the 2, with three left.
        if (grouped && i > 0 && (digits.whole.size() - i) % 3 == 0) out += ',';
        out += digits.whole[i];
    }
    if (!digits.fraction.empty()) out.append(".").append(digits.fraction);
}

// The n of "D2" or "N1": none for a bare letter, nothing when the rest is not a number.
std::optional<int> Precision(std::string_view format, int fallback) {
    if (format.size() == 1) return fallback;
    // The number must use up the rest of the format, so "N1x" is refused. Callers have already
    // matched the first letter, so the format is not empty here.
    int value = 0;
    const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), value);
    if (error != std::errc{} || end != format.data() + format.size() || value < 0 || value > 40) return std::nullopt;
    return value;
}

// "00" or "0.00": the counts of zeros before and after the point.
std::optional<std::pair<std::size_t, int>> ZeroPattern(std::string_view format) {
    const std::size_t point = format.find('.');
    const std::string_view whole = format.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : format.substr(point + 1);
    auto zeros = [](std::string_view s) { return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; }); };
    // An empty format fails on the empty whole part, which is how it reaches plain writing. "0."
    // passes, with no decimals.
    if (whole.empty() || !zeros(whole) || !zeros(fraction) || fraction.size() > 40) return std::nullopt;
    return std::pair{whole.size(), static_cast<int>(fraction.size())};
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    if (m_kind == Kind::String) {
        out.append(m_string);
        return;
    }
    const bool whole = m_kind == Kind::Whole;
    const bool negative = whole ? m_whole < 0 : std::signbit(m_real);
    // Negated as unsigned because the magnitude of the smallest long long does not fit a long
    // long; unsigned arithmetic wraps to the right value.
    const unsigned long long magnitude =
        whole ? (negative ? 0ull - static_cast<unsigned long long>(m_whole) : static_cast<unsigned long long>(m_whole))
              : 0;
    // Whole numbers never pass through double, so large ones keep all their digits; their decimals
    // are just zeros.
    auto digits = [&](int decimals) {
        return whole ? Digits{WholeDigits(magnitude), std::string(static_cast<std::size_t>(decimals), '0')}
                     : RoundedDigits(m_real, decimals);
    };
    // Clearing this bit lets "d2" work like "D2". A '0' turns into a character that is neither
    // letter, so zero patterns reach the last branch.
    const char kind = format.empty() ? '\0' : static_cast<char>(format.front() & ~0x20);  // upper case
    // D is for whole numbers only: a real number given "D2" fails ZeroPattern as well and is
    // written plainly.
    if (whole && kind == 'D') {
        if (const auto n = Precision(format, 0))
            return AppendNumber(out, negative, digits(0), static_cast<std::size_t>(*n), false);
    } else if (kind == 'N') {
        if (const auto n = Precision(format, 2)) return AppendNumber(out, negative, digits(*n), 1, true);
    } else if (const auto zeros = ZeroPattern(format)) {
        return AppendNumber(out, negative, digits(zeros->second), zeros->first, false);
    }
    if (whole) {
        AppendNumber(out, negative, {WholeDigits(magnitude), {}}, 1, false);
        return;
    }
    char buffer[64];
    // A float is converted as a float, since 0.1f widened to double would read
    // 0.10000000149011612.
    const auto end = m_kind == Kind::Single
                         ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(m_real)).ptr
                         : std::to_chars(buffer, buffer + sizeof buffer, m_real).ptr;
    out.append(buffer, end);
}

std::string FormatComposite(std::string_view composite, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(composite.size() + 8);
    for (std::size_t i = 0; i < composite.size();) {
        const char c = composite[i];
        // Doubled braces are taken before placeholders are looked for, so "{{0}}" comes out as
        // "{0}" and is not replaced.
        if ((c == '{' || c == '}') && i + 1 < composite.size() && composite[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        const std::size_t close = c == '{' ? composite.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += c;
            ++i;
            continue;
        }
        const std::string_view inside = composite.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view index = inside.substr(0, colon);
        // Being unsigned, the index cannot take a minus sign, and "{0 }" is kept as written
        // because the space is left over.
        std::size_t n = 0;
        const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), n);
        if (index.empty() || error != std::errc{} || end != index.data() + index.size() || n >= args.size())
            out.append(composite.substr(i, close - i + 1));
        else
            args[n].AppendTo(out, colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1));
        // Scanning goes on after the placeholder, so braces inside an argument's text are not
        // expanded.
        i = close + 1;
    }
    return out;
}

}  // namespace engine
