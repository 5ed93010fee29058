/*
 * Builds the phone's HTML page and its content security policy, each once, on first use. Both come
 * from the same style and script constants: the page embeds them and the policy carries their
 * hashes, so an edit to either constant reaches both. In the browser, the script takes the key
 * from the page's own address and posts typed text to /text, or a recording converted to WAV to
 * /audio. The server's reply or an error then appears in the message box.
 */
#include "phone/phone_page.h"

#include <openssl/sha.h>

#include "base/base64.h"

namespace ovl::phone {
namespace {

// Goes between the style tags unchanged, since the policy's hash covers each byte, including the
// newline after the opening delimiter. The classes ok and bad are set by the script's say(). The
// file input #f is hidden because its label, styled as .pick, opens it when tapped.
constexpr const char* kStyle = R"css(
body{margin:0;background:#f6f7f9;color:#1c2430;font:17px/1.45 system-ui,-apple-system,"Segoe UI",Roboto,sans-serif}
main{max-width:560px;margin:0 auto;padding:16px}
h1{font-size:21px;margin:4px 0 12px}
.example{border-left:4px solid #1d4f91;background:#fff;padding:10px 12px;margin:12px 0}
small,.small{display:block;font-size:14px;color:#5b6574;margin:10px 0}
textarea{box-sizing:border-box;width:100%;min-height:180px;font:inherit;padding:10px;border:1px solid #c5ccd6;border-radius:8px}
button,.pick{box-sizing:border-box;display:block;width:100%;font:inherit;font-weight:bold;padding:14px;border-radius:8px;margin:12px 0;text-align:center;cursor:pointer}
button{background:#1f7a4a;color:#fff;border:0}
.pick{background:#fff;color:#1d4f91;border:2px solid #1d4f91}
#m{padding:10px 12px;border-radius:8px;margin:12px 0}
#m.ok{color:#16603a;background:#e2f2e9}
#m.bad{color:#8f1f18;background:#f7e2e0}
#f{display:none}
)css";

constexpr const char* kScript = R"js(
(function () {
  'use strict';
  var found = /[?&]k=([^&]+)/.exec(location.search);
  var key = found ? found[1] : '';
  var box = document.getElementById('t');
  var message = document.getElementById('m');
  function say(text, good) {
    message.textContent = text;
    message.className = good ? 'ok' : 'bad';
    message.hidden = false;
  }
  function fail(err) {
    say("This didn't reach the computer: " + ((err && err.message) || err) +
      ' Check that the phone is on the same Wi-Fi as the computer and that Use My Phone is still open on the computer.', false);
  }
  function post(path, body, type) {
    return fetch(path + '?k=' + encodeURIComponent(key), {
      method: 'POST', headers: { 'Content-Type': type }, body: body,
    }).then(function (res) {
      return res.text().then(function (text) {
        if (res.status >= 200 && res.status <= 299) return text;
        throw new Error(text || 'Error ' + res.status);
      });
    });
  }
  function wav(samples, rate) {
    var n = samples.length;
    var view = new DataView(new ArrayBuffer(44 + 2 * n));
    var put = function (at, text) { for (var i = 0; i < text.length; i++) view.setUint8(at + i, text.charCodeAt(i)); };
    put(0, 'RIFF'); view.setUint32(4, 36 + 2 * n, true); put(8, 'WAVE'); put(12, 'fmt ');
    view.setUint32(16, 16, true); view.setUint16(20, 1, true); view.setUint16(22, 1, true);
    view.setUint32(24, rate, true); view.setUint32(28, rate * 2, true); view.setUint16(32, 2, true);
    view.setUint16(34, 16, true); put(36, 'data'); view.setUint32(40, 2 * n, true);
    for (var i = 0; i < n; i++) {
      var s = Math.max(-1, Math.min(1, samples[i]));
      view.setInt16(44 + 2 * i, Math.trunc(s < 0 ? s * 32768 : s * 32767), true);
    }
    return new Blob([view.buffer], { type: 'audio/wav' });
  }
  document.getElementById('send').addEventListener('click', function () {
    var text = box.value.trim();
    if (!text) { say('The box is empty. Tap it, then tap the keyboard microphone and talk.', false); return; }
    say('Sending\u2026', true);
    post('/text', text, 'text/plain; charset=utf-8').then(function (reply) {
      say(reply + ' Look at the computer screen.', true);
      box.value = '';
    }, fail);
  });
  document.getElementById('f').addEventListener('change', function (event) {
    var input = event.target;
    var file = input.files && input.files[0];
    input.value = '';
    if (!file) return;
    say('Preparing the recording\u2026', true);
    file.arrayBuffer().then(function (bytes) {
      var context = new (window.AudioContext || window.webkitAudioContext)();
      return context.decodeAudioData(bytes).finally(function () { context.close(); });
    }).then(function (sound) {
      var frames = Math.ceil(sound.duration * 16000);
      var offline = new OfflineAudioContext(1, frames, 16000);
      var source = offline.createBufferSource();
      source.buffer = sound;
      source.connect(offline.destination);
      source.start();
      return offline.startRendering();
    }).then(function (rendered) {
      say('Sending\u2026', true);
      return post('/audio', wav(rendered.getChannelData(0), 16000), 'audio/wav');
    }).then(function (reply) {
      say(reply + ' Look at the computer screen.', true);
    }, function (err) {
      if (err && err.name === 'EncodingError') {
        say("This phone couldn't open that recording. Try recording again with the phone's voice recorder app.", false);
      } else {
        fail(err);
      }
    });
  });
})();
)js";

// Forms a policy source expression: the SHA-256 digest of the text, base64-encoded, with the
// single quotes the policy syntax requires. The browser hashes the element's exact content, so one
// differing byte blocks it. The digest is passed with its size because it may contain zero bytes.
std::string source_hash(const std::string& text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  return "'sha256-" +
         base64::encode(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest)) +
         "'";
}

}  // namespace

// The static local is initialized once even when threads call together, and the reference stays
// good until the program's statics are destroyed. The key is not part of the page, so the same
// text serves every link.
const std::string& phone_page() {
  // The first piece is made a std::string so that the following + joins text; two plain character
  // pointers cannot be added.
  static const std::string page =
      std::string(
          "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
          "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
          "<title>OVL \u2014 Use My Phone</title><style>") +
      kStyle +
      "</style></head><body><main>"
      "<h1>Ovalune: Use My Phone</h1>"
      "<p>Tap the box, then tap the <b>microphone</b> on your keyboard and read the paper using "
      "the "
      "labels. Then tap <b>Send To OVL</b>.</p>"
      "<div class=\"example\">Practice\u2026 Mountain Medical Associates\u2026 Doctor\u2026 Peak, "
      "spelled P, E, A, K\u2026 Charge line 1\u2026 date\u2026 October 10, 2026\u2026 code "
      "99214\u2026 "
      "description office visit\u2026 charge $100.</div>"
      "<small>Say the label first, then what is printed. Nothing goes into a box unless its label "
      "was said. Start each line with \"Charge line 1\", \"Charge line 2\"\u2026</small>"
      "<textarea id=\"t\" placeholder=\"Tap here, then tap the keyboard's microphone\"></textarea>"
      "<button type=\"button\" id=\"send\">Send To OVL</button>"
      "<div id=\"m\" hidden></div>"
      "<small>Or send a recording you made with your phone's voice recorder. The computer turns it "
      "into words, so the recording never leaves your home.</small>"
      "<label class=\"pick\" for=\"f\">Send A Recording</label>"
      "<input type=\"file\" id=\"f\" accept=\"audio/*\">"
      "<small>Your phone's keyboard microphone may send your voice to Google or Apple to turn it "
      "into words, depending on your phone. The recording option is the fully private one.</small>"
      "</main><script>" +
      kScript + "</script></body></html>";
  return page;
}

// default-src 'none' refuses whatever kinds of loading are not listed after it. connect-src 'self'
// is what lets the script's fetch reach /text and /audio. base-uri, form-action and
// frame-ancestors do not fall back to default-src, so each is named. The hashes do not cover
// inline onclick or style attributes, so handlers belong in the script and styling in the style
// element.
const std::string& phone_page_policy() {
  static const std::string policy = "default-src 'none'; script-src " + source_hash(kScript) +
                                    "; style-src " + source_hash(kStyle) +
                                    "; connect-src 'self'; media-src blob:; base-uri 'none'; "
                                    "form-action 'none'; frame-ancestors 'none'";
  return policy;
}

}  // namespace ovl::phone
