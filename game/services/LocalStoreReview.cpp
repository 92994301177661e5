/*
 * Plays both steps of a store review on the desktop, passing Done an error text that is empty on
 * success.
 */
#include "game/services/LocalStoreReview.h"

#include "engine/platform/MainThreadDispatcher.h"
#include "game/services/PlatformDialog.h"

// A missing or non-string entry reads as empty, which both steps take as no error.
std::string LocalStoreReview::Setting(const char* key) const {
    const auto found = m_settings.find(key);
    return found != m_settings.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Success is posted too, so Done does not run inside the call.
void LocalStoreReview::RequestReviewFlow(Done done) {
    engine::MainThreadDispatcher::Get().Post([done = std::move(done), error = Setting("requestError")] { done(error); });
}

void LocalStoreReview::LaunchReviewFlow(Done done) {
    // A configured error replaces the dialog: the player is not asked.
    if (std::string error = Setting("launchError"); !error.empty()) {
        engine::MainThreadDispatcher::Get().Post([done = std::move(done), error] { done(error); });
        return;
    }
    // The store shows its own rating card; whatever the player answers, the flow went well.
    PlatformDialog::Ask({Setting("title"), Setting("text"), Setting("accept"), Setting("decline"), true},
                        [done = std::move(done)](bool) { done({}); });
}
