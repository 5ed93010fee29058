/*
 * Drives the phone link over real HTTP and raw sockets on the loopback network, from the key check
 * up to the app's commands. The PhoneLink fixture opens a PhoneSession whose page and voice reader
 * are lambdas, so a test decides whether the page has room and reads back what reached it;
 * callbacks and test share the lists under one mutex and the flags as atomics. PhoneCommands goes
 * through phone_start, phone_stop and lock instead, and knows a closed link by requests that get
 * no answer. Raw connections cover what libcurl would not send, such as an unfinished head.
 */
#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "app/startup.h"
#include "base/process.h"
#include "phone/key_check.h"
#include "phone/phone_server.h"
#include "phone/phone_session.h"
#include "phone/qr_svg.h"
#include "test_support.h"

namespace ovl::phone {
namespace {

using namespace std::chrono_literals;

// The comparison is on raw text: %30 is not decoded to 0, K is not k, and a trailing = counts as
// part of the value. A second question mark ends the query, so k=KEY?k=other passes while
// x=1?k=KEY does not.
TEST(PhoneKey, TheFirstPieceNamedKDecidesOnTheQueryAsSent) {
  const std::string key = "0123456789abcdef01234567";
  const std::pair<std::string, bool> cases[] = {
      {"/?k=" + key, true},
      {"/?x=1&k=" + key, true},
      {"/?k=" + key + "&k=other", true},
      {"/?k=other&k=" + key, false},
      {"/?K=" + key, false},
      {"/?k", false},
      {"/?k=" + key + "=", false},
      {"/?k=%30123456789abcdef01234567", false},
      {"/?k=" + key + "?k=other", true},
      {"/?x=1?k=" + key, false},
      {"/", false},
      {"/?", false},
  };
  for (const auto& [target, passes] : cases) EXPECT_EQ(has_key(target, key), passes) << target;
  EXPECT_EQ(path_of("/text?k=1"), "/text");
  EXPECT_EQ(path_of("/"), "/");
}

// A WAV file of the page's shape: 44 bytes of header and `samples` samples.
std::string wav(size_t samples) {
  std::string bytes;
  // Writes the lowest byte first, as WAV requires: 16000 is 0x3E80, so four bytes come out as 80
  // 3E 00 00.
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  bytes += "RIFF";
  // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44: 28 samples give 36 + 56 =
  // 92 in a file of 100 bytes.
  put(static_cast<uint32_t>(36 + 2 * samples), 4);
  bytes += "WAVEfmt ";
  // Plain PCM, one channel, 16000 samples a second of 16 bits each; the 32000 bytes a second and
  // the 2 bytes a sample follow from these and must change with them.
  put(16, 4), put(1, 2), put(1, 2), put(16000, 4), put(32000, 4), put(2, 2), put(16, 2);
  bytes += "data";
  put(static_cast<uint32_t>(2 * samples), 4);
  bytes.append(2 * samples, '\0');
  return bytes;
}

// `answered` is false when the transfer failed, for instance because nothing listens on the port;
// `status` then stays 0 if no response line came. An HTTP refusal such as 403 still counts as
// answered.
struct Answer {
  long status = 0;
  std::string body;
  bool answered = false;
};

size_t collect(char* data, size_t size, size_t count, void* into) {
  static_cast<std::string*>(into)->append(data, size * count);
  // libcurl takes a return value smaller than what it handed over as a failure and ends the
  // transfer.
  return size * count;
}

// Makes one blocking request on a new handle, so no connection is carried over from an earlier
// call. With `body` null no body is sent, even for POST; an empty string sends a body of length 0.
Answer request(const std::string& url, const char* method = "GET",
               const std::string* body = nullptr) {
  Answer answer;
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
  // CUSTOMREQUEST changes only the word sent; without NOBODY libcurl would wait for a body that a
  // HEAD answer does not carry.
  if (std::string(method) == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  if (body) {
    // libcurl keeps this pointer without copying, so `body` must live until the transfer ends. The
    // size is given explicitly so that the length does not depend on a terminating zero.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
  answer.answered = curl_easy_perform(curl) == CURLE_OK;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
  curl_easy_cleanup(curl);
  return answer;
}

class PhoneLink : public ::testing::Test {
 protected:
  void SetUp() override {
    // The three callbacks stand in for the page: the first records an event, the second takes an
    // item or refuses it by returning false, and the third says whether there is room. Only the
    // second depends on `room` for what it stores.
    PageEvents page{[this](const std::string& event, const Json& payload) {
                      std::lock_guard lock(mutex);
                      (event == "phone-item" ? items : notices).push_back(payload);
                    },
                    [this](const std::string&, const Json& payload) {
                      std::lock_guard lock(mutex);
                      if (!room) return false;
                      items.push_back(payload);
                      return true;
                    },
                    [this] { return room.load(); }};
    auto opened = PhoneSession::open(
        "127.0.0.1", std::move(page),
        [](const std::string& recording) {
          // A recording of exactly 100 bytes plays the failing voice reader; other sizes give
          // fixed words. The recordings test builds a file of that size with wav(28).
          return recording.size() == 100 ? PhoneSession::Heard{"", 0, "The voice reader failed."}
                                         : PhoneSession::Heard{"charge 125", 2.36, ""};
        },
        [this](const std::string&) { idled = true; }, LinkTiming{.idle = 2s});
    ASSERT_TRUE(opened) << opened.error();
    session = std::move(*opened);
    base = "http://127.0.0.1:" + std::to_string(session->port());
  }
  std::string with_key(const std::string& path) { return base + path + "?k=" + session->token(); }
  // Waits up to about 2 s (200 rounds of 10 ms) for `count` items, since recordings become items
  // after their request was answered. On timeout it returns what is there, so callers must check
  // the size themselves. With 0 it returns at once.
  std::vector<Json> items_after(size_t count) {
    for (int i = 0; i < 200; ++i) {
      {
        // The lock is released before the sleep; held through it, it would keep the callbacks from
        // adding the very items awaited.
        std::lock_guard lock(mutex);
        if (items.size() >= count) return items;
      }
      std::this_thread::sleep_for(10ms);
    }
    std::lock_guard lock(mutex);
    return items;
  }

  std::unique_ptr<PhoneSession> session;
  std::string base;
  std::mutex mutex;
  std::vector<Json> items;
  std::vector<Json> notices;  // phone-full
  // Set to false by a test to play a page that has not yet taken its earlier items.
  std::atomic<bool> room = true;
  std::atomic<bool> idled = false;
};

TEST_F(PhoneLink, OnlyTheKeyGetsInAndEachRouteAnswersAsItShould) {
  const std::string expired =
      "This link has expired. On the computer, click Use My Phone again and scan the new code.";
  for (const char* method : {"GET", "POST", "HEAD"}) {
    auto refused = request(base + "/?k=wrong", method);
    EXPECT_EQ(refused.status, 403) << method;
  }
  EXPECT_EQ(request(base + "/").body, expired);
  auto page = request(with_key("/"));
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("Ovalune: Use My Phone"), std::string::npos);
  // The key alone is not enough: a known path with the wrong method gets the same 404 as an
  // unknown path.
  for (const auto& [method, path] :
       {std::pair{"HEAD", "/"}, {"POST", "/"}, {"GET", "/text"}, {"GET", "/x"}}) {
    const std::string none;
    auto answer = request(with_key(path), method, std::string(method) == "POST" ? &none : nullptr);
    EXPECT_EQ(answer.status, 404) << method << " " << path;
  }
}

// Sends a request's head alone and reads what comes back within `wait`.
std::string answer_to_head(uint16_t port, const std::string& head,
                           std::chrono::milliseconds wait = 5s) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string got;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::send(fd, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size())) {
    const auto until = std::chrono::steady_clock::now() + wait;
    char buffer[4096];
    // Stops once the head is complete and the text ends in "code.", the last word of the refusal,
    // so a server that leaves the connection open does not cost the full wait. A different answer
    // is read until the connection ends or time runs out.
    while (got.find("\r\n\r\n") == std::string::npos || !got.ends_with("code.")) {
      // Recomputed each round, so `wait` limits the whole answer and not each read.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          until - std::chrono::steady_clock::now());
      pollfd ready{fd, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      got.append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  return got;
}

TEST_F(PhoneLink, AWrongKeyIsRefusedBeforeAnyOfTheBodyIsRead) {
  // The largest body announced and none of it sent: only an answer made from
  // the head can come back.
  for (const char* path : {"/text", "/audio"}) {
    const std::string got =
        answer_to_head(session->port(), std::string("POST ") + path + "?k=" + std::string(24, '0') +
                                            " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                                            std::to_string(kMaxRecordingBytes) + "\r\n\r\n");
    EXPECT_EQ(got.rfind("HTTP/1.1 403", 0), 0u) << path << ": " << got;
    EXPECT_TRUE(got.ends_with(
        "This link has expired. On the computer, click Use My Phone again and scan the new code."))
        << got;
  }
  EXPECT_TRUE(items_after(0).empty());
}

// A connection from `from` (an address of the loopback network) that sends
// `text`; answers whether the server has closed it within `wait`.
class RawConnection {
 public:
  RawConnection(uint16_t port, const char* from = "127.0.0.1")
      : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Binding the client side to another 127.x.x.x address makes the server see a different peer,
    // which is how one machine plays many phones. The port stays 0, so the system picks a free
    // one.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from, &local.sin_addr);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawConnection() { ::close(fd_); }
  bool send(const std::string& text) {
    // MSG_NOSIGNAL turns a write to a closed connection into a failed send; otherwise SIGPIPE
    // would end the test program.
    return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
  }
  // Whether the server ended the connection within `wait` (anything it sent is read past).
  bool closed_within(std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    char buffer[4096];
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          until - std::chrono::steady_clock::now());
      pollfd ready{fd_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      // Zero is an orderly end and a negative value an error such as a reset; both count as
      // closed.
      if (::recv(fd_, buffer, sizeof buffer, 0) <= 0) return true;
    }
  }
  bool connected() const { return connected_; }

 private:
  int fd_;
  bool connected_ = false;
};

TEST_F(PhoneLink, ARequestLineWithoutTheKeyEndsItsConnectionThere) {
  // The rest of the head never comes: nothing is waited for.
  RawConnection wrong(session->port());
  ASSERT_TRUE(wrong.send("POST /text?k=" + std::string(24, '0') + " HTTP/1.1\r\n"));
  EXPECT_TRUE(wrong.closed_within(1s));
  // With the key, a head that comes slowly is waited for.
  RawConnection right(session->port());
  ASSERT_TRUE(right.send("GET /?k=" + session->token() + " HTTP/1.1\r\n"));
  // The 1500 ms stay under the fixture's idle limit of 2 s, so the link itself is not due to close
  // during the wait.
  EXPECT_FALSE(right.closed_within(1500ms));
}

// Uses its own session instead of the fixture, because it needs a head limit of 800 ms, short
// enough to be reached here.
TEST(PhoneLinkLimits, AHeadComesWholeInTimeAndNoAddressHoldsMoreThanItsShare) {
  auto opened = PhoneSession::open(
      "127.0.0.1",
      PageEvents{[](const std::string&, const Json&) {},
                 [](const std::string&, const Json&) { return true; }, [] { return true; }},
      [](const std::string&) { return PhoneSession::Heard{}; }, [](const std::string&) {},
      LinkTiming{.head = 800ms});
  ASSERT_TRUE(opened) << opened.error();
  const auto& session = *opened;
  const uint16_t port = session->port();
  const std::string page = "http://127.0.0.1:" + std::to_string(port) + "/?k=" + session->token();

  // A line of the head every 200 ms keeps the connection busy, not open.
  RawConnection slow(port);
  ASSERT_TRUE(slow.send("GET /?k=" + session->token() + " HTTP/1.1\r\n"));
  bool cut = false;
  // Fifteen lines at 200 ms are up to 3 s of steady sending against a limit of 800 ms. A timer
  // that restarted with each line would never fire, so this passes only if the limit covers the
  // whole head.
  for (int line = 0; line < 15 && !cut; ++line) {
    cut = !slow.send("X-Slow: " + std::to_string(line) + "\r\n") || slow.closed_within(200ms);
  }
  EXPECT_TRUE(cut) << "a head sent a line at a time was never cut off";

  // One address holds at most its share; the next of it is closed at once,
  // while another address still gets in.
  std::vector<std::unique_ptr<RawConnection>> neighbour;
  for (unsigned i = 0; i < kMaxConnectionsPerAddress; ++i) {
    neighbour.push_back(std::make_unique<RawConnection>(port, "127.0.0.2"));
  }
  // Gives the server time to take the connections in and close any it refuses, while staying well
  // below the 800 ms head limit, which could otherwise be the cause of a closing.
  std::this_thread::sleep_for(100ms);
  for (auto& c : neighbour) EXPECT_FALSE(c->closed_within(1ms));
  RawConnection one_more(port, "127.0.0.2");
  EXPECT_TRUE(one_more.closed_within(1s));
  EXPECT_EQ(request(page).status, 200);

  // Idle connections from many addresses up to the cap and past it: the
  // oldest give way, and the phone gets in.
  for (int a = 3; neighbour.size() < kMaxConnections + 8; ++a) {
    const std::string from = "127.0.0." + std::to_string(a);
    for (unsigned i = 0; i < kMaxConnectionsPerAddress; ++i) {
      neighbour.push_back(std::make_unique<RawConnection>(port, from.c_str()));
    }
  }
  // The front entry is the oldest connection still held, the first that should give way.
  EXPECT_TRUE(neighbour.front()->closed_within(1s));
  EXPECT_EQ(request(page).status, 200);
}

TEST_F(PhoneLink, TextIsSentTrimmedWithinItsLimit) {
  const std::string blank = " \n\t ";
  EXPECT_EQ(request(with_key("/text"), "POST", &blank).body,
            "Nothing was sent. Type or talk into the box first.");
  const std::string words = "  Charge line 1 code 99214 \n";
  auto sent = request(with_key("/text"), "POST", &words);
  EXPECT_EQ(sent.status, 200);
  EXPECT_EQ(sent.body, "Sent to OVL.");
  const auto got = items_after(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].dump(),
            R"({"kind":"text","text":"Charge line 1 code 99214","seconds":0,"error":""})");

  // Both sides of the boundary: exactly kMaxTextBytes is taken, one byte more gets 413.
  const std::string at_limit(kMaxTextBytes, 'a');
  EXPECT_EQ(request(with_key("/text"), "POST", &at_limit).status, 200);
  const std::string over = at_limit + "a";
  auto refused = request(with_key("/text"), "POST", &over);
  EXPECT_EQ(refused.status, 413);
  EXPECT_EQ(refused.body, "That text is too long to send at once. Send it in smaller parts.");
}

// The page has not taken what came before: the phone is told to send again,
// the page hears of it once, and what was already taken stays.
TEST_F(PhoneLink, WhileThePageIsFullTextsAndRecordingsAreTurnedAwayAndThePageToldOnce) {
  // Two texts are accepted and four requests refused. The first three refusals share one notice;
  // the fourth comes after a text was taken again, so it brings the second.
  const std::string words = "charge 125";
  ASSERT_EQ(request(with_key("/text"), "POST", &words).status, 200);
  room = false;
  // Not a WAV file, yet the answer expected is 503 and not 400: room is checked before the
  // contents.
  const std::string recording(200, 'R');
  for (const auto& [path, body] :
       {std::pair{"/text", &words}, std::pair{"/audio", &recording}, std::pair{"/text", &words}}) {
    auto refused = request(with_key(path), "POST", body);
    EXPECT_EQ(refused.status, 503) << path;
    EXPECT_EQ(refused.body, kProgramFull) << path;
  }
  room = true;
  EXPECT_EQ(request(with_key("/text"), "POST", &words).status, 200);
  room = false;
  EXPECT_EQ(request(with_key("/text"), "POST", &words).status, 503);
  // The lists are read directly here, so the lock is needed against the server's callbacks.
  std::lock_guard lock(mutex);
  EXPECT_EQ(items.size(), 2u);
  EXPECT_EQ(notices.size(), 2u) << "once per time the page fills";
}

TEST_F(PhoneLink, RecordingsAreCheckedThenTurnedIntoWordsInOrder) {
  // One byte below the smallest size accepted; the 100-byte file further down is taken.
  const std::string short_one(99, 'R');
  EXPECT_EQ(request(with_key("/audio"), "POST", &short_one).body, "The recording was empty.");
  const std::string not_wav(5000, 'x');
  auto refused = request(with_key("/audio"), "POST", &not_wav);
  EXPECT_EQ(refused.status, 400);
  EXPECT_NE(refused.body.find("WAV"), std::string::npos);
  const std::string too_long(kMaxRecordingBytes + 1, 'x');
  auto long_one = request(with_key("/audio"), "POST", &too_long);
  EXPECT_EQ(long_one.status, 413);
  EXPECT_EQ(long_one.body, "That recording is too long. Keep it under about 10 minutes.");

  // 44 bytes of header and 28 samples of 2 bytes make the 100 bytes at which the fake reader
  // fails. The failed recording must still produce an item, placed before the good one, so the
  // page can show the error.
  const std::string failing = wav(28), good = wav(16000);
  ASSERT_EQ(failing.size(), 100u);
  EXPECT_EQ(request(with_key("/audio"), "POST", &failing).body,
            "Received. The computer is turning it into words now.");
  EXPECT_EQ(request(with_key("/audio"), "POST", &good).status, 200);
  // The answers above only confirm receipt; the words arrive later, so this waits for both items.
  const auto got = items_after(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].dump(),
            R"({"kind":"recording","text":"","seconds":0,"error":"The voice reader failed."})");
  EXPECT_EQ(got[1].dump(), R"({"kind":"recording","text":"charge 125","seconds":2.36,"error":""})");
}

TEST_F(PhoneLink, AStalledSenderHoldsNobodyUpAndAClosedLinkAnswersNothing) {
  // Half a body, then silence: the next request is answered all the same.
  std::thread stalled([&] {
    CURL* curl = curl_easy_init();
    const std::string url = with_key("/text");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(1000));
    // The callback pauses when first asked for data, so the head announces 1000 bytes and none
    // follow until the 3 s timeout. The plus sign turns the lambda into a plain function pointer,
    // which a variadic call such as curl_easy_setopt needs.
    curl_easy_setopt(
        curl, CURLOPT_READFUNCTION,
        +[](char*, size_t, size_t, void*) -> size_t { return CURL_READFUNC_PAUSE; });
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 3L);
    curl_easy_perform(curl);
    curl_easy_cleanup(curl);
  });
  // Lets the stalled request reach the server before the next one is made.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(request(with_key("/")).status, 200);
  stalled.join();

