#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/core/TypeName.h"
#include "game/core/UtilsEx.h"
#include "game/ui/UI_Popup.h"
#include "game/ui/UI_Scene.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

// Opens the screens from their templates ("Prefabs/UI/Scene/<name>", "Prefabs/UI/Popup/<name>",
// "Prefabs/UI/SubItem/<name>", the name being the screen's class by default) under the scene's
// "@UI_Root", and keeps the stack of open popups. The scene screen draws at order 0, popups
// at 20, 21, ... in the order they initialise.
//
// A popup destroyed other than through the manager (with its scene, say) counts as closed and
// leaves the stack. The next order is always one above the highest an open popup holds, so a
// popup that goes before its first frame gives back nothing, and no two open popups share one.
class UIManager {
public:
    static constexpr int kFirstPopupOrder = 20;

    UI_Scene* SceneUI() const { return _sceneUI.get(); }
    void SetSceneUI(UI_Scene* scene) { _sceneUI = scene; }
    int PopupStackCount();
    int nextOrder() const { return _order; }

    // The scene's "@UI_Root", made when missing.
    engine::GameObject& Root();

    template <class T>
    T* ShowSceneUI(std::string_view name = {}) {
        T* screen = Open<T>("UI/Scene/", name, nullptr);
        if (screen) _sceneUI = screen;
        return screen;
    }
    template <class T>
    T* ShowPopupUI(std::string_view name = {}, engine::Transform* parent = nullptr) {
        T* popup = Open<T>("UI/Popup/", name, parent);
        if (popup) _popupStack.push_back({popup});
        return popup;
    }
    template <class T>
    T* MakeSubItem(engine::Transform* parent = nullptr, std::string_view name = {}) {
        return Open<T>("UI/SubItem/", name, parent ? parent : &Root().transform);
    }
    // The most recent open popup of exactly this kind.
    template <class T>
    T* FindPopup() {
        DropClosed();
        for (auto it = _popupStack.rbegin(); it != _popupStack.rend(); ++it)
            if (typeid(*it->popup.get()) == typeid(T)) return static_cast<T*>(it->popup.get());
        return nullptr;
    }
    // The top popup when it is a T (or derives from T).
    template <class T>
    T* PeekPopupUI() {
        DropClosed();
        return _popupStack.empty() ? nullptr : dynamic_cast<T*>(_popupStack.back().popup.get());
    }
    UI_Popup* TopPopup() { return PeekPopupUI<UI_Popup>(); }

    // Closes `popup` when it is on top; otherwise logs "Close Popup Failed!".
    void ClosePopupUI(UI_Popup* popup);
    void ClosePopupUI();
    // Closes `popup` wherever it stands in the stack.
    void RemovePopupUI(UI_Popup* popup);
    void CloseAllPopupUI();
    void Clear();

    // Gives the screen a canvas: order 0, or the next popup order when `sort`.
    void SetCanvas(engine::GameObject& go, bool sort);

private:
    struct OpenPopup {
        engine::Weak<UI_Popup> popup;
        std::optional<int> order;  // taken when it first initialises
    };

    template <class T>
    T* Open(std::string_view folder, std::string_view name, engine::Transform* parent) {
        engine::GameObject* object = Instantiate(TemplatePath(folder, name, typeid(T)), parent ? parent : &Root().transform);
        return object ? &UtilsEx::GetOrAddComponent<T>(*object) : nullptr;
    }
    static engine::GameObject* Instantiate(const std::string& path, engine::Transform* parent);
    // "<folder><name>" under the templates, the name being the kind's when empty.
    static std::string TemplatePath(std::string_view folder, std::string_view name, const std::type_info& kind);
    // The class name without its namespaces: the name of the screen's template.
    static std::string KindName(const std::type_info& kind);
    void DropClosed();
    // One above the highest order an open popup holds.
    void GiveBackOrders();

    int _order = kFirstPopupOrder;
    std::vector<OpenPopup> _popupStack;
    engine::Weak<UI_Scene> _sceneUI;
};
