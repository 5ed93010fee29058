// The phone link's commands: a new link with its QR code, or the link closed.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

#include "commands/commands.h"
#include "phone/local_address.h"
#include "phone/phone_server.h"
#include "phone/qr_svg.h"
#include "voice/voice_reader.h"

namespace ovl::commands {
namespace {

// Test builds may shorten how long a link stays open without a request.
phone::LinkTiming timing() {
  phone::LinkTiming timing;
#ifdef OVL_TEST_HOOKS
  if (const char* ms = std::getenv("OVL_TEST_PHONE_IDLE_MS"); ms && *ms) {
    timing.idle = std::chrono::milliseconds(std::strtoll(ms, nullptr, 10));
  }
#endif
  return timing;
}

std::string link_url(const std::string& address, uint16_t port, const std::string& token) {
  return "http://" + address + ":" + std::to_string(port) + "/?k=" + token;
}

Reply start_link(Call& call, const std::string& prompt) {
  auto state = OVL_TRY(call.state<PhoneServer>("state"));
  auto running = OVL_TRY(state->running.lock());
  // One link at a time: the old key stops working at once.
  phone::retire(std::move(*running));

  auto address = phone::local_address();
  if (!address) {
    return fail("This computer doesn't seem to be on a network (" + address.error() +
                "). Connect to your home Wi-Fi and try again.");
  }
  shell::AppHandle* app = &call.app();
  phone::PageEvents page{
      [app](const std::string& event, const Json& payload) { app->emit(event, payload); },
      [app](const std::string& event, const Json& payload) {
        return app->emit_if_room(event, payload);
      },
      [app] { return app->events_have_room(); }};
  auto transcribe = [prompt](const std::string& wav) {
    auto heard = voice::transcribe_wav(wav, prompt);
    if (!heard) return phone::PhoneSession::Heard{"", 0, heard.error()};
    return phone::PhoneSession::Heard{heard->text, heard->seconds, ""};
  };
  // Nobody used the link for a long while: it closes, if it is still the open
  // one, and the page, which still shows its code, is told which link it was.
  std::weak_ptr<PhoneServer> weak = state;
  auto on_idle = [weak, app, address = *address](const std::string& token) {
    auto server = weak.lock();
    if (!server) return;
    auto open = server->running.lock();
    if (!open) return;
    auto& link = **open;
    if (!link || link->token() != token) return;
    const std::string url = link_url(address, link->port(), token);
    phone::retire(std::move(link));
    Json closed = Json::object();
    closed["url"] = url;
    app->emit("phone-closed", closed);
  };
  auto session = phone::PhoneSession::open(*address, page, transcribe, on_idle, timing());
  if (!session) return fail("Couldn't open the phone connection: " + session.error());

  const std::string url = link_url(*address, (*session)->port(), (*session)->token());
  const auto svg = OVL_TRY(phone::qr_svg(url));
  const uint16_t port = (*session)->port();
  *running = std::move(*session);
  Json info = Json::object();
  info["url"] = url;
  info["qr_svg"] = svg;
  info["ip"] = *address;
  info["port"] = port;
  return info;
}

}  // namespace

Result<Work> phone_start(Call& call) {
  auto prompt = OVL_TRY(call.args().optional_string("prompt")).value_or("");
  return Work([&call, prompt = std::move(prompt)] { return start_link(call, prompt); });
}

Result<Work> phone_stop(Call& call) {
  return Work([&call]() -> Reply {
    auto state = OVL_TRY(call.state<PhoneServer>("state"));
    OVL_CHECK(close_link(*state));
    return Json(nullptr);
  });
}

}  // namespace ovl::commands
