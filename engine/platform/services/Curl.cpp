/*
 * Fills a table of libcurl's functions at run time and initialises the library before anyone gets
 * the table. OpenOnce keeps the first outcome, so a failure is final for the run too.
 */
#include "engine/platform/services/Curl.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {

std::optional<Curl> OpenLibrary(std::string& problem) {
    SharedLibrary library("libcurl.so.4", problem);
    Curl curl{};
    // The chain stops at the first function not found, so the problem names that one.
    const bool found =
        library.Bind(curl.global_init, "curl_global_init") && library.Bind(curl.easy_init, "curl_easy_init") &&
        library.Bind(curl.easy_setopt, "curl_easy_setopt") && library.Bind(curl.easy_getinfo, "curl_easy_getinfo") &&
        library.Bind(curl.easy_strerror, "curl_easy_strerror") && library.Bind(curl.easy_cleanup, "curl_easy_cleanup") &&
        library.Bind(curl.multi_init, "curl_multi_init") && library.Bind(curl.multi_add_handle, "curl_multi_add_handle") &&
        library.Bind(curl.multi_perform, "curl_multi_perform") && library.Bind(curl.multi_poll, "curl_multi_poll") &&
        library.Bind(curl.multi_info_read, "curl_multi_info_read") &&
        library.Bind(curl.multi_remove_handle, "curl_multi_remove_handle") &&
        library.Bind(curl.multi_wakeup, "curl_multi_wakeup") && library.Bind(curl.multi_cleanup, "curl_multi_cleanup");
    if (!found) return std::nullopt;
    if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        problem = "libcurl cannot be initialised";
        return std::nullopt;
    }
    // The pointers stay good after `library` goes out of scope, since SharedLibrary does not close
    // what it opened.
    return curl;
}

}  // namespace

const Curl* Curl::Open(std::string& problem) { return OpenOnce<Curl, OpenLibrary>(problem); }

}  // namespace engine
