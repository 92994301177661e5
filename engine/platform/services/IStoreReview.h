#pragma once

#include <functional>
#include <string>

namespace engine {

// The store's in-app review service, in its two steps: ask for a review flow, then launch it.
// Each step answers once, on the main thread, with the name of its error code (empty: none).
// Whether the player rated is never told.
class IStoreReview {
public:
    using Done = std::function<void(const std::string& error)>;
    virtual ~IStoreReview() = default;
    virtual void RequestReviewFlow(Done done) = 0;
    virtual void LaunchReviewFlow(Done done) = 0;
};

}  // namespace engine
