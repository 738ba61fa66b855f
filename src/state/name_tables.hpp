#pragma once
// The built-in words for character states, facings, alignments, attributes
// and the music commands' device words, filled once at start-up after the
// save is loaded. Saves older than format 151 have no stored music prefix and
// get "M" here (tunes in the current directory).
namespace kal {

struct GameTables;

// status_names 1..9, compass_names 0..3, alignment_names 1..3, the default
// music prefix for old saves, music_device_strings 0..5, attribute_names 0..7,
// in this order. Reads save_format_version (global_record cell 14).
void fill_name_tables(GameTables& tables);

}  // namespace kal
