/*
 * Runs a review request as a coroutine on an object of its own. Open checks and sets the
 * preference, makes the object when none is alive and starts Flow. Flow takes the service through
 * two steps, request then launch, and waits for each on a shared Step that the service's callback
 * fills in.
 */
#include "game/services/StoreReview.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ServiceSettings.h"
#include "game/core/Log.h"
#include "game/services/LocalStoreReview.h"

#include <string>

namespace {
constexpr const char* kPreference = "StoreReview";

// One step of the service as the flow waits for it, over frames.
struct Step {
    bool done = false;
    std::string error;  // the error code's name; empty: none
};

// The callback holds its own share of the step, so an answer arriving after the flow has ended
// still writes to live memory.
engine::IStoreReview::Done AnswerInto(const std::shared_ptr<Step>& step) {
    return [step](const std::string& error) {
        // Stored before done is set, so whoever sees done also finds the error.
        step->error = error;
        step->done = true;
    };
}
}  // namespace

// An installation without the preference reads 0, which counts as not yet asked.
bool StoreReview::IsAlreadyReview() { return engine::Preferences::Get().GetInt(kPreference, 0) == 1; }

void StoreReview::SetIsAlreadyReview(bool value) {
    if (IsAlreadyReview() == value) return;
    engine::Preferences& preferences = engine::Preferences::Get();
    preferences.SetInt(kPreference, value ? 1 : 0);
    preferences.Save();
}

void StoreReview::Open() {
    if (IsAlreadyReview()) {
        Log::Show("이미 리뷰 평점 요청을 한 적이 있습니다.", Log::ColorType::Green);
        return;
    }
    SetIsAlreadyReview(true);
    // The reference is weak and reads as empty once Flow has destroyed its object, so a later
    // request builds a new one.
    if (!s_instance) {
        engine::GameObject& object = engine::Engine::Current().world().CreateObject("StoreReview");
        s_instance = &object.AddComponent<StoreReview>();
    }
    s_instance->StartCoroutine(s_instance->Flow());
}

engine::Coroutine StoreReview::Flow() {
    // Held for the whole flow: the step's answer may come after this object is gone.
    const std::shared_ptr<engine::IStoreReview> service =
        s_service ? s_service : std::make_shared<LocalStoreReview>(engine::ServiceSettings::Get().Of("Review"));
    const auto request = std::make_shared<Step>();
    service->RequestReviewFlow(AnswerInto(request));
    // Named, not temporaries: g++ 12 frees a temporary awaitable's lambda twice.
    const engine::WaitUntil requested{[request] { return request->done; }};
    co_await requested;
    if (!request->error.empty()) {
        Log::Show("requestFlowOperation" + request->error, Log::ColorType::Red);
    } else {
        // A fresh step: the first one is already done and would end this wait at once.
        const auto launch = std::make_shared<Step>();
        service->LaunchReviewFlow(AnswerInto(launch));
        const engine::WaitUntil launched{[launch] { return launch->done; }};
        co_await launched;
        if (!launch->error.empty())
            Log::Show("launchFlowOperation: " + launch->error, Log::ColorType::Red);
        else
            Log::Show("Open Review Popup", Log::ColorType::Green);
    }
    // Both error paths arrive here too, so a failed request also removes its object.
    gameObject().world().Destroy(gameObject());
}
