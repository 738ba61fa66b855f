/*
 * Passes every call to the inner file system. arm sets a countdown that write_all spends; once it
 * reaches zero, writes fail after a torn half-write until the runner's count of released events
 * changes.
 */
#include "screen/scripted_faults.hpp"

#include <cerrno>
#include <filesystem>

namespace kal {

int ScriptedFaultFileSystem::errno_for(int code) {
  switch (code) {
    case 72: return ENXIO;
    case 73: return EROFS;
    default: return ENOSPC;  // 67
  }
}

void ScriptedFaultFileSystem::arm(int nth_write, int code) {
  countdown_ = nth_write;
  code_ = code;
}

int ScriptedFaultFileSystem::write_all(Handle handle, std::string_view bytes) {
  ++writes_;
  if (failing_ && released_() != failing_since_) failing_ = false;  // the message was answered
  // Only a positive countdown fires. Arming with 0 never fails a write, and arming with 3 fails
  // the third write after arm.
  if (!failing_ && countdown_ > 0 && --countdown_ == 0) {
    failing_ = true;
    failing_since_ = released_();
    ++fired_;
  }
  if (!failing_) return inner_.write_all(handle, bytes);
  // A torn write first, as a disk that fills up leaves one.
  if (int e = inner_.write_all(handle, bytes.substr(0, bytes.size() / 2))) return e;
  return errno_for(code_);
}

int ScriptedFaultFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  int e = inner_.rename(from, to);
  if (e == 0 && renamed_) renamed_(to);
  return e;
}

}  // namespace kal
