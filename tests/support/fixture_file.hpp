#pragma once
// The checked-in fixture files of the end-to-end cases: with
// KAL_WRITE_FIXTURES set the file at `path` is written first; then it must
// hold `bytes`.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace kal::testing {

inline void expect_fixture_file(const std::string& path, const std::string& bytes) {
  if (std::getenv("KAL_WRITE_FIXTURES")) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::ifstream in(path, std::ios::binary);
  const std::string file(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(file, bytes) << path << ": regenerate with KAL_WRITE_FIXTURES=1";
}

}  // namespace kal::testing
