#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The widget lists of a screen are enumerations whose member names are the names of the
// widgets in the screen's template. UI_ENUM declares such an enumeration, inside the screen's
// class, together with the names of its members, written once so that they cannot drift apart:
//
//     class UI_LobbyScene : public UI_Scene {
//         UI_ENUM(Buttons, PlayButton, HomeButton);
//     };
//     EnumNames(UI_LobbyScene::Buttons{})  ->  {"PlayButton", "HomeButton"}
//
// Members are numbered 0, 1, 2, ... in the order written (no explicit values).
namespace uienum {

constexpr std::size_t CountNames(std::string_view list) {
    std::size_t count = list.empty() ? 0 : 1;
    for (char c : list) count += c == ',';
    return count;
}

constexpr bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

template <std::size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view list) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        while (!name.empty() && IsSpace(name.front())) name.remove_prefix(1);
        while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
        names[i] = name;
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return names;
}

}  // namespace uienum

#define UI_ENUM(Name, ...)                                                         \
    enum class Name { __VA_ARGS__ };                                               \
    friend constexpr auto EnumNames(Name) {                                        \
        return uienum::SplitNames<uienum::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
    }
