#include "phone/phone_session.h"

#include <cmath>

#include "base/random.h"
#include "base/unicode_text.h"
#include "phone/key_check.h"
#include "phone/phone_page.h"
#include "voice/voice_reader.h"

namespace ovl::phone {
namespace {

constexpr const char* kExpired =
    "This link has expired. On the computer, click Use My Phone again and scan the new code.";
constexpr const char* kNothingSent = "Nothing was sent. Type or talk into the box first.";
constexpr const char* kTextTooLong =
    "That text is too long to send at once. Send it in smaller parts.";
constexpr const char* kRecordingTooLong =
    "That recording is too long. Keep it under about 10 minutes.";
constexpr const char* kRecordingEmpty = "The recording was empty.";

net::HttpResponse reply(int status, std::string body,
                        std::string type = "text/plain; charset=utf-8") {
  net::HttpResponse response;
  response.status = status;
  response.content_type = std::move(type);
  response.body = std::move(body);
  response.headers = {{"Cache-Control", "no-store"}};
  return response;
}

// The link is gone, or the request never had its key; the connection ends
// with the answer.
net::HttpResponse expired() {
  auto response = reply(403, kExpired);
  response.headers.emplace_back("Connection", "close");
  return response;
}

}  // namespace

Json phone_item(const std::string& kind, std::string text, double seconds,
                const std::string& error) {
  Json item = Json::object();
  item["kind"] = kind;
  item["text"] = std::move(text);
  // Text and failed recordings took no time: 0, not 0.0.
  if (seconds == 0) {
    item["seconds"] = 0;
  } else {
    item["seconds"] = std::isfinite(seconds) ? Json(seconds) : Json(nullptr);
  }
  item["error"] = error;
  return item;
}

Result<std::unique_ptr<PhoneSession>> PhoneSession::open(const std::string& address,
                                                         PageEvents page, Transcribe transcribe,
                                                         OnIdle on_idle, LinkTiming timing) {
  std::unique_ptr<PhoneSession> session(new PhoneSession());
  session->token_ = OVL_TRY(random_hex(12));
  session->page_ = std::move(page);
  session->transcribe_ = std::move(transcribe);
  session->last_request_ = std::chrono::steady_clock::now();
  net::HttpServer::Options options;
  options.address = address;
  options.port = 0;
  options.head_limit = 16 * 1024;
  options.idle_seconds = 30;
  options.max_connections = kMaxConnections;
  options.per_address = kMaxConnectionsPerAddress;
  options.head_time = timing.head;
  PhoneSession* self = session.get();
  // A request line without the key ends its connection there.
  options.check_target = [self](std::string_view target) { return has_key(target, self->token_); };
  session->server_ = OVL_TRY(net::HttpServer::start(
      options, [self](const net::HttpRequest& head) { return self->admit(head); },
      [self](net::HttpRequest request, net::HttpServer::Respond respond) {
        self->handle(std::move(request), std::move(respond));
      },
      [](int status, const std::string& reason) { return reply(status, reason); }));
  session->idle_watch_ = std::thread([self, idle = timing.idle, on_idle = std::move(on_idle)] {
    self->watch_idle(idle, on_idle);
  });
  return session;
}

void PhoneSession::close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
}

std::shared_ptr<void> PhoneSession::hold_recording() {
  std::lock_guard lock(mutex_);
  if (held_ >= kRecordingsHeld) return nullptr;
  ++held_;
  return std::shared_ptr<void>(this, [this](void*) {
    std::lock_guard lock(mutex_);
    --held_;
  });
}

net::HttpResponse PhoneSession::full() {
  if (!told_full_) {
    told_full_ = true;
    page_.send("phone-full", Json::object());
  }
  return reply(503, kProgramFull);
}

PhoneSession::~PhoneSession() {
  close();
  {
    std::lock_guard lock(idle_mutex_);
    closing_ = true;
  }
  idle_wake_.notify_all();
  server_.reset();  // stops listening; nothing new reaches the handlers
  if (idle_watch_.joinable()) {
    if (idle_watch_.get_id() == std::this_thread::get_id()) {
      idle_watch_.detach();
    } else {
      idle_watch_.join();
    }
  }
  recordings_.finish();  // a recording in hand is finished and its item sent
}

