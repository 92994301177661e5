#pragma once

#include <string_view>

// Interface sound clips, played on the UI channel.
struct SoundName {
    static constexpr std::string_view SOUND_BUTTON_CLICK_BASIC = "버튼터치사운드";
    static constexpr std::string_view SOUND_HERO_UPGRADE = "영웅업그레이드버튼";
    static constexpr std::string_view SOUND_BUY_PRODUCT = "아이템구매시효과음";
    static constexpr std::string_view SOUND_SHOW_RESULT = "결과창 팝업 효과음";
};
