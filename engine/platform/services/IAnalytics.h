#pragma once

#include <string_view>

namespace engine {

// The analytics service: named events, bare names without parameters. Called on the main thread.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(std::string_view name) = 0;
};

}  // namespace engine
