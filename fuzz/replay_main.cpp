// The main of a fuzz target in a build without libFuzzer (the sanitizer
// build, GCC): runs LLVMFuzzerTestOneInput on every file of the files and
// directories it is given, once each and in name order, then, with -runs=N,
// on mutations of them until N inputs have run in all (the files count), from
// a generator seeded with -seed=S: the same arguments run the same inputs.
// Takes libFuzzer's spelling of these options (and ignores its others), so
// scripts call either build the same way.
//   fuzz_X [-runs=N] [-seed=S] [-max_len=L] FILE_OR_DIR ...
// Prints how many inputs it ran. A failed check or a sanitizer report ends
// the run; the input that caused it is named on stderr (a mutation by its
// number) and written to crash-<target> in the current directory.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "screen/file_system.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Input = std::vector<std::uint8_t>;

// What the death report needs, set before each input runs.
std::string current_name;
const Input* current_input = nullptr;
std::string crash_file;

void report_current() {
  const std::string line = "fuzz replay: the failing input: " + current_name + "\n";
  (void)!write(2, line.data(), line.size());
  if (current_input == nullptr) return;
  const int fd = open(crash_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  (void)!write(fd, current_input->data(), current_input->size());
  close(fd);
  const std::string saved = "fuzz replay: written to " + crash_file + "\n";
  (void)!write(2, saved.data(), saved.size());
}

void on_signal(int signal) {
  report_current();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Runs one input from a heap block of exactly its size, so that a read past
// its end is a sanitizer report.
void run(const Input& input) {
  current_input = &input;
  const std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[input.size() + (input.empty() ? 1 : 0)]);
  std::copy(input.begin(), input.end(), copy.get());
  LLVMFuzzerTestOneInput(copy.get(), input.size());
  current_input = nullptr;
}

// libFuzzer's simpler mutations, one to five of them stacked.
class Mutator {
 public:
  Mutator(std::uint64_t seed, std::size_t max_len) : random_(seed), max_len_(max_len) {}

  Input mutate(const std::vector<Input>& corpus) {
    Input out = corpus[below(corpus.size())];
    const std::size_t depth = 1 + below(5);
    for (std::size_t i = 0; i < depth; ++i) once(out, corpus);
    if (out.size() > max_len_) out.resize(max_len_);
    return out;
  }

 private:
  std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random_() % n); }
  std::uint8_t byte() { return static_cast<std::uint8_t>(random_()); }

  void once(Input& out, const std::vector<Input>& corpus) {
    switch (below(out.empty() ? 2 : 8)) {
      case 0: {  // insert a byte
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(below(out.size() + 1)), byte());
        break;
      }
      case 1: {  // insert a run of one repeated byte
        const std::size_t n = 1 + below(16);
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(below(out.size() + 1)), n, byte());
        break;
      }
      case 2: {  // erase bytes
        const std::size_t at = below(out.size());
        const std::size_t n = 1 + below(std::min<std::size_t>(out.size() - at, 8));
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(at), out.begin() + static_cast<std::ptrdiff_t>(at + n));
        break;
      }
      case 3: out[below(out.size())] = byte(); break;  // change a byte
      case 4: out[below(out.size())] ^= static_cast<std::uint8_t>(1u << below(8)); break;  // flip a bit
      case 5: {  // add a small number to a 1, 2 or 4 byte integer
        const std::size_t width = std::size_t{1} << below(3);
        if (out.size() < width) break;
        const std::size_t at = below(out.size() - width + 1);
        std::uint32_t v = 0;
        std::memcpy(&v, &out[at], width);
        v += static_cast<std::uint32_t>(static_cast<int>(below(71)) - 35);
        std::memcpy(&out[at], &v, width);
        break;
      }
      case 6: {  // copy a part of the input over another place of it
        const std::size_t from = below(out.size());
        const std::size_t to = below(out.size());
        const std::size_t n = 1 + below(std::min(out.size() - from, out.size() - to));
        std::memmove(&out[to], &out[from], n);
        break;
      }
      default: {  // splice: a part of another input inserted
        const Input& other = corpus[below(corpus.size())];
        if (other.empty()) break;
        const std::size_t from = below(other.size());
        const std::size_t n = 1 + below(std::min<std::size_t>(other.size() - from, 64));
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(below(out.size() + 1)),
                   other.begin() + static_cast<std::ptrdiff_t>(from),
                   other.begin() + static_cast<std::ptrdiff_t>(from + n));
        break;
      }
    }
  }

  std::mt19937_64 random_;
  std::size_t max_len_;
};

Input read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Input((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

int main(int argc, char** argv) {
  const std::string target = std::filesystem::path(argv[0]).filename().string();
  long long runs = 0;
  std::uint64_t seed = 0;
  std::size_t max_len = 4096;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("-runs=", 0) == 0) {
      runs = std::atoll(arg.c_str() + 6);
    } else if (arg.rfind("-seed=", 0) == 0) {
      seed = std::strtoull(arg.c_str() + 6, nullptr, 10);
    } else if (arg.rfind("-max_len=", 0) == 0) {
      max_len = std::strtoull(arg.c_str() + 9, nullptr, 10);
    } else if (arg.rfind("-", 0) == 0) {
      // Another libFuzzer option: nothing to do here.
    } else if (std::filesystem::is_directory(arg)) {
      std::vector<std::string> names;
      if (const int e = kal::system_file_system().list_dir(arg, names)) {
        std::cerr << target << ": cannot list " << arg << ": " << std::strerror(e) << '\n';
        return 2;
      }
      for (const std::string& name : names) {
        const std::filesystem::path file = std::filesystem::path(arg) / name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) files.push_back(file);
      }
    } else if (std::filesystem::is_regular_file(arg)) {
      files.emplace_back(arg);
    } else {
      std::cerr << target << ": no file or directory " << arg << '\n';
      return 2;
    }
  }
  std::sort(files.begin(), files.end());

  crash_file = "crash-" + target;
  for (const int signal : {SIGILL, SIGABRT, SIGFPE, SIGSEGV, SIGBUS, SIGTRAP}) std::signal(signal, on_signal);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(report_current);
#endif

  std::vector<Input> corpus;
  corpus.reserve(files.size());
  for (const auto& file : files) {
    corpus.push_back(read_file(file));
    current_name = file.string();
    run(corpus.back());
  }
  const long long replayed = static_cast<long long>(corpus.size());
  long long mutated = 0;
  if (runs > replayed) {
    if (corpus.empty()) corpus.emplace_back();
    Mutator mutator(seed, max_len);
    for (; replayed + mutated < runs; ++mutated) {
      const Input input = mutator.mutate(corpus);
      current_name = "mutation " + std::to_string(mutated + 1) + " of -seed=" + std::to_string(seed);
      run(input);
    }
  }
  std::cout << target << ": " << replayed << " inputs replayed";
  if (mutated > 0) std::cout << ", " << mutated << " mutations run";
  std::cout << '\n';
  return 0;
}
