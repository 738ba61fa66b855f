#pragma once
// Run-time errors carry the game's error codes (4 out of data, 6 overflow, 9 index out of
// range, 11 division by zero, 54 read past end, 57 file not open, 60/72 disk
// not ready, 63 file not found, 64 file exists, 67 disk full, 73 write-protected).
#include <stdexcept>
#include <string>

namespace kal {

namespace err {
inline constexpr int out_of_data = 4;
inline constexpr int overflow = 6;
inline constexpr int subscript = 9;
inline constexpr int division_by_zero = 11;
inline constexpr int read_past_end = 54;
inline constexpr int file_already_open = 55;
inline constexpr int not_open = 57;
inline constexpr int disk_not_ready = 60;
inline constexpr int file_not_found = 63;
inline constexpr int file_exists = 64;
inline constexpr int disk_full = 67;
inline constexpr int drive_not_ready = 72;
inline constexpr int write_protected = 73;
}  // namespace err

class GameError : public std::runtime_error {
 public:
  explicit GameError(int code, const std::string& what = {})
      : std::runtime_error(what.empty() ? "error " + std::to_string(code) : what), code_(code) {}
  int code() const noexcept { return code_; }

 private:
  int code_;
};

[[noreturn]] inline void raise_error(int code, const std::string& what = {}) { throw GameError(code, what); }

}  // namespace kal