  // Taken before the reset, because with_key() reads the token from the session.
  const std::string url = with_key("/");
  session.reset();
  EXPECT_FALSE(request(url).answered);
}

TEST_F(PhoneLink, ALinkNobodyUsesCloses) {
  // Waits up to 4 s, twice the idle limit set in SetUp().
  for (int i = 0; i < 400 && !idled; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(idled);
}

// The commands as the page calls them, on 127.0.0.1.
class PhoneCommands : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef OVL_TEST_HOOKS
    GTEST_SKIP() << "needs a test build (OVL_TEST_PHONE_ADDRESS)";
#endif
    ::setenv("OVL_TEST_PHONE_ADDRESS", "127.0.0.1", 1);
    app.states().manage(std::make_shared<PhoneServer>());
    ASSERT_TRUE(open_store(app));
    testing::set_unlocked(app, true);
  }
  void TearDown() override {
    ::unsetenv("OVL_TEST_PHONE_ADDRESS");
  }
  // Returns the link's address with its key, or an empty string after recording a failure.
  std::string start() {
    auto answer = testing::call(app, "phone_start");
    EXPECT_TRUE(answer.ok) << answer.body;
    return answer.ok ? Json::parse(answer.body)["url"].get<std::string>() : "";
  }
  // A closed link stops listening on a thread of its own: soon, not at once.
  static bool stops_answering(const std::string& url) {
    // Each failed try is followed by 20 ms, so a link has at least 2 s to close; one unanswered
    // request is enough to end the wait.
    for (int i = 0; i < 100; ++i) {
      if (!request(url).answered) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }
  // Declared before `app`, so the folder exists when the app is built and is removed only after
  // the app is gone.
  testing::TempDir tmp;
  testing::FakeApp app{tmp.path() / "data"};
};

