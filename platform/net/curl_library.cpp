/*
 * Loads libcurl with dlopen at the first call of curlLibrary and hands out a table of its
 * functions. open resolves each entry with bind, runs libcurl's global initialisation and leaves
 * either a filled table or an error text. The result sits in a function-local static, so success
 * and failure are both final for the process.
 */
#include "platform/net/curl_library.hpp"

#include <dlfcn.h>

#include <optional>

namespace engine {
namespace {

constexpr const char* kSoname = "libcurl.so.4";

struct Opened {
  std::optional<CurlLibrary> library;
  std::string error;
};

// F is taken from the variable being filled, so the symbol is cast to the signature declared in
// curl.h. A missing curl_multi_init gives the error "libcurl.so.4 has no curl_multi_init".
template <class F>
bool bind(void* handle, const char* name, F& out, std::string& error) {
  void* symbol = dlsym(handle, name);
  if (!symbol) {
    error = std::string(kSoname) + " has no " + name;
    return false;
  }
  out = reinterpret_cast<F>(symbol);
  return true;
}

Opened open() {
  Opened o;
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    o.error = std::string("cannot load ") + kSoname + ": " + (why ? why : "unknown reason");
    return o;
  }
  CurlLibrary c{};
  decltype(&curl_global_init) globalInit = nullptr;
  const bool bound = bind(handle, "curl_global_init", globalInit, o.error) &&
                     bind(handle, "curl_easy_init", c.easyInit, o.error) &&
                     bind(handle, "curl_easy_setopt", c.easySetopt, o.error) &&
                     bind(handle, "curl_easy_getinfo", c.easyGetinfo, o.error) &&
                     bind(handle, "curl_easy_strerror", c.easyStrerror, o.error) &&
                     bind(handle, "curl_easy_cleanup", c.easyCleanup, o.error) &&
                     bind(handle, "curl_multi_init", c.multiInit, o.error) &&
                     bind(handle, "curl_multi_add_handle", c.multiAddHandle, o.error) &&
                     bind(handle, "curl_multi_remove_handle", c.multiRemoveHandle, o.error) &&
                     bind(handle, "curl_multi_perform", c.multiPerform, o.error) &&
                     bind(handle, "curl_multi_info_read", c.multiInfoRead, o.error) &&
                     bind(handle, "curl_multi_strerror", c.multiStrerror, o.error) &&
                     bind(handle, "curl_multi_cleanup", c.multiCleanup, o.error);
  if (!bound) return o;
  // Must succeed before the table is stored, so no caller can make a handle in an uninitialised
  // libcurl.
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    o.error = "libcurl did not initialise";
    return o;
  }
  o.library = c;
  return o;
}

}  // namespace

const CurlLibrary* curlLibrary(std::string* error) {
  static const Opened opened = open();
  // The stored reason is copied out on each failing call, not just the first.
  if (!opened.library && error) *error = opened.error;
  return opened.library ? &*opened.library : nullptr;
}

}  // namespace engine
