#pragma once

#include "engine/core/Component.h"
#include "engine/platform/services/HttpsGet.h"

#include <memory>
#include <string>

// On the core object "@InternetTime": asks the game's server for the current time once, when
// the object starts. The time is only logged (energy and resets keep the device's clock).
class InternetTimerManager final : public engine::Component {
public:
    std::string time;  // the date the server gave ("2026-12-26"), once it answered

    void Start() override;

private:
    void OnAnswer(const engine::HttpsGet::Response& response);

    std::unique_ptr<engine::HttpsGet> m_request;
};
