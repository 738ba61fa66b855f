#pragma once
// Runs a kalderon-inspect command line in the test's process and captures
// what it writes.
#include <cstdio>
#include <cstdlib>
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

}  // namespace kal::test
