// kalderon-e2e-probe GAME_DIR OUT_DIR PROBES: checks what a headless run left
// behind beyond its text shots. One probe a line ('#' starts a comment):
//   pixel SHOT X Y C             the pixel of OUT_DIR/SHOT.png is palette colour C
//   gtext SHOT X Y C XS YS TEXT  the graphic text TEXT (UTF-8, the rest of the
//                                line) drawn at (X, Y) in colour C with the
//                                factors XS and YS shows in the shot
//   text SHOT COL ROW C TEXT     the TEXT (UTF-8, the rest of the line) on the
//                                text layer from column COL of row ROW in text
//                                colour C shows in the shot
//   save CELL VALUE              the save GAME_DIR/KAL95-U.DAT read by the
//                                game's reader holds VALUE in CELL
//                                (option_digits, saved_message_wait,
//                                music_off, music_format, music_path_prefix)
//   save field S F VALUE         ... holds VALUE in character_fields(S, F)
//   save wide S C VALUE          ... holds VALUE in character_wide(S, C)
//   save monster_kill_flags E VALUE  ... holds VALUE in monster_kill_flags(E)
//   save-last TEXT               the last line of the save file is TEXT
//   save party CELL VALUE        ... holds VALUE in party_table(CELL)
//   save totals CELL VALUE       ... holds VALUE in adventure_totals(CELL)
//   file-exists NAME             GAME_DIR/NAME exists
//   file-same NAME PATH          GAME_DIR/NAME holds the bytes of PATH (from
//                                the folder of PROBES)
//   file-lines NAME COUNT        GAME_DIR/NAME holds COUNT lines (CR LF, the
//                                end byte 0x1A not counted)
//   file-line NAME N TEXT        line N of GAME_DIR/NAME (1 the first, -1 the
//                                last) begins with TEXT
// Prints each failed probe; exit status 0 when all hold.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "files/save_reader.hpp"
#include "files/wide_values.hpp"
#include "screen/png.hpp"
#include "state/sjis.hpp"
#include "support/glyph_probe.hpp"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lines of a text file of the game: CR LF ends each, a 0x1A ends the file.
std::vector<std::string> text_lines(std::string bytes) {
  if (const std::size_t end = bytes.find('\x1A'); end != std::string::npos) bytes.resize(end);
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t crlf = bytes.find("\r\n", at);
    if (crlf == std::string::npos) {
      lines.push_back(bytes.substr(at));
      break;
    }
    lines.push_back(bytes.substr(at, crlf - at));
    at = crlf + 2;
  }
  return lines;
}

struct Prober {
  fs::path game, out, probes_dir;
  std::map<std::string, kal::Frame> shots;
  kal::testing::GlyphProbe glyphs;

