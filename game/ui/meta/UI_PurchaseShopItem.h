#pragma once

#include "game/data/GSSO_GameData.h"
#include "game/ui/UI_Base.h"

class UI_PurchaseShop;

// One offer of the shop, a tile placed in the shop's template and filled by the shop: its
// icon, what it gives ("x" and the count) and, for real money, its price.
class UI_PurchaseShopItem final : public UI_Base {
public:
    UI_ENUM(Buttons, ProductButton);
    UI_ENUM(Images, ProducIcon);
    UI_ENUM(Texts, GetCountText, PriceText);

    void SetData(const GSSO_GameData::Product& product, UI_PurchaseShop& shop, int productIndex);
    bool Init() override;
    void Refresh();
    void OnClickProductButton();

    const GSSO_GameData::Product& Product() const { return m_Product; }
    int ProductIndex() const { return m_ProductIndex; }

private:
    GSSO_GameData::Product m_Product;
    int m_ProductIndex = 0;  // 1-based among the filled tiles
    UI_PurchaseShop* m_UI_PurchaseShop = nullptr;  // the shop that owns the tile
};
