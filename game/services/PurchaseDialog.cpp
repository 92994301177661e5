/*
 * Shows a product with its price and reports whether the player buys it. Ask fills the template
 * and stores the callback; the buttons, the back key and destruction all lead to Close, which
 * answers only while a callback is stored.
 */
#include "game/services/PurchaseDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/ui/BackKey.h"

namespace {

constexpr std::string_view kTemplate = "UI/Platform/PurchaseDialog";

void SetText(engine::GameObject& dialog, std::string_view child, std::string text) {
    if (engine::Transform* found = dialog.transform.Find(child))
        if (auto* label = found->gameObject().GetComponent<engine::Text>()) label->text = std::move(text);
}

}  // namespace

void PurchaseDialog::Ask(const engine::Product& product, std::function<void(bool buy)> answer) {
    // Without Managers there is no way to load the template, which is treated like a missing one:
    // the answer is false, given inside this call.
    engine::GameObject* dialog = Managers::Instance() ? Managers::Resource().Instantiate(kTemplate) : nullptr;
    PurchaseDialog* self = dialog ? dialog->GetComponent<PurchaseDialog>() : nullptr;
    if (!self) {
        if (dialog) dialog->world().Destroy(*dialog);
        answer(false);
        return;
    }
    dialog->world().DontDestroyOnLoad(*dialog);
    // A product without a description is shown by its id.
    SetText(*dialog, "Panel/Product", product.description.empty() ? product.id : product.description);
    SetText(*dialog, "Panel/Price", product.price);
    self->m_answer = std::move(answer);
}

void PurchaseDialog::OnClickMessage(std::string_view message) {
    if (message == "OnClickBuyButton") Close(true);
    if (message == "OnClickCancelButton") Close(false);
}

void PurchaseDialog::Update() {
    if (BackKeyDown()) Close(false);
}

// Does nothing after a button was used, since Close has already emptied the callback.
void PurchaseDialog::OnDestroy() { Close(false); }

void PurchaseDialog::Close(bool buy) {
    if (!m_answer) return;
    const auto answer = std::move(m_answer);
    // A moved-from std::function may still hold something, so it is cleared explicitly; otherwise
    // the test above could let a second answer through.
    m_answer = nullptr;
    gameObject().world().Destroy(gameObject());
    answer(buy);
}