TEST_F(PhoneCommands, EachNewStartStopOrLockLeavesOnlyTheNewestLinkAnswering) {
  const std::string first = start(), second = start();
  EXPECT_NE(first, second);
  EXPECT_TRUE(stops_answering(first));
  EXPECT_EQ(request(second).status, 200);

  // A start that fails after the old link was closed leaves no link open.
  ::setenv("OVL_TEST_PHONE_ADDRESS", "203.0.113.7", 1);
  // The address set above belongs to a range reserved for documentation, so the machine cannot
  // listen on it. The old link is closed before the new one is tried, so the failure leaves none
  // open.
  auto failed = testing::call(app, "phone_start");
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.body.rfind("Couldn't open the phone connection: ", 0), 0u) << failed.body;
  EXPECT_TRUE(stops_answering(second));
  ::setenv("OVL_TEST_PHONE_ADDRESS", "127.0.0.1", 1);

  const std::string third = start();
  EXPECT_EQ(testing::call(app, "phone_stop").body, "null");
  EXPECT_TRUE(stops_answering(third));

  const std::string fourth = start();
  EXPECT_TRUE(testing::call(app, "lock").ok);
  EXPECT_TRUE(stops_answering(fourth));
}

TEST_F(PhoneCommands, NoTextReachesThePageOnceTurnOffOrLockHasReturned) {
  std::atomic<bool> closed = false;
  // Counts items that reach the page after the closing command has returned. Those that arrive
  // while the command is still running are allowed.
  std::atomic<int> late = 0;
  app.on_event = [&](const std::string& event) {
    if (event == "phone-item" && closed) ++late;
  };
  // The phone keeps one connection open and sends as fast as it can, from
  // before the close until well after it.
  for (int round = 0; round < 40; ++round) {
    const std::string url = start();
    closed = false;
    std::atomic<bool> sending = true;
    std::atomic<int> sent = 0;
    std::thread phone([&] {
      CURL* curl = curl_easy_init();
      std::string ignored;
      // Puts the path between the slash and the query: an address ending in /?k=KEY becomes
      // /text?k=KEY.
      const std::string text_url =
          url.substr(0, url.find('?')) + "text" + url.substr(url.find('?'));
      curl_easy_setopt(curl, CURLOPT_URL, text_url.c_str());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "charge 125");
      curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
      curl_easy_setopt(curl, CURLOPT_WRITEDATA, &ignored);
      curl_easy_setopt(curl, CURLOPT_TIMEOUT, 5L);
      // Reusing one handle lets libcurl keep the connection open between texts. `sent` counts HTTP
      // answers, refusals included.
      while (sending) {
        if (curl_easy_perform(curl) == CURLE_OK) ++sent;
      }
      curl_easy_cleanup(curl);
    });
    while (sent < 2 + round % 5) std::this_thread::sleep_for(1ms);
    if (round % 2) {
      EXPECT_EQ(testing::call(app, "phone_stop").body, "null");
    } else {
      EXPECT_TRUE(testing::call(app, "lock").ok);
      // Locking closed the link and the app with it; the next round's start needs it unlocked
      // again.
      testing::set_unlocked(app, true);
    }
    // Set only once the command has returned; the 50 ms after it leave the phone sending, so a
    // late text would show.
    closed = true;
    std::this_thread::sleep_for(50ms);
    sending = false;
    phone.join();
  }
  EXPECT_EQ(late, 0);
}

