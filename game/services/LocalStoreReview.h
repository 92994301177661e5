#pragma once

#include "engine/platform/services/IStoreReview.h"

#include <nlohmann/json.hpp>

// The review service of a desktop build: the request answers at the next frame, and the launch
// asks the player in a small dialog of our own. Its settings (Settings/Review.json) hold the
// dialog's texts and, for a tester, the error code each step fails with ("requestError",
// "launchError"; empty: none).
class LocalStoreReview final : public engine::IStoreReview {
public:
    explicit LocalStoreReview(nlohmann::ordered_json settings) : m_settings(std::move(settings)) {}
    void RequestReviewFlow(Done done) override;
    void LaunchReviewFlow(Done done) override;

private:
    std::string Setting(const char* key) const;

    nlohmann::ordered_json m_settings;
};
