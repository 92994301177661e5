/*
 * Copies one offer into a shop tile, draws its price, count and icon, and hands the offer back to
 * the shop when the tile is tapped. SetData stores the data first, then binds the widgets through
 * Init and draws through Refresh.
 */
#include "game/ui/meta/UI_PurchaseShopItem.h"

#include "engine/Engine.h"
#include "engine/render/Sprites.h"
#include "game/ui/meta/UI_PurchaseShop.h"

void UI_PurchaseShopItem::SetData(const GSSO_GameData::Product& product, UI_PurchaseShop& shop, int productIndex) {
    m_Product = product;
    m_UI_PurchaseShop = &shop;
    m_ProductIndex = productIndex;
    // The result is not looked at: a false from an Init that declines to run again must not keep
    // the new offer from being drawn.
    Init();
    Refresh();
}

bool UI_PurchaseShopItem::Init() {
    if (!UI_Base::Init()) return false;
    BindButton<Buttons>(false);
    BindImage<Images>(true);
    BindText<Texts>(true);
    if (engine::Button* button = GetButton(Buttons::ProductButton))
        BindEvent(button->gameObject(), *this, [this] { OnClickProductButton(); });
    return true;
}

void UI_PurchaseShopItem::Refresh() {
    // A real-money price in dollars, a gem price as the count of gems beside the template's gem.
    if (engine::Text* price = GetText(Texts::PriceText)) {
        if (m_Product.PaymentType == EnumTypes::ECurrencyType::Money) price->text = "$" + m_Product.Price;
        if (m_Product.PaymentType == EnumTypes::ECurrencyType::Gem) price->text = m_Product.Price;
    }
    if (engine::Text* count = GetText(Texts::GetCountText)) count->text = "x" + std::to_string(m_Product.GetCount);
    // An offer without an icon path keeps the sprite the template came with.
    if (engine::Image* icon = GetImage(Images::ProducIcon); icon && !m_Product.Icon.empty())
        icon->sprite = engine::Engine::Current().sprites().Load(m_Product.Icon);
}

void UI_PurchaseShopItem::OnClickProductButton() {
    if (m_UI_PurchaseShop) m_UI_PurchaseShop->OpenBuyPopup(m_Product);
}
