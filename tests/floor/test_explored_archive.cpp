#include <gtest/gtest.h>

#include "explored_test_support.hpp"
#include "files/save_number_line.hpp"
#include "floor/explored_archive.hpp"

namespace kal {
namespace {

using testing::ArchiveGame;
using testing::distinct_archive;
using testing::same_marks;

// MWRIT's file: 840 lines in row, number, slot order, scrambled but for
// row 20 number 0, the key on line 800; reading it back gives the table.
TEST(ExploredArchive, MwritLayoutAndRoundTrip) {
  for (int lab : {0, 1, 3}) {
    ArchiveGame a(lab);
    Game& g = a.g;
    const auto plain = distinct_archive(3);
    g.explored_archive = *plain;
    g.game_state[gs::floor_left] = 25;
    g.rng.script({0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f});
    MWRIT(g);
    EXPECT_TRUE(g.rng.script_done());
    const int key = 5500;
    const std::string name = lab == 0 ? "3W95M.DAT" : "395M" + std::to_string(lab + 1) + ".DAT";
    EXPECT_EQ(g.explored_file_name(), name);
    EXPECT_EQ(g.game_state[gs::file_activity], 3);

    // The table is plain again; the key, the noise and floor_left are new.
    EXPECT_TRUE(same_marks(g.explored_archive, *plain));
    EXPECT_EQ(g.explored_archive(0, 20, 0), key + 123);
    EXPECT_EQ(g.explored_archive(1, 20, 0), key + 800 - 2000);

    const auto lines = a.lines(name);
    ASSERT_EQ(lines.size(), 840u);
    EXPECT_EQ(lines[800], save::number_line(static_cast<float>(key + 123)));
    EXPECT_EQ(lines[801], save::number_line(static_cast<float>(key + 800 - 2000)));  // noise of slot 1
    for (int y = 0; y < 21; ++y) {
      for (int z = 0; z < 4; ++z) {
        for (int s = 0; s < 10; ++s) {
          if (y == 20 && z == 0) continue;
          const float stored = static_cast<float>((*plain)(s, y, z) + explored_offset(s, y, z, key, lab));
          ASSERT_EQ(lines[static_cast<std::size_t>(40 * y + 10 * z + s)], save::number_line(stored)) << s << y << z;
        }
      }
    }
    if (lab == 3) {
      EXPECT_EQ(lines[0][0], '-');  // a negative offset, written with "-"
    }

    ExploredTable back;
    EXPECT_EQ(read_explored_file(g, 21, back), ExploredRead::ok);
    EXPECT_EQ(g.game_state[gs::file_activity], 2);
    EXPECT_TRUE(same_marks(back, *plain));
  }
}

TEST(ExploredArchive, MwritWritesNothingWhenSavingIsOff) {
  ArchiveGame a;
  Game& g = a.g;
  g.explored_archive = *distinct_archive(1);
  g.game_state[gs::floor_left] = 3;
  g.game_state[gs::explored_save_off] = 1;
  const ExploredTable before = g.explored_archive;
  MWRIT(g);
  EXPECT_EQ(g.rng.draws(), 0u);
  EXPECT_FALSE(a.has("1W95M.DAT"));
  EXPECT_TRUE(g.explored_archive == before);
}

// The load of a group whose file is short, unreadable or holds bad values.
TEST(ExploredArchive, LoaderVerdicts) {
  struct Case {
    const char* what;
    int line;            // the line changed (-1: none)
    const char* text;    // its new text (nullptr: the file ends before it)
    int plain_value;     // or a plain value stored there (scrambled by the test), when text is ""
    bool expect_missing;
    bool expect_slot_cleared;
    bool damaged = false;  // the changed value is out of range: its own slot is cleared as well
  };
  // Floor 23: slot 2. Line 40*5 + 10*1 + 7 is (slot 7, row 5, number 1).
  const Case cases[] = {
      {"complete", -1, "", 0, false, false},
      {"short", 839, nullptr, 0, true, false},
      {"empty", 0, nullptr, 0, true, false},
      {"no number", 217, "abc", 0, true, false},
      {"key not whole", 800, " 5623.5 ", 0, true, false},
      {"key beyond any whole number the game keeps", 800, " 3E+12 ", 0, true, false},
      {"0 passes", 217, "", 0, false, false},
      {"11111 passes", 217, "", 11111, false, false},
      {"-1 fails", 217, "", -1, false, true, true},
      {"11112 fails", 217, "", 11112, false, true, true},
      {"a fraction is dropped (plain 100.5 under offset 1856)", 217, " 1956.5 ", 100, false, false},
      {"a start cell out of range fails", 40 * 20 + 10 * 2 + 7, "", 20000, false, true, true},
      {"floor number not checked", 40 * 20 + 10 * 1 + 7, "", 29995, false, false},
      {"a floor number no floor has", 40 * 20 + 10 * 1 + 7, "", 1234567, false, false, true},
      {"slot names another floor", 40 * 20 + 10 * 1 + 2, "", 24, false, true},
  };
  for (const Case& c : cases) {
    ArchiveGame a;
    Game& g = a.g;
    g.explored_archive = *distinct_archive(3);
    g.game_state[gs::floor_left] = 21;
    g.rng.script({0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    MWRIT(g);
    const int key = 5500;
    auto lines = a.lines("3W95M.DAT");
    if (c.line >= 0) {
      if (c.text == nullptr) {
        lines.resize(static_cast<std::size_t>(c.line));
      } else if (c.text[0] != '\0') {
        lines[static_cast<std::size_t>(c.line)] = c.text;
      } else {
        const int y = c.line / 40, z = c.line / 10 % 4, s = c.line % 10;
        lines[static_cast<std::size_t>(c.line)] =
            save::number_line(static_cast<float>(c.plain_value + explored_offset(s, y, z, key, 0)));
      }
    }
    a.write_lines("3W95M.DAT", lines);

    // Load floor 23 from town; the old table is a full group to see what stays.
    const auto old = distinct_archive(7);
    g.explored_archive = *old;
    g.party_table[pt::current_floor] = 23;
    g.party_table[pt::deepest_floor] = 40;
    g.game_state[gs::floor_left] = 0;
    load_explored_archive(g);
    EXPECT_FALSE(g.rt.files().is_open()) << c.what;

    const auto written = distinct_archive(3);
    for (int s = 0; s < 10; ++s) {
      for (int y = 0; y < 20; ++y) {
        for (int z = 0; z < 4; ++z) {
          float expected = (*written)(s, y, z);
          if (c.expect_missing || (c.expect_slot_cleared && s == 2) || (c.damaged && s == c.line % 10)) expected = 0;
          else if (c.line == 40 * y + 10 * z + s) expected = static_cast<float>(c.plain_value);
          ASSERT_EQ(g.explored_archive(s, y, z), expected) << c.what << " " << s << " " << y << " " << z;
        }
      }
      // A file that could not be taken leaves the header row as it was.
      const ExploredTable& header_source = c.expect_missing ? *old : *written;
      if (c.line != 40 * 20 + 10 + s) {
        EXPECT_EQ(g.explored_archive(s, 20, 1), header_source(s, 20, 1)) << c.what << " " << s;
      } else if (c.damaged) {
        EXPECT_EQ(g.explored_archive(s, 20, 1), 0) << c.what;
      }
      // An out-of-range start cell is not kept to fail the next load again.
      if (c.damaged && c.line == 40 * 20 + 10 * 2 + s) {
        EXPECT_EQ(g.explored_archive(s, 20, 2), 0) << c.what;
      }
    }
  }
}

TEST(ExploredArchive, MissingFileOrDriveNotReadyClearsTheDigits) {
  for (int fault : {0, ENXIO}) {
    ArchiveGame a;
    Game& g = a.g;
    if (fault != 0) {  // the file is there, the drive fails
      a.write_lines("1W95M.DAT", std::vector<std::string>(840, " 0 "));
      a.fs.fail_read(fault);
    }
    g.explored_archive = *distinct_archive(1);
    g.party_table[pt::current_floor] = 4;
    g.party_table[pt::deepest_floor] = 9;
    load_explored_archive(g);
    for (int s = 0; s < 10; ++s) EXPECT_EQ(g.explored_archive(s, 7, 2), 0) << fault;
    EXPECT_EQ(g.explored_archive(3, 20, 1), 4) << fault;
  }
}

// A disk error in the middle of the write: the disk message, a key, and the
// whole file again; meanwhile the old file stays whole.
TEST(ExploredArchive, DiskErrorDuringTheWriteRetriesTheWholeFile) {
  ArchiveGame a;
  Game& g = a.g;
  a.write_lines("1W95M.DAT", {"old"});
  g.explored_archive = *distinct_archive(1);
  const ExploredTable plain = g.explored_archive;
  g.game_state[gs::floor_left] = 4;
  g.rng.script({0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  a.fs.fail_nth_write(300, ENOSPC);
  std::string during;
  std::string message;
  a.backend.on_pump = [&](long) {
    if (during.empty()) {
      during = a.file("1W95M.DAT");
      message = a.text(22, 23, 28);
    }
  };
  a.backend.key(' ', 5);
  MWRIT(g);
  EXPECT_EQ(a.fs.faults_fired(), 1);
  EXPECT_EQ(during, "old\r\n\x1A");
  EXPECT_EQ(message, "ＤＩＳＫにスペースがないです");
  EXPECT_TRUE(same_marks(g.explored_archive, plain));  // scrambled only once

  ExploredTable back;
  EXPECT_EQ(read_explored_file(g, 1, back), ExploredRead::ok);
  EXPECT_TRUE(same_marks(back, plain));
  EXPECT_EQ(a.lines("1W95M.DAT").size(), 840u);
}

}  // namespace
}  // namespace kal
