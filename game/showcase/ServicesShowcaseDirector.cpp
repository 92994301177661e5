/*
 * Turns three button messages into calls on the review, analytics and vibration services, and sets
 * a caption after each. The review caption says only that the request was made; its outcome goes
 * to the log.
 */
#include "game/showcase/ServicesShowcaseDirector.h"

#include "engine/content/TemplateFields.h"
#include "engine/platform/services/Vibration.h"
#include "game/core/UtilsEx.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/StoreReview.h"

void ServicesShowcaseDirector::ReadFields(const engine::TemplateFields& fields) {
    BaseScene::ReadFields(fields);
    fields.Read("_caption", _caption);
}

void ServicesShowcaseDirector::Caption(const std::string& text) {
    if (_caption) _caption->text = text;
}

void ServicesShowcaseDirector::OnClickMessage(std::string_view message) {
    if (message == "OnClickReview") {
        // Open refuses while the preference is set, and the previous press has set it, so it is
        // cleared first.
        StoreReview::SetIsAlreadyReview(false);
        StoreReview::Open();
        Caption("Store review: asked");
    } else if (message == "OnClickEvent") {
        AnalyticsManager::Instance()->LogEvent_Funnel1_MainView();
        Caption("Analytics: \"Funnel1_MainView\" sent");
    } else if (message == "OnClickVibrate") {
        // The second question is asked only when the buzz failed, to tell a disabled setting from
        // a missing pad.
        Caption(UtilsEx::Vibrate(300)                 ? "Vibration: the pad rumbles"
                : engine::Vibration::HasVibrator() ? "Vibration: off in the settings"
                                                     : "Vibration: no pad that can rumble");
    }
}