TEST_F(PhoneCommands, ALinkThatClosesByItselfTellsThePageWhichItWas) {
  std::atomic<int> closings = 0;
  app.on_event = [&](const std::string& event) { closings += event == "phone-closed"; };
  start();
  // This stop must produce no phone-closed event, which the count of 1 below confirms.
  EXPECT_EQ(testing::call(app, "phone_stop").body, "null");
  ::setenv("OVL_TEST_PHONE_IDLE_MS", "400", 1);
  // The 400 ms limit is in the environment only during this start, so the link has to take it up
  // then.
  const std::string idle = start();
  ::unsetenv("OVL_TEST_PHONE_IDLE_MS");
  for (int i = 0; i < 100 && closings == 0; ++i) std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(stops_answering(idle));
  // Longer than the idle limit, so that a second, unwanted event would have arrived before the
  // count is checked.
  std::this_thread::sleep_for(600ms);
  // Only the link that closed by itself: Turn Off is the page's own doing.
  ASSERT_EQ(closings, 1);
  for (const auto& [event, payload] : app.events) {
    if (event == "phone-closed") {
      EXPECT_EQ(payload.dump(), Json({{"url", idle}}).dump());
    }
  }
}

TEST(PhoneQr, ACodeOf33ModulesIs246PixelsAndReadsBackAsTheLink) {
  const std::string link = "http://192.168.1.23:54321/?k=0123456789abcdef01234567";
  auto svg = qr_svg(link);
  ASSERT_TRUE(svg) << svg.error();
  // 246 is 41 times 6, which fits 33 modules and the standard margin of 4 on each side, at 6
  // pixels a module.
  EXPECT_NE(svg->find("width=\"246\" height=\"246\""), std::string::npos) << svg->substr(0, 200);
  testing::TempDir tmp;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // converter reads it.
  std::ofstream(tmp.path() / "code.svg") << *svg;
  auto png = run_process({"/usr/bin/rsvg-convert", "-o", (tmp.path() / "code.png").string(),
                          (tmp.path() / "code.svg").string()},
                         30s);
  ASSERT_TRUE(png && png->exit_code == 0) << (png ? png->err : png.error());
  auto read = run_process(
      {"/usr/bin/zbarimg", "--quiet", "--raw", (tmp.path() / "code.png").string()}, 30s);
  ASSERT_TRUE(read) << read.error();
  // zbarimg ends each code it prints with a line break.
  EXPECT_EQ(read->out, link + "\n");
  for (const size_t length : {1, 300}) {
    const auto small = qr_svg(std::string(length, 'a'));
    ASSERT_TRUE(small);
    // 7 is the length of width=" and stoi stops at the closing quote. The shortest and a long text
    // must both reach 240 pixels.
    const size_t at = small->find("width=\"") + 7;
    EXPECT_GE(std::stoi(small->substr(at)), 240) << length;
  }
}

}  // namespace
}  // namespace ovl::phone
