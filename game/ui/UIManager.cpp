/*
 * Builds screens from template paths and keeps the popup stack in step with the drawing orders.
 * The back of the stack is the top, and the closing calls drop entries whose popup has already
 * gone before they look at it. SetCanvas hands out the orders, and GiveBackOrders works the next
 * one out again from the popups still open.
 */
#include "game/ui/UIManager.h"

#include "engine/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"

#include <algorithm>

namespace {
constexpr std::string_view kRootName = "@UI_Root";
}

engine::GameObject& UIManager::Root() {
    engine::World& world = engine::Engine::Current().world();
    if (engine::GameObject* root = world.Find(kRootName)) return *root;
    return world.CreateObject(std::string(kRootName));
}

engine::GameObject* UIManager::Instantiate(const std::string& path, engine::Transform* parent) {
    return Managers::Resource().Instantiate(path, parent);
}

std::string UIManager::TemplatePath(std::string_view folder, std::string_view name, const std::type_info& kind) {
    std::string path(folder);
    path += name.empty() ? KindName(kind) : std::string(name);
    return path;
}

std::string UIManager::KindName(const std::type_info& kind) {
    std::string name = TypeName(kind);
    // Cuts through the last "::": in "a::b::Shop" it stands at 4, so six characters go and "Shop"
    // is left.
    if (const auto scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

int UIManager::PopupStackCount() {
    DropClosed();
    return static_cast<int>(_popupStack.size());
}

void UIManager::DropClosed() {
    if (std::erase_if(_popupStack, [](const OpenPopup& open) { return !open.popup; }) > 0) GiveBackOrders();
}

// Popups without an order yet are skipped. With 20 and 22 open the next is 23; with none open it
// is 20 again.
void UIManager::GiveBackOrders() {
    _order = kFirstPopupOrder;
    for (const OpenPopup& open : _popupStack)
        if (open.order) _order = std::max(_order, *open.order + 1);
}

void UIManager::ClosePopupUI(UI_Popup* popup) {
    DropClosed();
    if (_popupStack.empty()) return;
    if (_popupStack.back().popup.get() != popup) {
        Log::Show("Close Popup Failed!", Log::ColorType::Red);
        return;
    }
    ClosePopupUI();
}

void UIManager::ClosePopupUI() {
    DropClosed();
    if (_popupStack.empty()) return;
    UI_Popup* top = _popupStack.back().popup.get();
    _popupStack.pop_back();
    engine::Engine::Current().world().Destroy(top->gameObject());
    GiveBackOrders();
}

void UIManager::RemovePopupUI(UI_Popup* popup) {
    DropClosed();
    // With the dead entries gone, a null popup matches nothing and returns here before it is
    // dereferenced.
    if (std::erase_if(_popupStack, [popup](const OpenPopup& open) { return open.popup.get() == popup; }) == 0) return;
    engine::Engine::Current().world().Destroy(popup->gameObject());
    GiveBackOrders();
}

void UIManager::CloseAllPopupUI() {
    while (PopupStackCount() > 0) ClosePopupUI();
}

void UIManager::Clear() {
    CloseAllPopupUI();
    _sceneUI = nullptr;
}

void UIManager::SetCanvas(engine::GameObject& go, bool sort) {
    engine::Canvas& canvas = UtilsEx::GetOrAddComponent<engine::Canvas>(go);
    if (!sort) {
        canvas.sortingOrder = 0;
        return;
    }
    canvas.sortingOrder = _order;
    // The order is remembered only for a popup already on the stack, since GiveBackOrders counts
    // nothing else.
    for (OpenPopup& open : _popupStack)
        if (open.popup && &open.popup->gameObject() == &go) open.order = _order;
    _order += 1;
}
