#pragma once

#include "game/trap/BlockZone.h"

// A zone that turns its roots over by itself, once, on the first frame its monster group has
// no monster left; the hero cannot set it off.
class BlockZone_Condition final : public BlockZone::IBlockZone {
public:
    void Init(BlockZone& blockZone) override;
    void Interact() override;
    void Upate() override;

private:
    BlockZone* m_BlockZone = nullptr;
    bool m_IsSuccess = false;
};
