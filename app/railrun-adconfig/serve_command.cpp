/*
 * Serves a folder's files over HTTP from a listener thread while the calling thread waits for an
 * interrupt. Each GET goes to answer, which has fileInside turn the URL path into a file and then
 * logs the outcome. The start-up order matters: signals are blocked before any thread exists, the
 * port is bound before the listener runs, and the address is printed only once the server is
 * running.
 */
#include <httplib.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/railrun-adconfig/tool.hpp"
#include "platform/core/bounded_read.hpp"

namespace adconfig_tool {
namespace {

namespace fs = std::filesystem;

// The regular file that urlPath names inside root, or nothing: no "." or ".." steps,
// no backslashes or NULs, and nothing that resolves (through links) outside root.
std::optional<fs::path> fileInside(const fs::path& root, const std::string& urlPath) {
  if (urlPath.find('\\') != std::string::npos || urlPath.find('\0') != std::string::npos) return std::nullopt;
  fs::path relative;
  std::istringstream steps(urlPath);
  for (std::string step; std::getline(steps, step, '/');) {
    // Skips the empty step before the leading slash and those between doubled ones, so "/a//b"
    // names the same file as "/a/b".
    if (step.empty()) continue;
    if (step == "." || step == "..") return std::nullopt;
    relative /= step;
  }
  if (relative.empty()) return std::nullopt;
  std::error_code error;
  // Resolves links and fails when the path does not exist, so the comparison below sees the file's
  // real place.
  const fs::path resolved = fs::canonical(root / relative, error);
  if (error || !fs::is_regular_file(resolved, error)) return std::nullopt;
  // Compares whole path elements, not characters: with root /srv/ads, the file /srv/ads-old/x
  // stops at the last element and is refused. This needs root in canonical form too, which serve
  // provides.
  const auto [rootEnd, _] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  if (rootEnd != root.end()) return std::nullopt;
  return resolved;
}

void answer(const fs::path& root, const httplib::Request& request, httplib::Response& response) {
  response.status = 404;
  if (const std::optional<fs::path> file = fileInside(root, request.path)) {
    std::string error;
    if (auto body = engine::readFileBounded(*file, kInputLimit, error)) {
      response.status = 200;
      response.set_content(std::move(*body), "text/plain");
    } else {
      // The file exists but could not be read within kInputLimit, which is told apart from a 404.
      response.status = 500;
      std::cerr << *file << ' ' << error << '\n';
    }
  }
  std::cerr << request.method << ' ' << request.path << ' ' << response.status << '\n';
}

}  // namespace

int serve(const std::string& folder, int port) {
  std::error_code error;
  const fs::path root = fs::canonical(folder, error);
  if (error || !fs::is_directory(root)) return fail(folder + " is not a folder");

  // Interrupts are taken by sigwait below, never by a handler in a server thread.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Threads inherit this mask, so it must be set before the server starts any.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  httplib::Server server;
  server.Get(R"(/.*)", [&](const httplib::Request& request, httplib::Response& response) { answer(root, request, response); });
  // Holds the port really in use, which differs from the argument when that is 0; a negative value
  // means binding failed.
  const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound < 0) return fail("cannot listen on 127.0.0.1:" + std::to_string(port));

  std::atomic<bool> listenerEnded = false;
  std::thread listener([&] {
    server.listen_after_bind();
    // Reached when listening ends for whatever reason, so the wait below cannot spin for ever
    // after a failed start.
    listenerEnded = true;
  });
  while (!server.is_running() && !listenerEnded) std::this_thread::yield();  // a stop() before this is lost
  if (listenerEnded) {
    // A thread must be joined before it is destroyed, or the program terminates.
    listener.join();
    return fail("the server on 127.0.0.1:" + std::to_string(bound) + " did not start");
  }
  // endl flushes, so a program reading this through a pipe learns the port at once.
  std::cout << "serving " << root.string() << " on http://127.0.0.1:" << bound << "/" << std::endl;
  int signal = 0;
  sigwait(&stopSignals, &signal);
  // Makes listen_after_bind return, which lets the join below finish.
  server.stop();
  listener.join();
  return 0;
}

}  // namespace adconfig_tool
