#pragma once

#include "engine/core/Component.h"

// A place for developers to look at the offers and the end of a run over the first room: the
// revive offer, then the healing merchant, then the result popup with a tile of every kind of
// treasure, each for kFramesEach frames, so that each can be seen or captured
// (`--scene OffersShowcase --frames N --screenshot FILE`).
class OffersShowcase final : public engine::Component {
public:
    static constexpr int kFirstFrame = 90;   // once the hero is under way
    static constexpr int kFramesEach = 180;

    void Update() override;

private:
    void Show(int popup);

    int m_frames = 0;
    int m_shown = -1;
};
