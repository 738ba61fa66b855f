// kalderon-inspect: prints what the game's rules compute, in plain text.
//   kalderon-inspect draws N   the first N draws of the generator from its
//                              start state, as whole numbers k (draw = k / 2^23)
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "state/rng.hpp"

namespace {

int usage() {
  std::cerr << "usage: kalderon-inspect draws N\n";
  return 2;
}

bool parse_count(std::string_view s, long& n) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && n >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string cmd = argv[1];
  if (cmd == "draws") {
    long n = 0;
    if (argc != 3 || !parse_count(argv[2], n)) return usage();
    kal::Rng rng;
    std::string out;
    for (long i = 0; i < n; ++i) {
      out += std::to_string(rng.rnd_units());
      out += '\n';
      if (out.size() > 65536) {
        std::fwrite(out.data(), 1, out.size(), stdout);
        out.clear();
      }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
  }
  return usage();
}
