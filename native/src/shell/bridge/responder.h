// The reply channel of one command: exactly one reply goes out, whatever
// thread sends it; later ones are dropped. Each transport makes one per
// command with its own sinks.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "base/json.h"
#include "base/packed_texts.h"

namespace ovl::shell {

class Responder {
 public:
  // ok: body is the JSON text of the value; failure: body is the message.
  using Sink = std::function<void(bool ok, std::string body)>;
  // A reply of rows, for a page whose bridge reads them as a rows frame
  // (shell/bridge/rows_frame.h): the transport frames them as its page reads them.
  using FrameSink = std::function<void(PackedTexts rows)>;

  Responder() = default;
  explicit Responder(Sink sink, FrameSink frames = nullptr)
      : state_(std::make_shared<State>(std::move(sink), std::move(frames))) {}

  // Text that is not valid UTF-8 is written with U+FFFD in its place.
  void ok(const Json& value) const;
  // Rows of text: as a frame where the page takes one, else as JSON objects
  // with `key` and `data`.
  void ok_rows(PackedTexts rows) const;
  void fail(std::string message) const { send(false, std::move(message)); }

 private:
  struct State {
    State(Sink s, FrameSink f) : sink(std::move(s)), frames(std::move(f)) {}
    std::mutex mutex;
    Sink sink;
    FrameSink frames;
  };
  // Takes both sinks out: whichever is called, it is the one reply.
  std::pair<Sink, FrameSink> take() const;
  void send(bool ok, std::string body) const;
  std::shared_ptr<State> state_;
};

}  // namespace ovl::shell
