/*
 * Checks that UI_ENUM gives an enum's member names as an array in declaration order, found through
 * a value of the enum.
 */
#include "game/ui/UIEnum.h"

#include <gtest/gtest.h>

namespace {

struct Screen {
    UI_ENUM(Buttons, PlayButton, HomeButton,
            SettingButton);
    UI_ENUM(Single, OnlyOne);
};
using Buttons = Screen::Buttons;
using Single = Screen::Single;

TEST(UIEnum, NamesFollowTheMembersInOrder) {
    constexpr auto names = EnumNames(Buttons{});
    // Checked while compiling, so the names must be constant expressions.
    static_assert(names.size() == 3);
    EXPECT_EQ(names[static_cast<int>(Buttons::PlayButton)], "PlayButton");
    EXPECT_EQ(names[static_cast<int>(Buttons::HomeButton)], "HomeButton");
    EXPECT_EQ(names[static_cast<int>(Buttons::SettingButton)], "SettingButton");  // across a line break
    EXPECT_EQ(EnumNames(Single{}).size(), 1u);
    EXPECT_EQ(EnumNames(Single{})[0], "OnlyOne");
}

}  // namespace
