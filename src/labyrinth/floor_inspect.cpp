/*
 * Runs the floor subcommands: checks the operands, fills a table set with the labyrinth number,
 * builds the fixed random table from it, then generates each requested floor from that table and
 * appends its dump, or for --art its picture, to one text buffer. The buffer is written out
 * whenever it passes 1 MiB and once at the end.
 */
#include "labyrinth/floor_inspect.hpp"

#include <charconv>
#include <memory>

#include "labyrinth/floor_art.hpp"
#include "labyrinth/floor_generate.hpp"
#include "state/fixed_random_table.hpp"
#include "state/rng.hpp"

namespace kal {

namespace {

void append_int(std::string& out, long v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

// The whole string must be a number within low..high inclusive, so "", "12x" or " 12" are
// rejected.
bool parse_number(const std::string& s, long low, long high, long& n) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && n >= low && n <= high;
}

int usage(std::FILE* err) {
  std::fputs(
      "usage: kalderon-inspect floor L F [--art]\n"
      "       kalderon-inspect floors L A B\n"
      "       (L labyrinth number 0..16777216, floors 1..30000, A <= B)\n",
      err);
  return 2;
}

void flush(std::string& text, std::FILE* out) {
  std::fwrite(text.data(), 1, text.size(), out);
  text.clear();
}

}  // namespace

void append_floor_dump(const Floor& floor, std::string& out) {
  for (int y = 0; y < floor_size; ++y) {
    for (int x = 0; x < floor_size; ++x) {
      append_int(out, x);
      out += ' ';
      append_int(out, y);
      for (int l = 0; l < floor_layers; ++l) {
        out += ' ';
        append_int(out, floor.at(x, y, l));
      }
      out += '\n';
    }
  }
}

int inspect_floors(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  if (args.empty()) return usage(err);
  const bool range = args[0] == "floors";
  const bool art = !range && args.size() == 4 && args[3] == "--art";
  // A plain floor takes three arguments; --art or the floors form take four.
  if (args.size() != (art || range ? 4u : 3u)) return usage(err);
  long labyrinth = 0, first = 0, last = 0;
  // The labyrinth number is a single-precision cell: beyond 2^24 it is no longer exact.
  if (!parse_number(args[1], 0, 16777216, labyrinth)) return usage(err);
  if (!parse_number(args[2], 1, deepest_floor_number, first)) return usage(err);
  last = first;
  // The range form needs B from A up to the deepest floor, so A <= B holds.
  if (range && !parse_number(args[3], first, deepest_floor_number, last)) return usage(err);

  auto tables = std::make_unique<GameTables>();
  tables->global_record(gr::labyrinth_number) = static_cast<float>(labyrinth);
  Rng rng;
  build_fixed_random_table(*tables, rng);

  auto floor = std::make_unique<Floor>();
  std::string text;
  for (long f = first; f <= last; ++f) {
    generate_floor(tables->fixed_random_table, static_cast<int>(f), *floor);
    if (art) {
      text += floor_art(*floor, static_cast<int>(labyrinth));
      // The picture form has a single floor (first equals last), so the loop ends here.
      break;
    }
    if (range) {
      text += "floor ";
      append_int(text, f);
      text += '\n';
    }
    append_floor_dump(*floor, text);
    if (text.size() > (1u << 20)) flush(text, out);
  }
  flush(text, out);
  // Exit status 1 when the final flush or any earlier write failed, else 0.
  return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
}

}  // namespace kal
