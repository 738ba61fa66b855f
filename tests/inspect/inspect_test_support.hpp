#pragma once
// Runs a kalderon-inspect command line in the test's process and captures
// what it writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "inspect/commands.hpp"

namespace kal::test {

struct Inspected {
  int status;
  std::string out, err;
};

inline Inspected inspect(const std::vector<std::string>& args) {
  char *out_buf = nullptr, *err_buf = nullptr;
  std::size_t out_size = 0, err_size = 0;
  std::FILE* out = open_memstream(&out_buf, &out_size);
  std::FILE* err = open_memstream(&err_buf, &err_size);
  const int status = inspect::run_inspect(args, out, err);
  std::fclose(out);
  std::fclose(err);
  Inspected c{status, std::string(out_buf, out_size), std::string(err_buf, err_size)};
  std::free(out_buf);
  std::free(err_buf);
  return c;
}

// A directory of its own for each test (the tests run in parallel processes),
// named after the test.
struct TestDir {
  std::filesystem::path dir;
  explicit TestDir(const std::string& prefix)
      : dir(std::filesystem::path(::testing::TempDir()) /
            (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~TestDir() { std::filesystem::remove_all(dir); }
  TestDir(const TestDir&) = delete;
  TestDir& operator=(const TestDir&) = delete;
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
};

}  // namespace kal::test
