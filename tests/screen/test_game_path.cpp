// Windows names from the game mapped into the game directory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "screen/file_system.hpp"
#include "screen/game_path.hpp"
#include "state/game_error.hpp"

namespace kal {
namespace {

namespace fs = std::filesystem;

class GamePath : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "kal-path-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    fs::create_directory(dir_ / "RPGBGM");
    for (const char* name : {"KAL95-U.DAT", "RPGBGM/1-CITY.MID", "ソ.DAT", "X.DAT", "x.dat", "Ａ.DAT",
                             ".~kal-SAVE.DAT.tmp"})
      std::ofstream(dir_ / name) << "x";
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string mapped(const std::string& name) {
    return map_game_path(name, dir_, posix_).lexically_relative(dir_).generic_string();
  }
  int error_of(const std::string& name) {
    try {
      map_game_path(name, dir_, posix_);
    } catch (const GameError& e) {
      return e.code();
    }
    return 0;
  }

  fs::path dir_;
  PosixFileSystem posix_;
};

TEST_F(GamePath, MapsWindowsNamesIntoTheGameDirectory) {
  struct Case {
    std::string name;  // Shift-JIS bytes
    std::string want;  // relative to the game directory, UTF-8
  } cases[] = {
      {"kal95-u.dat", "KAL95-U.DAT"},                  // ASCII case folded
      {"C:\\RPGBGM\\1-city.mid", "RPGBGM/1-CITY.MID"},  // drive C: is the game directory
      {"c:/rpgbgm/1-CITY.MID", "RPGBGM/1-CITY.MID"},
      {"\\KAL95-U.DAT", "KAL95-U.DAT"},
      {"C:RPGBGM\\.\\\\1-CITY.MID", "RPGBGM/1-CITY.MID"},  // "." and empty components
      {"\x83\x5C.DAT", "ソ.DAT"},                       // 0x5C inside "ソ" is no separator
      {"\x83\x5C\\NEW", "ソ/NEW"},
      {"new\\Sub.Dat", "new/Sub.Dat"},  // nothing to match: as given
      {"x.dat", "x.dat"},               // an exact match wins over a folded one
      {"X.dat", "X.DAT"},               // else the first folded match in byte order
      {"\x82\x81.DAT", "ａ.DAT"},       // full-width letters are not folded
      {".~KAL-save.dat.tmp", ".~KAL-save.dat.tmp"},  // a temporary is never matched
  };
  for (const Case& c : cases) EXPECT_EQ(mapped(c.name), c.want) << c.name;
}

TEST_F(GamePath, RefusesNamesOutsideTheGameDirectory) {
  struct Case {
    std::string name;
    int code;
  } cases[] = {
      {"D:\\RPGBGM\\1-CITY.MID", err::drive_not_ready},  // no other drive on this system
      {"z:X.DAT", err::drive_not_ready},
      {"..\\X.DAT", err::file_not_found},
      {"RPGBGM\\..\\..\\X.DAT", err::file_not_found},
      {"C:/../etc/passwd", err::file_not_found},
      {"", err::file_not_found},
      {"C:\\", err::file_not_found},
      {".", err::file_not_found},
      {std::string("X.DAT\0/../../Y", 14), err::file_not_found},
      {".~kal-SAVE.DAT.tmp", err::file_not_found},  // our own temporary
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(c.name), c.code) << c.name;
}

TEST(ErrnoMap, GivesTheGameCodes) {
  struct Case {
    int e, code;
  } cases[] = {{ENOENT, 63}, {EISDIR, 63},    {ENOTDIR, 63}, {ENAMETOOLONG, 63}, {EEXIST, 64},
               {ENOSPC, 67}, {EIO, 67},       {EDQUOT, 67},  {EFBIG, 67},        {ENXIO, 72},
               {ENOMEDIUM, 72}, {EROFS, 73},  {EACCES, 73},  {EPERM, 73},        {EINVAL, 67}};
  for (const Case& c : cases) EXPECT_EQ(error_code_from_errno(c.e), c.code) << c.e;
}

}  // namespace
}  // namespace kal
