#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Weak.h"
#include "engine/platform/services/IStoreReview.h"

#include <memory>

// Asks the store's review service to show its rating card, at most once per installation: the
// preference "StoreReview" = 1 marks a request made, stored before the request so that a failed
// one is not repeated. The request runs over frames on an object of its own, removed when it
// ends.
class StoreReview final : public engine::Component {
public:
    static void Open();

    // Mirrors the preference "StoreReview" (kept in memory by the preferences).
    static bool IsAlreadyReview();
    static void SetIsAlreadyReview(bool value);

    // The service the requests go to: this one while set (tests), else the local one.
    static void SetService(std::shared_ptr<engine::IStoreReview> service) { s_service = std::move(service); }

private:
    engine::Coroutine Flow();

    static inline std::shared_ptr<engine::IStoreReview> s_service;
    static inline engine::Weak<StoreReview> s_instance;
};
