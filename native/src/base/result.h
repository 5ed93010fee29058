// Errors as values: a Result carries either a value or the user's message.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace ovl {

struct Error {
  std::string message;
};

inline Error fail(std::string message) {
  return Error{std::move(message)};
}

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : v_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(v_); }
  const T& value() const& { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const std::string& error() const { return std::get<1>(v_).message; }
  Error take_error() && { return std::get<1>(std::move(v_)); }

 private:
  std::variant<T, Error> v_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error.message)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }
  Error take_error() && { return Error{std::move(error_)}; }

 private:
  std::string error_;
  bool failed_ = false;
};

}  // namespace ovl

// Inside a function that returns a Result: the value of a Result expression,
// or an early return of its error. `auto conn = OVL_TRY(db.conn.lock());`
#define OVL_TRY(...)                                                      \
  ({                                                                      \
    auto ovl_try_result_ = (__VA_ARGS__);                                 \
    if (!ovl_try_result_) return std::move(ovl_try_result_).take_error(); \
    std::move(*ovl_try_result_);                                          \
  })

// The same for a Result<void>: returns its error, else goes on.
#define OVL_CHECK(...)                                                        \
  do {                                                                        \
    auto ovl_check_result_ = (__VA_ARGS__);                                   \
    if (!ovl_check_result_) return std::move(ovl_check_result_).take_error(); \
  } while (0)
