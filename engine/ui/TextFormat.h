#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// One value for a text format: a whole number, a real number (float or double) or a string.
class FormatArg {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArg(T value) : m_kind(Kind::Whole), m_whole(static_cast<long long>(value)) {}
    FormatArg(float value) : m_kind(Kind::Single), m_real(value) {}
    FormatArg(double value) : m_kind(Kind::Double), m_real(value) {}
    FormatArg(std::string_view value) : m_kind(Kind::String), m_string(value) {}
    FormatArg(const char* value) : FormatArg(std::string_view(value)) {}
    FormatArg(const std::string& value) : FormatArg(std::string_view(value)) {}

    // The value written with a format (see Format); an unknown format writes it plainly.
    void AppendTo(std::string& out, std::string_view format) const;

private:
    enum class Kind { Whole, Single, Double, String };
    Kind m_kind;
    long long m_whole = 0;
    double m_real = 0;
    std::string_view m_string;
};

// Composite formatting as the game's texts are written: "{0}", "{1}" ... are replaced by the
// arguments, each optionally with a format after a colon:
//   (none)  whole numbers as they are, real numbers as short as they read back ("2.5");
//   Dn      a whole number with at least n digits: "{0:D2}" of 7 is "07";
//   Nn      a number with thousands separators and n decimals (2 without n): "{0:N1}" of
//           1234.56 is "1,234.6";
//   0...    at least as many integer digits as zeros, with ".0..." as many decimals:
//           "{0:00}" of 7 is "07", "{0:0.0}" of 2.25 is "2.3".
// Rounding is half away from zero; "{{" and "}}" are braces. A placeholder that is malformed
// or names a missing argument stays in the text as written, so the mistake shows.
std::string FormatComposite(std::string_view composite, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view composite, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatComposite(composite, list);
}

// One value with one format: FormatValue(remaining, "N1").
inline std::string FormatValue(const FormatArg& value, std::string_view format) {
    std::string out;
    value.AppendTo(out, format);
    return out;
}

}  // namespace engine
