#pragma once
// What a read or a write gives: its value, or the problem that stopped it. The command line
// turns a problem into its exit status and text in one place, the window shows it in one.

#include "core/Message.h"

#include <string>
#include <utility>
#include <variant>

namespace karvel::core {

// What stopped a read or a write: the message a person reads and, when the system failed it,
// the system's reason (empty when the request itself cannot be met).
struct Problem {
  Problem(Message what, std::string reason = {}) : What(std::move(what)), Reason(std::move(reason)) {}

  Message What;
  std::string Reason;

  bool SystemFailed() const { return !Reason.empty(); }
};

// The value of a call that can fail; Result<> for one that gives nothing else.
template <typename T = std::monostate> class Result {
public:
  Result() = default;
  Result(T value) : state_(std::move(value)) {}
  Result(Problem problem) : state_(std::move(problem)) {}

  // Queries
  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }
  const T& Value() const& { return std::get<0>(state_); }
  T& Value() & { return std::get<0>(state_); }
  T&& Value() && { return std::get<0>(std::move(state_)); }
  const Problem& Error() const { return std::get<1>(state_); }

private:
  std::variant<T, Problem> state_;
};

} // namespace karvel::core
