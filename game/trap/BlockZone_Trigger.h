#pragma once

#include "game/trap/BlockZone.h"

// A zone the hero sets off by walking into it: the barrier shows and the roots turn over.
class BlockZone_Trigger final : public BlockZone::IBlockZone {
public:
    void Init(BlockZone& blockZone) override;
    void Interact() override;
    void Upate() override {}

private:
    BlockZone* m_BlockZone = nullptr;
};
