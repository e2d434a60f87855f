#pragma once
// libcurl, opened at the first download that reaches the network: a program that only
// meets scripted URLs (the simulator, most tests) never loads it or the thirty libraries
// under it, which were most of its start-up.

#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_strerror) multiStrerror;
  decltype(&curl_multi_cleanup) multiCleanup;
};

// The process's libcurl, opened and initialised once; nullptr with a one-line reason in
// *error when it cannot be (the answer is kept: it is not tried again).
const CurlLibrary* curlLibrary(std::string* error);

}  // namespace engine