// The key first, whatever is asked, before any body is read.
net::Admission PhoneSession::admit(const net::HttpRequest& head) {
  if (!has_key(head.target, token_)) return {expired()};
  {
    std::lock_guard lock(mutex_);
    if (closed_) return {expired()};
  }
  const std::string_view path = path_of(head.target);
  if (head.method == "GET" && path == "/") return {};
  const bool sends = head.method == "POST" && (path == "/text" || path == "/audio");
  if (sends) {
    std::lock_guard lock(mutex_);
    if (!page_.has_room()) {
      // Read past, not kept, so that the phone, still sending, gets the answer.
      return {.body_limit = path == "/text" ? kMaxTextBytes : kMaxRecordingBytes,
              .too_large = reply(413, path == "/text" ? kTextTooLong : kRecordingTooLong),
              .after_body = full()};
    }
    // A recording's words will be sent whatever comes: it goes on from here.
    if (path == "/audio") told_full_ = false;
  }
  if (head.method == "POST" && path == "/text") {
    return {std::nullopt, kMaxTextBytes, reply(413, kTextTooLong)};
  }
  if (head.method == "POST" && path == "/audio") {
    // A slow voice reader must not let recordings pile up in memory: without
    // a place, the bytes are read past, not kept, so that the phone, still
    // sending, gets the answer.
    auto place = hold_recording();
    if (!place) {
      return {.body_limit = kMaxRecordingBytes,
              .too_large = reply(413, kRecordingTooLong),
              .after_body = reply(503, kStillReading)};
    }
    return {.body_limit = kMaxRecordingBytes,
            .too_large = reply(413, kRecordingTooLong),
            .keep = std::move(place)};
  }
  return {reply(404, "Not found.")};
}

void PhoneSession::handle(net::HttpRequest request, net::HttpServer::Respond respond) {
  {
    std::lock_guard lock(idle_mutex_);
    last_request_ = std::chrono::steady_clock::now();
  }
  idle_wake_.notify_all();
  const std::string_view path = path_of(request.target);
  if (request.method == "GET") {
    auto page = reply(200, phone_page(), "text/html; charset=utf-8");
    page.headers.emplace_back("Content-Security-Policy", phone_page_policy());
    return respond(std::move(page));
  }
  if (path == "/text") {
    if (!text::is_valid_utf8(request.body)) return respond(reply(400, kNothingSent));
    // Trimmed where it lies: a text may be 40 MiB.
    const std::string_view trimmed = text::trim_white_space(request.body);
    if (trimmed.empty()) return respond(reply(400, kNothingSent));
    const std::size_t start = static_cast<std::size_t>(trimmed.data() - request.body.data());
    request.body.resize(start + trimmed.size());
    request.body.erase(0, start);
    {
      // Sent whole before a close returns, or not at all.
      std::lock_guard lock(mutex_);
      if (closed_) return respond(expired());
      if (!page_.offer("phone-item", phone_item("text", std::move(request.body), 0, ""))) {
        return respond(full());
      }
      told_full_ = false;
    }
    return respond(reply(200, "Sent to OVL."));
  }
  if (request.body.size() < kMinRecordingBytes) return respond(reply(400, kRecordingEmpty));
  // Refused before the recognizer runs: only the page's own recordings are read.
  if (!voice::is_expected_wav(request.body)) return respond(reply(400, voice::kNotAWav));
  std::lock_guard lock(mutex_);
  if (closed_) return respond(expired());
  respond(reply(200, "Received. The computer is turning it into words now."));
  // Its place is held until its words are sent.
  recordings_.spawn([this, wav = std::move(request.body), place = std::move(request.keep)] {
    const Heard heard = transcribe_(wav);
    page_.send("phone-item", heard.error.empty()
                                 ? phone_item("recording", heard.text, heard.seconds, "")
                                 : phone_item("recording", "", 0, heard.error));
  });
}

void PhoneSession::watch_idle(std::chrono::milliseconds idle, OnIdle on_idle) {
  std::unique_lock lock(idle_mutex_);
  while (!closing_) {
    const auto due = last_request_ + idle;
    if (idle_wake_.wait_until(lock, due) == std::cv_status::timeout &&
        std::chrono::steady_clock::now() >= last_request_ + idle && !closing_) {
      lock.unlock();
      on_idle(token_);
      return;
    }
  }
}

void retire(std::unique_ptr<PhoneSession> session) {
  if (!session) return;
  session->close();
  std::thread([session = std::move(session)]() mutable { session.reset(); }).detach();
}

}  // namespace ovl::phone
