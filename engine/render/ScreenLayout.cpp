/*
 * Fits the reference picture into a window by the smaller of the two ratios: 1440 x 1280 gives
 * min(2, 1) = 1 and an offset of (360, 0).
 */
#include "engine/render/ScreenLayout.h"

#include <algorithm>

namespace engine {

ScreenLayout::ScreenLayout(int screenWidth, int screenHeight) : m_screenWidth(screenWidth), m_screenHeight(screenHeight) {
    const auto width = static_cast<float>(screenWidth);
    const auto height = static_cast<float>(screenHeight);
    const float scale = std::min(width / kReferenceWidth, height / kReferenceHeight);
    m_toScreen.scale = {scale, scale};
    m_toScreen.offset = {(width - kReferenceWidth * scale) / 2, (height - kReferenceHeight * scale) / 2};
}

}  // namespace engine
