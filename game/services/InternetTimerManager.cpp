/*
 * Asks the server for its date once at start and keeps the date part of the answer. Start gives up
 * with a log line when no server is configured or the internet is out of reach; otherwise it
 * creates the request that calls OnAnswer. OnAnswer goes through the possible failures in order
 * and sets the time only when all of them are ruled out, so the field stays empty after a failure.
 */
#include "game/services/InternetTimerManager.h"

#include "engine/Engine.h"
#include "game/core/Log.h"
#include "game/services/NetworkManager.h"

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

// The server function's name, appended to serverPath as the last part of the address.
constexpr std::string_view function = "getCurrentTime";

// The date part of a date-time written "YYYY-MM-DD", optionally followed by 'T' or ' ' and
// the time of day ("2026-12-26T01:10:09Z"), as "YYYY-MM-DD".
std::optional<std::string> DatePart(const nlohmann::json& data) {
    if (!data.is_string()) return std::nullopt;
    const std::string& text = data.get_ref<const std::string&>();
    int year = 0, month = 0, day = 0, consumed = 0;
    // The %n stores the characters read and is not counted in the result, hence 3. Requiring 10 of
    // them demands padded fields: "2026-1-05" also scans as three numbers but stops at 9 and is
    // refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &consumed) != 3 || consumed != 10)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // The scan accepts any numbers, so ok() turns away dates such as 2026-02-30. Text after the
    // tenth character must begin with 'T' or a space, so "2026-12-265" fails.
    if (!date.ok() || (text.size() > 10 && text[10] != 'T' && text[10] != ' ')) return std::nullopt;
    return text.substr(0, 10);
}

}  // namespace

void InternetTimerManager::Start() {
    const NetworkManager::Settings settings = NetworkManager::Read();
    if (settings.serverPath.empty()) {
        Log::Show("서버 시간 : 서버 주소가 없어 요청하지 않음", Log::ColorType::Yellow);
        return;
    }
    if (!NetworkManager::InternetReachable()) {
        Log::Show("서버 시간 : 인터넷 끊어짐, 요청하지 않음", Log::ColorType::Yellow);
        return;
    }
    engine::HttpsGet::Request request{settings.serverPath + "/" + std::string(function), settings.timeout,
                                      settings.certificateAuthorities};
    // The component owns the request, whose callback holds a plain pointer to the component.
    m_request = std::make_unique<engine::HttpsGet>(std::move(request), engine::Engine::Current().dispatcher(),
                                                   [this](const engine::HttpsGet::Response& response) { OnAnswer(response); });
}

// Each name declared in the chain stays visible in the branches after it, so the test for an empty
// answer must come before those that read it. An answer without data leaves a null there, which
// ends in the last branch.
void InternetTimerManager::OnAnswer(const engine::HttpsGet::Response& response) {
    engine::Logger& log = engine::Engine::Current().logger();
    if (!response.completed) {
        log.Write(response.error);
    } else if (const std::optional<NetworkManager::DefaultRes> answer = NetworkManager::Parse(response.body); !answer) {
        Log::Show("서버 시간 : 응답을 읽을 수 없음", Log::ColorType::Red);
    } else if (answer->statusCode != static_cast<int>(NetworkManager::StatusCode::OK)) {
        Log::Show("서버 시간 : " + std::to_string(answer->statusCode) + " " + answer->responseMessage, Log::ColorType::Red);
    } else if (const std::optional<std::string> date = DatePart(answer->data)) {
        time = *date;
        log.Write("받아온 시간 : " + time);
    } else {
        Log::Show("서버 시간 : 날짜를 읽을 수 없음", Log::ColorType::Red);
    }
    // Released whatever the outcome; the component asks only once.
    m_request.reset();
}
