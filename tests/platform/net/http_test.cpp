/*
 * Drives HttpClient against a real httplib server on loopback, whose routes cover plain, binary,
 * redirected, slow, missing and oversized replies. The server starts once for the HttpTest suite
 * and runs on its own thread, while each test gets a fresh client with a 4096 byte limit. A
 * request begins with get(), moves forward when poll() is called, and is read once done() is true,
 * so most tests go through pollUntilDone. Later tests give the client scripted answers instead,
 * and the last one checks that libcurl stays unloaded until a real download is asked for.
 */
#include "platform/net/http.hpp"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// The client under test and the oversized routes share this limit, so /big, at 4097 bytes, exceeds
// it by exactly one.
constexpr std::size_t kLimit = 4096;
// Counts the one-byte chunks of /slow. It is also the offset at which that route ends, since each
// chunk moves the offset by one.
constexpr int kSlowChunks = 5;

// Holds 0 to 255 once each, so a body cut at a zero byte or changed by text handling no longer
// compares equal.
std::string allByteValues() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  return bytes;
}

// One loopback server for the whole suite, on a free port.
class HttpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("no_proxy", "127.0.0.1", 1);  // a proxy from the environment must not take loopback traffic
    server = new httplib::Server;
    server->Get("/text", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello, rail run", "text/plain");
    });
    server->Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(allByteValues(), "application/octet-stream");
    });
    server->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such file", "text/plain");
    });
    server->Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
    server->Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // The first byte goes out at once. Offsets 1 to 4 each wait 30 ms before their byte, and
    // offset 5 waits once more before ending, so the reply takes at least 150 ms.
    server->Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
        if (offset > 0) std::this_thread::sleep_for(30ms);
        if (offset == kSlowChunks) {
          sink.done();
        } else {
          sink.write("x", 1);
        }
        return true;
      });
    });
    // A reply set this way carries its length in the headers, so the client can learn that it is
    // too big before reading the body.
    server->Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kLimit + 1, 'b'), "text/plain");
    });
    // Chunked replies announce no length, so the limit has to be enforced while data arrives. The
    // pieces are 1000 bytes and stop at the first offset of 12288 or more, which makes 13 pieces
    // if the client reads on.
    server->Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= 3 * kLimit) {
          sink.done();
        } else {
          const std::string piece(1000, 'c');
          sink.write(piece.data(), piece.size());
        }
        return true;
      });
    });
    // Binding comes before the thread starts, so the port is known here and url() can use it as
    // soon as the server is up.
    port = server->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = new std::thread([] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(1ms);
  }

  static void TearDownTestSuite() {
    // The order matters: stop() makes listen_after_bind() return, which lets join() finish, and
    // the server may be deleted only when its thread no longer uses it.
    server->stop();
    thread->join();
    delete thread;
    delete server;
  }

  static std::string url(const char* path) { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Polls like the frame loop would, until the request is done or a generous deadline passes.
  static int pollUntilDone(HttpClient& client, const HttpRequest& request) {
    // A transfer that hangs then fails the expectation below instead of blocking the whole run.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    int polls = 0;
    while (!request.done() && std::chrono::steady_clock::now() < deadline) {
      client.poll();
      ++polls;
      // Skipped once the request is done, so a finished request costs no extra wait. One that was
      // already done on entry returns 0 polls.
      if (!request.done()) std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(request.done()) << request.url();
    return polls;
  }

  // GoogleTest builds a new fixture object for each test, so scripted answers and requests do not
  // carry over, while the static server below does.
  HttpClient client{kLimit};
  static inline httplib::Server* server = nullptr;
  static inline std::thread* thread = nullptr;
  static inline int port = 0;
};

// All three requests are started before the first poll, so they overlap. Polling for one also
// moves the others, and inFlight() counts a request from get() until it is done.
TEST_F(HttpTest, GetsTextAndBinaryBodies) {
  auto text = client.get(url("/text"));
  auto bytes = client.get(url("/bytes"));
  auto moved = client.get(url("/moved"));
  EXPECT_EQ(client.inFlight(), 3u);
  for (const auto& r : {text, bytes, moved}) pollUntilDone(client, *r);
  EXPECT_EQ(client.inFlight(), 0u);

  EXPECT_EQ(text->error(), "");
  EXPECT_EQ(text->status(), 200);
  EXPECT_EQ(text->text(), "hello, rail run");
  EXPECT_EQ(bytes->error(), "");
  const std::string expected = allByteValues();
  EXPECT_EQ(bytes->bytes(), std::vector<std::uint8_t>(expected.begin(), expected.end()));
  EXPECT_EQ(moved->error(), "") << "redirects are followed";
  EXPECT_EQ(moved->text(), "hello, rail run");
  // The request keeps the URL it was asked for, not the one the redirect led to.
  EXPECT_EQ(moved->url(), url("/moved"));
}

TEST_F(HttpTest, AStatusOf400OrMoreIsAnErrorThatKeepsTheBody) {
  auto r = client.get(url("/missing"));
  pollUntilDone(client, *r);
  EXPECT_EQ(r->error(), "HTTP 404");
  EXPECT_EQ(r->status(), 404);
  EXPECT_EQ(r->text(), "no such file");
}

TEST_F(HttpTest, TransportFailuresReportTheTransportsMessage) {
  // Bound but not listening: connections to it are refused, and no other test can take the port.
  const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which asks the system to pick a free one; getsockname() then reads back
  // which it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string refused = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

  // Each message only has to contain a fragment, as the wording belongs to the transport. "onnect"
  // matches both "Connect" and "connect".
  const struct {
    std::string url;
    const char* mentions;
  } cases[] = {
      {refused, "onnect"},
      {url("/loop"), "redirect"},
      {"file:///etc/hostname", "file"},  // only the web is fetched
      {"no scheme at all", "URL"},
      {"", "URL"},
  };
  for (const auto& c : cases) {
    auto r = client.get(c.url);
    pollUntilDone(client, *r);
    EXPECT_NE(r->error(), "") << c.url;
    EXPECT_NE(r->error().find(c.mentions), std::string::npos) << c.url << ": " << r->error();
    EXPECT_EQ(r->error().find('\n'), std::string::npos) << r->error();
  }
  // Closed only after the loop, since the refused case relies on the port staying taken.
  close(socketFd);
}

TEST_F(HttpTest, ASlowResponseCompletesAcrossManyPolls) {
  auto r = client.get(url("/slow"));
  client.poll();
  EXPECT_FALSE(r->done()) << "a poll never waits for the network";
  // The added 1 is the explicit poll above. With 1 ms between polls and at least 150 ms of reply,
  // the count far exceeds 5 unless a poll blocks.
  const int polls = 1 + pollUntilDone(client, *r);
  EXPECT_GT(polls, kSlowChunks);
  EXPECT_EQ(r->error(), "");
  EXPECT_EQ(r->text(), std::string(kSlowChunks, 'x'));
}

TEST_F(HttpTest, ABodyOverTheLimitIsAnErrorNamingTheLimit) {
  for (const char* path : {"/big", "/big-chunked"}) {  // announced length, then unannounced
    auto r = client.get(url(path));
    pollUntilDone(client, *r);
    EXPECT_EQ(r->error(), "response body over the limit of 4096 bytes") << path;
    // The part received before the limit was hit is dropped, so a caller cannot mistake it for a
    // whole body.
    EXPECT_TRUE(r->bytes().empty()) << path;
  }
  // The same client must still work after a transfer was broken off.
  auto fits = client.get(url("/text"));
  pollUntilDone(client, *fits);
  EXPECT_EQ(fits->error(), "");
}

TEST_F(HttpTest, RequestsStillInFlightEndWithTheClient) {
  // Declared outside the block so that the shared request outlives its client. The client's
  // destructor has to finish it, or a holder would wait on done() forever.
  std::shared_ptr<HttpRequest> r;
  {
    HttpClient shortLived;
    r = shortLived.get(url("/slow"));
    shortLived.poll();
  }
  EXPECT_TRUE(r->done());
  EXPECT_EQ(r->error(), "request cancelled");
}

TEST_F(HttpTest, ScriptedUrlsAnswerAtTheNextPollAndOthersStillReachTheServer) {
  // Names under .invalid never resolve, so a script that was not matched would show up as a
  // transport error.
  const std::string served = "http://scripted.invalid/a.png";
  const std::string refused = "http://scripted.invalid/b.png";
  const std::string tooBig = "http://scripted.invalid/big";
  client.serve(served, {1, 2});
  client.serve(served, {1, 2, 3});  // the later script wins
  client.refuse(refused, "refused by the test");
  // Scripted bodies obey the same limit as downloaded ones.
  client.serve(tooBig, std::vector<std::uint8_t>(kLimit + 1, 7));
  auto a = client.get(served), b = client.get(refused), big = client.get(tooBig), real = client.get(url("/text"));
  EXPECT_FALSE(a->done()) << "answered like a transfer, not at once";
  EXPECT_EQ(client.inFlight(), 4u);
  client.poll();
  ASSERT_TRUE(a->done() && b->done() && big->done());
  EXPECT_EQ(a->error(), "");
  EXPECT_EQ(a->status(), 200);
  EXPECT_EQ(a->bytes(), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(b->error(), "refused by the test");
  EXPECT_EQ(big->error(), "response body over the limit of 4096 bytes");
  EXPECT_TRUE(big->bytes().empty());
  pollUntilDone(client, *real);
  EXPECT_EQ(real->text(), "hello, rail run") << "a URL without a script is downloaded";
}

TEST_F(HttpTest, RefusingUnscriptedUrlsKeepsEveryRequestOffTheNetwork) {
  // Both URLs exist on the server with different bodies, so a request that slipped through would
  // be noticed: /text would succeed and /bytes would give 256 bytes instead of one.
  client.refuseUnscripted("not served");
  client.serve(url("/bytes"), {9});
  auto unscripted = client.get(url("/text")), scripted = client.get(url("/bytes"));
  client.poll();
  ASSERT_TRUE(unscripted->done() && scripted->done());
  EXPECT_EQ(unscripted->error(), "not served");
  EXPECT_EQ(scripted->bytes(), std::vector<std::uint8_t>{9});
  EXPECT_EQ(client.inFlight(), 0u);

  std::shared_ptr<HttpRequest> pending;
  {
    HttpClient shortLived;
    shortLived.serve("http://scripted.invalid/", {1});
    pending = shortLived.get("http://scripted.invalid/");
  }
  EXPECT_EQ(pending->error(), "request cancelled") << "an answer not yet given ends with its client";
}

// ctest runs each case in a process of its own, where nothing has downloaded yet.
TEST(HttpClientStart, ClientsThatMeetOnlyScriptedUrlsNeverLoadLibcurl) {
  // RTLD_NOLOAD only asks whether the library is already in the process and does not load it, so
  // the check does not cause what it looks for.
  const auto loaded = [] { return dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
  if (loaded()) GTEST_SKIP() << "an earlier case of this process downloaded";
  {
    HttpClient client;
    client.serve("http://scripted.invalid/a", {1});
    client.refuseUnscripted("not served");
    auto a = client.get("http://scripted.invalid/a"), b = client.get("http://scripted.invalid/b");
    client.poll();
    EXPECT_TRUE(a->done() && b->done());
  }
  EXPECT_FALSE(loaded()) << "the program's start pays for libcurl and the libraries under it";
  HttpClient client;
  // No poll follows, so get() itself must have opened the library. Nothing needs to answer on that
  // port, as the request is dropped with its client.
  auto real = client.get("http://127.0.0.1:1/");
  EXPECT_TRUE(loaded()) << "a download off the script opens it";
  EXPECT_FALSE(real->done());
}

}  // namespace
}  // namespace engine
