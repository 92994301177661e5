#include "engine/platform/services/Curl.h"

#include <dlfcn.h>

#include <optional>

namespace engine {

namespace {

struct Opened {
    std::optional<Curl> curl;
    std::string problem;
};

Opened OpenLibrary() {
    Opened opened;
    // The library of this system's libcurl 4 by its fixed name: nothing from outside chooses it.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        opened.problem = std::string("libcurl cannot be loaded: ") + (why ? why : "unknown reason");
        return opened;
    }
    Curl curl{};
    bool found = true;
    const auto bind = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        if (!function) {
            found = false;
            opened.problem = std::string("libcurl has no ") + name;
        }
    };
    bind(curl.global_init, "curl_global_init");
    bind(curl.easy_init, "curl_easy_init");
    bind(curl.easy_setopt, "curl_easy_setopt");
    bind(curl.easy_getinfo, "curl_easy_getinfo");
    bind(curl.easy_strerror, "curl_easy_strerror");
    bind(curl.easy_cleanup, "curl_easy_cleanup");
    bind(curl.multi_init, "curl_multi_init");
    bind(curl.multi_add_handle, "curl_multi_add_handle");
    bind(curl.multi_perform, "curl_multi_perform");
    bind(curl.multi_poll, "curl_multi_poll");
    bind(curl.multi_info_read, "curl_multi_info_read");
    bind(curl.multi_remove_handle, "curl_multi_remove_handle");
    bind(curl.multi_wakeup, "curl_multi_wakeup");
    bind(curl.multi_cleanup, "curl_multi_cleanup");
    if (!found) return opened;  // the library stays loaded: unloading it is not worth the risk
    if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        opened.problem = "libcurl cannot be initialised";
        return opened;
    }
    opened.curl = curl;
    return opened;
}

}  // namespace

const Curl* Curl::Open(std::string& problem) {
    static const Opened opened = OpenLibrary();  // once, whichever thread asks first
    problem = opened.problem;
    return opened.curl ? &*opened.curl : nullptr;
}

}  // namespace engine
