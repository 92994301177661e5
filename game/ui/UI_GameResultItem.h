#pragma once

#include "game/core/EnumTypes.h"
#include "game/ui/UI_Base.h"

// One tile of the result popup: a kind of treasure gathered in the run and how much of it.
class UI_GameResultItem final : public UI_Base {
public:
    UI_ENUM(Objects, Effect);
    UI_ENUM(Images, Frame, ItemIcon);
    UI_ENUM(Texts, ItemCountText);

    EnumTypes::TreasureType m_TreasureType = EnumTypes::TreasureType::Gold;
    int m_ItemCount = 0;

    void SetData(EnumTypes::TreasureType treasure, int count);
    bool Init() override;
    // The frame and icon of the kind, and the count.
    void Refresh();
    // The tile's shine as it appears.
    void ShowEffect();
};
