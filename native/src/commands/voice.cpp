// The voice reader's and the network probe's commands; both run as tasks.
#include <optional>

#include "base/base64.h"
#include "commands/commands.h"
#include "phone/phone_server.h"
#include "voice/network_probe.h"
#include "voice/voice_reader.h"

namespace ovl::commands {

Result<Work> voice_transcribe(Call& call) {
  const auto wav = OVL_TRY(call.args().required_view("wavBase64"));
  auto prompt = OVL_TRY(call.args().optional_string("prompt"));
  return Work([wav, prompt = std::move(prompt)]() -> Reply {
    const auto bytes = OVL_TRY(base64::decode(wav));
    const auto transcript = OVL_TRY(voice::transcribe_wav(bytes, prompt.value_or("")));
    return voice::transcript_json(transcript);
  });
}

Result<Work> network_status(Call& call) {
  return Work([&call]() -> Reply {
    // Whether a firewall refuses the phone link can be asked only of its port.
    std::optional<int> port;
    if (auto state = call.state<PhoneServer>("state")) {
      if (auto running = (*state)->running.lock(); running && **running) {
        port = (**running)->port();
      }
    }
    auto script = voice::installed_probe();
    return voice::network_status_json(script ? voice::probe_network(*script, port)
                                             : voice::NetworkStatus{});
  });
}

}  // namespace ovl::commands
