#include "engine/platform/services/HttpsGet.h"

#include "engine/platform/MainThreadDispatcher.h"

#include <curl/curl.h>

#include <atomic>

namespace engine {

namespace {

constexpr std::size_t maxBodyBytes = 64 * 1024;  // far more than any answer of ours; a larger one is refused

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
    std::string& text = *static_cast<std::string*>(body);
    const std::size_t bytes = size * count;
    if (text.size() + bytes > maxBodyBytes) return 0;  // makes the transfer fail
    text.append(data, bytes);
    return bytes;
}

}  // namespace

struct HttpsGet::Shared {
    std::atomic<bool> cancelled = false;
    CURLM* multi = nullptr;
    std::function<void(const Response&)> done;
};

HttpsGet::HttpsGet(Request request, MainThreadDispatcher& dispatcher, std::function<void(const Response&)> done)
    : m_shared(std::make_shared<Shared>()) {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);  // once, on the main thread
    (void)initialised;
    m_shared->multi = curl_multi_init();
    m_shared->done = std::move(done);
    m_worker = std::thread([shared = m_shared, request = std::move(request), &dispatcher] {
        Response response;
        char error[CURL_ERROR_SIZE] = {};
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!request.certificateAuthorities.empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, request.certificateAuthorities.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
        curl_multi_add_handle(shared->multi, easy);

        int running = 1;
        while (running && !shared->cancelled) {
            curl_multi_perform(shared->multi, &running);
            if (running) curl_multi_poll(shared->multi, nullptr, 0, 1000, nullptr);
        }
        int queued = 0;
        CURLcode result = CURLE_ABORTED_BY_CALLBACK;
        while (CURLMsg* message = curl_multi_info_read(shared->multi, &queued))
            if (message->msg == CURLMSG_DONE) result = message->data.result;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.completed = result == CURLE_OK;
        if (!response.completed) response.error = error[0] ? error : curl_easy_strerror(result);
        curl_multi_remove_handle(shared->multi, easy);
        curl_easy_cleanup(easy);

        if (shared->cancelled) return;
        dispatcher.Post([shared, response = std::move(response)] {
            if (!shared->cancelled) shared->done(response);
        });
    });
}

HttpsGet::~HttpsGet() {
    m_shared->cancelled = true;
    curl_multi_wakeup(m_shared->multi);
    m_worker.join();
    curl_multi_cleanup(m_shared->multi);
    m_shared->multi = nullptr;
}

}  // namespace engine
