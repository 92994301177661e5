/*
 * Shows the local provider's consent question and its adverts, and remembers the open one so that
 * the destructor can remove it. ShowAdvert hands the length and the callback to an AdvertPanel,
 * which counts down by itself and reports on Close whether time was left. Consent goes through
 * PlatformDialog, which calls the answer itself.
 */
#include "game/services/LocalAdsPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/services/PlatformDialog.h"

#include <cmath>
#include <string>

void AdvertPanel::Start() {
    // Without this label the countdown still runs; it is only not drawn.
    if (engine::Transform* label = gameObject().transform.Find("Card/Countdown"))
        m_countdown = label->gameObject().GetComponent<engine::Text>();
    ShowCountdown();
}

void AdvertPanel::Update() {
    if (seconds <= 0) return;
    // Unscaled time, so the game's time scale does not stretch the advert. Clamping at 0 gives one
    // last redraw, and after it Update returns at once.
    seconds = std::max(0.0, seconds - engine::Time::unscaledDeltaTime());
    ShowCountdown();
}

void AdvertPanel::ShowCountdown() {
    if (!m_countdown) return;
    // Rounded up, so 4.2 shows "5" and 0.3 still shows "1"; the tick appears only at 0.
    m_countdown->text = seconds > 0 ? std::to_string(static_cast<int>(std::ceil(seconds))) : "✓";
}

void AdvertPanel::OnClickMessage(std::string_view message) {
    if (message != "Close") return;
    // The callback is taken out before it runs, so a second Close message reports nothing.
    if (const auto report = std::exchange(closed, {})) report(seconds > 0);
    gameObject().world().Destroy(gameObject());
}

LocalAdsPanels::~LocalAdsPanels() {
    // A consent dialog removed here still answers, with false, from its OnDestroy.
    if (m_open) m_open->world().Destroy(*m_open);
}

namespace {

engine::GameObject* Open(std::string_view path) {
    engine::GameObject* panel = Managers::Resource().Instantiate(path);
    if (panel) panel->world().DontDestroyOnLoad(*panel);
    return panel;
}

}  // namespace

void LocalAdsPanels::AskConsent(std::function<void(bool granted)> answer) {
    const PlatformDialog::Question question{
        .title = "Adverts and your privacy",
        .text = "Gatebound shows adverts that pay\nfor revives, heals, energy and gold.\n\nMay they be chosen using\ndata about this device?",
        .accept = "Agree",
        .decline = "No, thanks",
    };
    // Null means that no dialog is open and the answer comes through the dispatcher, so there is
    // nothing to remember.
    if (PlatformDialog* dialog = PlatformDialog::Ask(question, std::move(answer))) {
        m_open = &dialog->gameObject();
        m_open->world().DontDestroyOnLoad(*m_open);  // a scene change is no answer
    }
}

void LocalAdsPanels::ShowAdvert(engine::AdFormat format, double seconds, std::function<void(bool early)> closed) {
    engine::GameObject* advert =
        Open(format == engine::AdFormat::Rewarded ? "UI/Platform/RewardedAdvert" : "UI/Platform/InterstitialAdvert");
    AdvertPanel* panel = advert ? advert->GetComponent<AdvertPanel>() : nullptr;
    // With no panel to show, the advert counts as closed early, and the callback runs inside this
    // call.
    if (!panel) return closed(true);
    panel->seconds = seconds;
    panel->closed = std::move(closed);
    m_open = advert;
}
