#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace engine {

class MainThreadDispatcher;

// One HTTPS GET on a worker thread. Only https addresses are fetched, the server's certificate
// is always checked, redirects are not followed, and the whole exchange is bounded by a
// timeout. The answer is handed to the main thread through the dispatcher.
class HttpsGet {
public:
    struct Request {
        std::string url;
        std::chrono::milliseconds timeout{5000};
        std::filesystem::path certificateAuthorities;  // a PEM file of trusted authorities; empty: the system's
    };
    struct Response {
        bool completed = false;  // the server answered with a status below 400; otherwise `error` says why
        long status = 0;
        std::string body;
        std::string error;
    };

    // Starts the request at once; `done` runs on the main thread once it ends, unless this
    // request was destroyed before.
    HttpsGet(Request request, MainThreadDispatcher& dispatcher, std::function<void(const Response&)> done);
    // Stops a transfer still running and waits for the worker.
    ~HttpsGet();
    HttpsGet(const HttpsGet&) = delete;
    HttpsGet& operator=(const HttpsGet&) = delete;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
};

}  // namespace engine
