/*
 * Runs one transfer on a worker thread with libcurl's multi interface, whose poll can be woken
 * from another thread. The worker gathers the response and posts the callback to the dispatcher,
 * which calls it on the main thread. The object and its worker share a cancel flag: the destructor
 * sets it, wakes the worker and joins it, and posted work checks it before calling back. The
 * dispatcher is held by reference and must outlive the request.
 */
#include "engine/platform/services/HttpsGet.h"

#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/services/Curl.h"

#include <atomic>

namespace engine {

namespace {

constexpr std::size_t maxBodyBytes = 64 * 1024;  // far more than any answer of ours; a larger one is refused

// Called by libcurl for each piece that arrives. With 65000 bytes held, 1000 more would make
// 66000, above 65536, so 0 is returned.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
    std::string& text = *static_cast<std::string*>(body);
    const std::size_t bytes = size * count;
    if (text.size() + bytes > maxBodyBytes) return 0;  // makes the transfer fail
    text.append(data, bytes);
    return bytes;
}

}  // namespace

// Owned jointly with the worker and the posted work, which may run after the HttpsGet is gone and
// must still be able to read `cancelled`.
struct HttpsGet::Shared {
    std::atomic<bool> cancelled = false;
    const Curl* curl = nullptr;
    CURLM* multi = nullptr;
    std::function<void(const Response&)> done;
};

HttpsGet::HttpsGet(Request request, MainThreadDispatcher& dispatcher, std::function<void(const Response&)> done)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->done = std::move(done);
    std::string problem;
    m_shared->curl = Curl::Open(problem);
    const Curl* curl = m_shared->curl;
    m_shared->multi = curl ? curl->multi_init() : nullptr;
    if (!m_shared->multi) {
        // No transfer can start: the answer says why, on the main thread, as any other would.
        Response failed;
        failed.error = curl ? "libcurl cannot start a transfer" : problem;
        dispatcher.Post([shared = m_shared, failed = std::move(failed)] {
            if (!shared->cancelled) shared->done(failed);
        });
        return;
    }
    m_worker = std::thread([shared = m_shared, curl, request = std::move(request), &dispatcher] {
        Response response;
        char error[CURL_ERROR_SIZE] = {};
        CURL* easy = curl->easy_init();
        curl->easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!request.certificateAuthorities.empty())
            curl->easy_setopt(easy, CURLOPT_CAINFO, request.certificateAuthorities.c_str());
        // Keeps libcurl from using signals for its timeouts, which is unfit for a program with
        // several threads.
        curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl->easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
        curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl->easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
        curl->multi_add_handle(shared->multi, easy);

        int running = 1;
        while (running && !shared->cancelled) {
            curl->multi_perform(shared->multi, &running);
            // Sleeps until there is traffic, a wakeup or a second has passed, then the loop looks
            // at the flag again.
            if (running) curl->multi_poll(shared->multi, nullptr, 0, 1000, nullptr);
        }
        int queued = 0;
        // Stands when the loop was left by cancelling, as no finished message is queued then.
        CURLcode result = CURLE_ABORTED_BY_CALLBACK;
        while (CURLMsg* message = curl->multi_info_read(shared->multi, &queued))
            if (message->msg == CURLMSG_DONE) result = message->data.result;
        curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.completed = result == CURLE_OK;
        // The buffer holds the more exact message, but libcurl may leave it empty.
        if (!response.completed) response.error = error[0] ? error : curl->easy_strerror(result);
        curl->multi_remove_handle(shared->multi, easy);
        curl->easy_cleanup(easy);

        if (shared->cancelled) return;
        dispatcher.Post([shared, response = std::move(response)] {
            // Asked again here, because the request may be destroyed between the post and the
            // frame that runs it.
            if (!shared->cancelled) shared->done(response);
        });
    });
}

HttpsGet::~HttpsGet() {
    // Set before the wakeup, so that the woken worker finds it and leaves its loop.
    m_shared->cancelled = true;
    if (!m_worker.joinable()) return;
    m_shared->curl->multi_wakeup(m_shared->multi);
    m_worker.join();
    // Only after the join, since the worker uses the handle to its end.
    m_shared->curl->multi_cleanup(m_shared->multi);
    m_shared->multi = nullptr;
}

}  // namespace engine