  const kal::Frame* shot(const std::string& name) {
    auto it = shots.find(name);
    if (it != shots.end()) return &it->second;
    const std::string bytes = read_file(out / (name + ".png"));
    kal::Frame f;
    if (!kal::decode_png(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), f)) return nullptr;
    return &shots.emplace(name, f).first->second;
  }

  // The save's lines as the game reads them.
  std::vector<std::string> save_lines() { return kal::save::split_save_lines(read_file(game / "KAL95-U.DAT")); }

  // An empty string when the probe holds, else why not.
  std::string check(const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    if (verb == "pixel" || verb == "gtext") {
      std::string name;
      int x = 0, y = 0, c = 0, xs = 1, ys = 1;
      if (!(in >> name >> x >> y >> c) || c < 0 || c > 15) return "bad probe";
      if (verb == "gtext" && !(in >> xs >> ys)) return "bad probe";
      const kal::Frame* f = shot(name);
      if (!f) return "no shot " + name;
      if (x < 0 || y < 0 || x >= kal::kScreenWidth || y >= kal::kScreenHeight) return "outside the screen";
      if (verb == "pixel") {
        if (f->at(x, y) == kal::kPalette[static_cast<std::size_t>(c)]) return {};
        char found[16];
        std::snprintf(found, sizeof found, "%06X", static_cast<unsigned>(f->at(x, y)));
        return std::string("the pixel is ") + found;
      }
      in.get();  // the one blank before the text
      std::string text((std::istreambuf_iterator<char>(in)), {});
      return glyphs.shows(*f, x, y, kal::sjis_from_utf8(text), c, xs, ys) ? "" : "the text is not there";
    }
    if (verb == "text") {
      std::string name;
      int col = 0, row = 0, c = 0;
      if (!(in >> name >> col >> row >> c) || c < 0 || c > 7 || col < 0 || col >= kal::kTextColumns || row < 0 ||
          row >= kal::kTextRows)
        return "bad probe";
      const kal::Frame* f = shot(name);
      if (!f) return "no shot " + name;
      in.get();
      const std::string text((std::istreambuf_iterator<char>(in)), {});
      return glyphs.shows_text(*f, col, row, kal::sjis_from_utf8(text), c) ? "" : "the text is not there";
    }
    if (verb == "save-last") {
      in.get();
      const std::string want((std::istreambuf_iterator<char>(in)), {});
      const std::vector<std::string> lines = save_lines();
      if (lines.empty()) return "no save";
      const std::string got = kal::utf8_from_sjis(lines.back());
      return got == want ? "" : "the last line is " + got;
    }
    if (verb == "file-exists" || verb == "file-same" || verb == "file-lines" || verb == "file-line")
      return check_file(verb, in);
    if (verb == "save") {
      std::string cell, want;
      int slot = 0, field = 0;
      in >> cell;
      if (cell == "field" || cell == "wide") in >> slot >> field;
      if (cell == "monster_kill_flags" || cell == "party" || cell == "totals") in >> field;
      in.get();
      want.assign(std::istreambuf_iterator<char>(in), {});
      kal::GameTables t;
      const kal::save::SaveReadResult r = kal::save::read_save_lines(save_lines(), t);
      if (!r.ok()) return "the save is refused (Error Type " + std::to_string(r.error_type()) + ")";
      std::ostringstream got;
      if (cell == "option_digits") got << t.option_digits();
      else if (cell == "saved_message_wait") got << t.party_table[kal::pt::saved_message_wait];
      else if (cell == "music_off") got << t.game_state[kal::gs::music_off];
      else if (cell == "music_format") got << t.game_state[kal::gs::music_format];
      else if (cell == "music_path_prefix") got << kal::utf8_from_sjis(t.music_path_prefix());
      else if (cell == "field") got << t.character_fields(slot, field);
      else if (cell == "wide") {
        kal::rebuild_wide_values(t);
        got << std::setprecision(17) << t.character_wide(slot, field);
      }
      else if (cell == "party" && field >= 0 && field < 20) got << t.party_table[field];
      else if (cell == "totals" && field >= 0 && field < 4) {
        kal::rebuild_wide_values(t);
        kal::rebuild_adventure_count(t);
        got << std::setprecision(17) << t.adventure_totals[field];
      }
      else if (cell == "monster_kill_flags" && field >= 0 && field < kal::kill_flag_elements)
        got << t.monster_kill_flags[field];
      else return "unknown cell " + cell;
      return got.str() == want ? "" : cell + " is " + got.str();
    }
    return "unknown probe";
  }

  std::string check_file(const std::string& verb, std::istringstream& in) {
    std::string name;
    if (!(in >> name)) return "bad probe";
    const fs::path file = game / name;
    if (!fs::exists(file)) return "no file " + name;
    if (verb == "file-exists") return {};
    if (verb == "file-same") {
      std::string other;
      if (!(in >> other)) return "bad probe";
      return read_file(file) == read_file(probes_dir / other) ? "" : "the bytes differ from " + other;
    }
    const std::vector<std::string> lines = text_lines(read_file(file));
    long n = 0;
    if (!(in >> n)) return "bad probe";
    if (verb == "file-lines")
      return static_cast<long>(lines.size()) == n ? "" : "the file holds " + std::to_string(lines.size()) + " lines";
    const long count = static_cast<long>(lines.size());
    const long index = n < 0 ? count + n : n - 1;
    if (n == 0 || index < 0 || index >= count) return "no line " + std::to_string(n);
    in.get();
    const std::string want = kal::sjis_from_utf8(std::string(std::istreambuf_iterator<char>(in), {}));
    const std::string& got = lines[static_cast<std::size_t>(index)];
    return got.starts_with(want) ? "" : "the line is " + kal::utf8_from_sjis(got);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const char* const usage = "usage: kalderon-e2e-probe GAME_DIR OUT_DIR PROBES\n";
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << usage;
    return 0;
  }
  // Three operands, none an option taken for a file's name.
  if (argc != 4 || std::any_of(argv + 1, argv + argc, [](const char* a) { return a[0] == '-'; })) {
    std::cerr << usage;
    return 2;
  }
  Prober p;
  p.game = argv[1];
  p.out = argv[2];
  p.probes_dir = fs::path(argv[3]).parent_path();
  std::ifstream probes(argv[3], std::ios::binary);
  if (!probes) {
    std::cerr << "kalderon-e2e-probe: cannot read " << argv[3] << "\n";
    return 2;
  }
  int failed = 0, n = 0;
  std::string line;
  while (std::getline(probes, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string why = p.check(line);
    if (!why.empty()) {
      std::cout << argv[3] << ":" << n << ": " << line << ": " << why << "\n";
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
