/*
 * Parses a command's operands in place. Each take_ method finds its word, removes it together with
 * any value and returns what it found, so once the options are taken, the positional operands left
 * are read by index. Any operand that cannot be used throws BadOperands. Output gathers text in a
 * string and writes it to its stream in pieces of at least 64 KiB, and writes the rest in finish.
 */
#include "inspect/arguments.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "screen/game_directory.hpp"

namespace kal::inspect {

void Output::pass_on() {
  // Below 65536 bytes nothing is written. For example, 70000 gathered bytes go out whole and leave
  // the buffer empty.
  if (text_.size() < (1u << 16)) return;
  std::fwrite(text_.data(), 1, text_.size(), stream_);
  text_.clear();
}

bool Output::finish() {
  std::fwrite(text_.data(), 1, text_.size(), stream_);
  text_.clear();
  return std::fflush(stream_) == 0 && !std::ferror(stream_);
}

Invocation::Invocation(std::vector<std::string> operands, std::FILE* out_stream, std::FILE* err_stream)
    : out(out_stream), err(err_stream), operands_(std::move(operands)) {}

bool Invocation::take_flag(std::string_view flag) {
  const auto at = std::find(operands_.begin(), operands_.end(), flag);
  if (at == operands_.end()) return false;
  operands_.erase(at);
  return true;
}

std::optional<std::string> Invocation::take_option(std::string_view name) {
  const auto at = std::find(operands_.begin(), operands_.end(), name);
  if (at == operands_.end()) return std::nullopt;
  // A name standing as the last operand has no value to take.
  if (at + 1 == operands_.end()) throw BadOperands{};
  std::string value = *(at + 1);
  operands_.erase(at, at + 2);
  return value;
}

std::filesystem::path Invocation::take_game_dir() {
  if (auto dir = take_option("--dir")) return *dir;
  return default_game_dir();
}

void Invocation::expect_count(std::size_t count) const {
  if (operands_.size() != count) throw BadOperands{};
}

namespace {

long long whole_number(const std::string& s, long long low, long long high) {
  long long n = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  // The whole text must be the number. "12x", an empty string, a leading blank or plus sign, an
  // overflow and a value outside low..high are all refused.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || n < low || n > high) throw BadOperands{};
  return n;
}

}  // namespace

long long Invocation::take_number_option(std::string_view name, long long absent, long long low, long long high) {
  const std::optional<std::string> value = take_option(name);
  return value ? whole_number(*value, low, high) : absent;
}

long long Invocation::number(std::size_t index, long long low, long long high) const {
  if (index >= operands_.size()) throw BadOperands{};
  return whole_number(operands_[index], low, high);
}

const std::string& Invocation::word(std::size_t index) const {
  if (index >= operands_.size() || operands_[index].starts_with('-')) throw BadOperands{};
  return operands_[index];
}

// The output gathered so far is written first, so it comes before the message. Whether that write
// succeeded is not reported.
int Invocation::fail(std::string_view message) {
  out.finish();
  std::fprintf(err, "kalderon-inspect: %.*s\n", static_cast<int>(message.size()), message.data());
  return 1;
}

}  // namespace kal::inspect
