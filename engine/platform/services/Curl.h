#pragma once

// The plain functions, not the type-checking macros, so that their addresses can be taken.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <string>

namespace engine {

// libcurl, opened the first time a request is made rather than when the program starts: a run
// that asks the network nothing (most runs, and every run without a server) never loads it
// and the two dozen libraries it brings, which costs the start a few milliseconds and the
// process some megabytes.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_cleanup) multi_cleanup;

    // The library, opened and initialised once; null, with the reason in `problem`, when it
    // cannot be.
    static const Curl* Open(std::string& problem);
};

}  // namespace engine
