// The room the events waiting for the page may take, the same in both shells.
// An event whose sender can be told to send it again (a text from the phone)
// is refused once the events the page has not yet taken fill the room, so a
// page that stops taking them cannot make the program grow without end. An
// event the program has promised (the words of a recording the phone was told
// had arrived) always goes.
#pragma once

#include <cstddef>

namespace ovl::shell {

class UnsentEvents {
 public:
  static constexpr std::size_t kBytes = 128 << 20;
  static constexpr std::size_t kCount = 1000;

  explicit UnsentEvents(std::size_t bytes_room = kBytes) : bytes_room_(bytes_room) {}

  // Whether one more event of `size` bytes fits; one alone always does, or a
  // text near its limit could never go.
  bool fits(std::size_t size) const {
    return count_ == 0 || (count_ < kCount && bytes_ + size <= bytes_room_);
  }
  void add(std::size_t size) {
    bytes_ += size;
    ++count_;
  }
  void remove(std::size_t size) {
    bytes_ -= size;
    --count_;
  }

 private:
  std::size_t bytes_room_;
  std::size_t bytes_ = 0;
  std::size_t count_ = 0;
};

}  // namespace ovl::shell
