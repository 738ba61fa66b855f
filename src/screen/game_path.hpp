#pragma once
// The game names its files the Windows way: "KAL95-U.DAT", "C:\RPGBGM\1-CITY.MID",
// in Shift-JIS and in any case. map_game_path() turns such a name into a path
// inside the game directory:
//  - "\" and "/" separate components, but a "\" that is the second byte of a
//    double-byte character ("ソ" is 0x83 0x5C) is part of that character;
//    empty components ("D:\\5") are skipped, as Windows does;
//  - the drive C: (either case) is the game directory, and so is a leading
//    separator; every other drive letter has no drive behind it on this
//    system: error 72 (drive not ready), as a Windows drive without a medium
//    answers;
//  - "." stays where it is; ".." would leave the game directory and is
//    refused with error 63, as is a name that names no file at all ("", "C:\")
//    or one holding a NUL byte;
//  - each component is converted to UTF-8 and matched against the existing
//    directory entries, first exactly, then with ASCII letters folded (so
//    "kal95-u.dat" finds "KAL95-U.DAT"); with no match it is used as given.
// The temporary files the game's output is written into are never matched.
#include <filesystem>
#include <string>
#include <string_view>

namespace kal {

class FileSystem;

std::filesystem::path map_game_path(std::string_view windows_name_sjis,
                                    const std::filesystem::path& game_dir, FileSystem& fs);

// The temporary an output or append file is written into before it is
// renamed over its target: ".~kal-NAME.tmp" beside the target.
inline constexpr std::string_view temp_file_prefix = ".~kal-";
std::filesystem::path temp_path_for(const std::filesystem::path& target);
bool is_temp_file_name(std::string_view name);

}  // namespace kal
