#pragma once
// The program-wide tables of the game: the roster, the party, the game-wide
// state cells, the totals, the item stock and monster catalogue, the music
// paths, the labyrinth's fixed random table and the vocabulary and rule tables
// filled at start-up.
//
// Every table keeps the bounds and element type the game gives it: numbers
// are single precision (float) unless they are one of the large values kept in
// double precision; texts are Shift-JIS byte strings. Every index is checked
// (error 9 outside the bounds).
//
// Cells are named by index constants in small namespaces:
//   fld   fields of a character_fields row         (character_fields(slot, fld::x))
//   wide  columns of character_wide                (character_wide(slot, wide::x))
//   pt    cells of party_table                     (party_table[pt::x])
//   gs    cells of game_state                      (game_state[gs::x])
//   gr    cells of global_record                   (global_record(gr::x))
//   adv   cells of adventure_totals; zone  cells of zone_state
// Cells that share storage stay one cell: global_record is field 84 of the
// roster rows, option_digits is monster_kill_flags[2000], the first save
// checksum lives in item_stock_digits[2000], item_name_out and
// explored_file_name are facility_texts[0] and [14], music_path_prefix is
// music_paths[2]. Accessors below name them; none is a separate copy.
#include <string>

#include "state/checked_array.hpp"

namespace kal {

// ---------------------------------------------------------------------------
// Sizes (element counts).
inline constexpr int roster_slots = 20;
inline constexpr int roster_fields = 86;
inline constexpr int wide_columns = 6;
inline constexpr int party_cells = 20;
inline constexpr int game_state_cells = 72;
inline constexpr int kill_flag_elements = 2001;
inline constexpr int item_stock_elements = 2001;
inline constexpr int fixed_random_entries = 4001;
inline constexpr int class_count = 8;
inline constexpr int class_fields = 18;
inline constexpr int spell_rows = 61;  // 0 unused, 1..60
inline constexpr int spell_columns = 6;
inline constexpr int race_count = 5;
inline constexpr int attribute_count = 8;
inline constexpr int max_party_size = 6;

// ---------------------------------------------------------------------------
// character_fields: the 86 fields of a roster row.
namespace fld {
inline constexpr int status_code = 0;
inline constexpr int character_identity_code = 1;
inline constexpr int character_left_floor = 2;
inline constexpr int character_left_position = 3;
inline constexpr int level_low = 4;   // char_level chunk, weight 1
inline constexpr int level_high = 5;  // weight 10^4
inline constexpr int first_attribute = 6;   // fields 6..13: attribute k in 6 + k
inline constexpr int first_item_slot = 14;  // fields 14..21: item slot n in 13 + n
inline constexpr int hp_low = 22;
inline constexpr int hp_high = 23;
inline constexpr int max_hp_low = 24;
inline constexpr int max_hp_high = 25;
inline constexpr int experience_0 = 26;  // weight 1
inline constexpr int experience_1 = 27;  // weight 10^4
inline constexpr int experience_2 = 28;  // weight 10^8
inline constexpr int gold_0 = 29;        // weight 1
inline constexpr int gold_1 = 30;        // weight 10^4
inline constexpr int gold_2 = 31;        // weight 10^8
inline constexpr int first_known_spells = 32;  // fields 32..43
inline constexpr int first_spell_points = 44;  // fields 44..75
inline constexpr int kills_0 = 76;       // weight 1
inline constexpr int kills_1 = 77;       // weight 10^4
inline constexpr int kills_2 = 78;       // weight 10^8
inline constexpr int ac_modifier = 79;
inline constexpr int spare_80 = 80;  // 80..82: saved and loaded, no rule uses them
inline constexpr int spare_81 = 81;
inline constexpr int spare_82 = 82;
inline constexpr int experience_3 = 83;  // weight 10^12
inline constexpr int global_record = 84;
inline constexpr int carried_value = 85;

// Computed addresses, the game's own formulas (the table access checks the result).
// Attribute k (0..7) and above it the flags of item slot k + 1.
constexpr int attribute(int k) { return 6 + k; }
// The flags of item slot n (1..8) share the field of attribute n - 1.
constexpr int item_flags(int n) { return 5 + n; }
// The item_number of item slot n (1..8).
constexpr int item_slot(int n) { return 13 + n; }
// Current and maximum spell points of school (0 holy, 1 magic) and spell level L (1..8).
constexpr int spell_points(int school, int level) { return 44 + 16 * school + level - 1; }
constexpr int max_spell_points(int school, int level) { return 52 + 16 * school + level - 1; }
}  // namespace fld

// character_wide: the large values of play, double precision.
namespace wide {
inline constexpr int char_level = 0;
inline constexpr int char_hp = 1;
inline constexpr int char_max_hp = 2;
inline constexpr int char_experience = 3;
inline constexpr int char_gold = 4;
inline constexpr int char_kills = 5;
}  // namespace wide

// ---------------------------------------------------------------------------
// party_table.
namespace pt {
inline constexpr int party_size = 0;
inline constexpr int first_member = 1;  // cells 1..6: party_members, roster slot + 1
inline constexpr int previous_floor = 7;
inline constexpr int previous_position = 8;
inline constexpr int current_floor = 9;
inline constexpr int party_position = 10;
inline constexpr int light_effect = 11;
inline constexpr int protection_effect = 12;
inline constexpr int identify_effect = 13;
inline constexpr int deepest_floor = 14;
inline constexpr int deepest_floor_check = 15;
inline constexpr int saved_message_wait = 16;
inline constexpr int spare_17 = 17;  // 17..19: read and written back, no rule uses them
inline constexpr int spare_18 = 18;
inline constexpr int spare_19 = 19;

// The cell of marching position p (1..6).
constexpr int party_members(int p) { return p; }
// deepest_floor_check = deepest_floor - 349.
inline constexpr int deepest_floor_check_offset = 349;
}  // namespace pt

// ---------------------------------------------------------------------------
// game_state: procedure inputs and results, options and exploration state.
// One cell may carry a different input for each procedure that reads it, so
// several names can share an index.
namespace gs {
inline constexpr int current_character = 1;  // roster slot a procedure works on (also the caster's)
// Cells 2..7: scratch cells. Combat's command menu marks the commands 1..6 in
// them, the treasure chest marks who tried to identify the trap
// (identify_tried), the miracle menu keeps its offers in 2..4 and the party
// reorder keeps the old marching order in them.
inline constexpr int first_scratch = 2;
constexpr int identify_tried(int p) { return p + 1; }     // party position p (1..6)
constexpr int command_allowed(int c) { return c + 1; }    // combat command c (1..6)
constexpr int miracle_offer(int e) { return e + 1; }      // miracle menu entry e (1..3)
constexpr int old_party_member(int p) { return p + 1; }   // party reorder copy, position p
inline constexpr int no_encounter_steps = 8;
inline constexpr int fight_kind = 9;
inline constexpr int miracle_member = 9;  // the same cell as an input of the miracle routine
inline constexpr int miracle_choice = 10;
inline constexpr int view_slot = 10;      // the same cell as the 3D view's slot input
inline constexpr int spell_request = 11;
inline constexpr int spell_target = 12;
inline constexpr int member_choice = 15;
inline constexpr int miracle_spell = 16;
inline constexpr int spell_school = 18;
inline constexpr int spell_list_row = 19;
inline constexpr int spell_choice = 20;
inline constexpr int message_wait = 22;
inline constexpr int moving_message_row = 23;
inline constexpr int fight_again = 26;
inline constexpr int discard_confirm_off = 28;
inline constexpr int map_view_level = 29;
inline constexpr int item_code = 30;
inline constexpr int floor_left = 31;
inline constexpr int arrival_mode = 32;
inline constexpr int spell_multiplier = 33;
inline constexpr int file_activity = 34;
inline constexpr int screen_mode = 36;
inline constexpr int caster_slot = 37;
inline constexpr int map_view_request = 38;
inline constexpr int memory_charges = 39;
inline constexpr int name_monster_number = 40;
inline constexpr int name_group = 41;
inline constexpr int mouse_clicked = 42;
inline constexpr int mouse_x = 43;
inline constexpr int mouse_y = 44;
inline constexpr int chooser_mark = 45;
inline constexpr int pictures_off = 46;
inline constexpr int camp_exit_request = 47;
inline constexpr int viewing_other_floor = 48;
inline constexpr int mystery_shop_kind = 49;
inline constexpr int mystery_shop_x = 50;
inline constexpr int mystery_shop_y = 51;
inline constexpr int quit_unsaved = 52;
inline constexpr int trap_map_floor = 53;
inline constexpr int mirror_fight = 54;
inline constexpr int bonus_labyrinth_floor = 55;
inline constexpr int bonus_labyrinth_position = 56;
inline constexpr int expert_mode = 57;
inline constexpr int nullification_steps = 58;
inline constexpr int blind_steps = 59;
inline constexpr int explored_save_off = 60;
inline constexpr int music_off = 61;
inline constexpr int mad_member = 62;
inline constexpr int mad_member_shift = 63;
inline constexpr int dizzy = 64;
inline constexpr int item_cast = 65;
inline constexpr int music_format = 66;
inline constexpr int write_ranking = 67;
inline constexpr int first_mirror_member = 68;  // cells 68..71
constexpr int mirror_member(int g) { return 68 + g; }  // enemy group g (0..3)
}  // namespace gs

// ---------------------------------------------------------------------------
// global_record: the 20 game-wide saved values, cell r = field 84 of roster row r.
namespace gr {
inline constexpr int marker_1444 = 0;
inline constexpr int adventure_count_high = 1;  // weight 10^4
inline constexpr int adventure_count_low = 2;   // weight 1
inline constexpr int memory_charges = 3;
inline constexpr int kept_4 = 4;  // 4, 5: never written by saving, carried through
inline constexpr int kept_5 = 5;
inline constexpr int marker_3410_a = 6;
inline constexpr int gold_paid_0 = 7;   // weight 1
inline constexpr int marker_222_a = 8;
inline constexpr int gold_paid_1 = 9;   // weight 10^4
inline constexpr int gold_paid_2 = 10;  // weight 10^8
inline constexpr int marker_222_b = 11;
inline constexpr int gold_paid_3 = 12;  // weight 10^12
inline constexpr int marker_3410_b = 13;
inline constexpr int save_format_version = 14;
inline constexpr int zone_record = 15;  // 10 x floor seed + spell nullification state
inline constexpr int trap_map_floor = 16;
inline constexpr int unused_17 = 17;
inline constexpr int exploration_digits = 18;
inline constexpr int labyrinth_number = 19;

// The values saving writes.
inline constexpr int marker_0_value = 1444;
inline constexpr int marker_3410_value = 3410;
inline constexpr int marker_222_value = 222;
inline constexpr int current_format_version = 170;
}  // namespace gr

namespace adv {
inline constexpr int next_level_experience = 0;  // not saved
inline constexpr int fight_experience_pool = 1;  // not saved
inline constexpr int adventure_count = 2;
inline constexpr int total_gold_paid = 3;
}  // namespace adv

namespace zone {
inline constexpr int nullification = 0;  // 0 off, 1 active, 2 active as saved
inline constexpr int floor_seed = 1;     // 0..1000, index into fixed_random_table
}  // namespace zone

// Elements of the tables with a second name.
namespace ft {
inline constexpr int item_name_out = 0;
inline constexpr int first_facility = 1;   // 1 pub, 2 shop, 3 hotel, 4 temple, 5 castle
inline constexpr int first_item_kind = 6;  // 6..13
inline constexpr int explored_file_name = 14;
}  // namespace ft

// enemy_group_record: the 37 fields of a monster group's record
// (rules/monster_records.hpp writes them). A field 13..23 above 9999 carries
// an ability flag on top of its attack value (the value is the field MOD 10000).
namespace egr {
inline constexpr int field_count = 37;
inline constexpr int monster_exp_low = 0;    // experience per monster MOD 10000
inline constexpr int monster_exp_high = 1;   // INT(experience / 10000)
inline constexpr int monster_level = 2;
inline constexpr int monster_type_code = 3;  // monster_type * 1000 + spell resistance
inline constexpr int monster_ac = 4;
inline constexpr int hp_dice_sides = 5;      // monster_hp_dice: sides, count, base
inline constexpr int hp_dice_count = 6;
inline constexpr int hp_dice_base = 7;
inline constexpr int appearing_code = 8;     // digits h t u: u + t rolls of 1..h, at most 9
inline constexpr int agility_code = 9;       // count * 1000 + die * 100 + bonus
inline constexpr int monster_drain = 10;
inline constexpr int monster_regeneration = 11;
inline constexpr int attack_digits = 12;     // holy level, magic level, breath, attacks
inline constexpr int first_attack = 13;      // monster_attacks: fields 13..36
// Attack k (1..8): number of dice, die sides, damage bonus.
constexpr int attack_dice(int k) { return 3 * k + 10; }
constexpr int attack_sides(int k) { return 3 * k + 11; }
constexpr int attack_bonus(int k) { return 3 * k + 12; }
// The ability_flag marks, in field order.
inline constexpr int poison = 13;
inline constexpr int paralysis = 14;
inline constexpr int stoning = 15;
inline constexpr int death_blow = 16;
inline constexpr int gaze = 17;
inline constexpr int calls_companions = 18;
inline constexpr int flees = 19;
inline constexpr int no_negotiation = 20;
inline constexpr int sleep_resistance = 21;
inline constexpr int fire_resistance = 22;
inline constexpr int cold_resistance = 23;
inline constexpr int no_flight = 24;  // the party cannot flee; set by no kind
inline constexpr float flag = 10000;  // what a set flag adds to its field
}  // namespace egr

// enemy_monster_state: the 12 fields of one monster of an enemy group.
namespace ems {
inline constexpr int field_count = 12;
inline constexpr int monster_max_hp = 0;
inline constexpr int monster_hp = 1;
inline constexpr int monster_condition = 2;  // 0 normal, 1 asleep, above 1 disabled
inline constexpr int monster_seals = 3;      // digits: spells, special attacks, breath, gaze
// monster_cast_digits: holy casts left in fields 4 (levels 1..4) and 5
// (levels 5..8), magic in 6 and 7; one decimal digit per level, level k at
// place (k - 1) MOD 4.
inline constexpr int holy_casts = 4;
inline constexpr int magic_casts = 6;
inline constexpr int monster_action = 8;
inline constexpr int monster_current_ac = 9;
inline constexpr int monster_spell = 10;
inline constexpr int monster_spell_resistance = 11;
}  // namespace ems

namespace kill {
inline constexpr int flag_elements = 2000;  // elements 0..1999 hold the catalogue flags
inline constexpr int option_digits = 2000;
}  // namespace kill

namespace stock {
inline constexpr int digit_elements = 2000;  // elements 0..1999 hold the stock digits
inline constexpr int first_checksum = 2000;  // element 2000 holds s1
inline constexpr int no_digits = 25555;      // an element whose five digits are all 0
}  // namespace stock

namespace music {
inline constexpr int path_prefix = 2;  // music_paths element 2: music_path_prefix
}  // namespace music

// ---------------------------------------------------------------------------
struct GameTables {
  // The roster.
  CheckedArray<std::string, roster_slots> character_names;
  CheckedGrid<float, roster_slots, roster_fields> character_fields;
  CheckedGrid<double, roster_slots, wide_columns> character_wide;

  // The party and the game-wide cells.
  CheckedArray<float, party_cells> party_table;
  CheckedArray<float, game_state_cells> game_state;
  CheckedArray<double, 4> adventure_totals;
  CheckedArray<float, 2> zone_state;
  CheckedArray<float, kill_flag_elements> monster_kill_flags;
  CheckedArray<float, item_stock_elements> item_stock_digits;
  CheckedArray<std::string, 3> music_paths;

  // The labyrinth's fixed supply of random numbers (rebuilt at every start).
  CheckedArray<float, fixed_random_entries> fixed_random_table;

  // Texts read from the text table file.
  CheckedArray<std::string, 15> facility_texts;
  CheckedArray<std::string, class_count> class_names;
  CheckedArray<std::string, spell_rows> spell_names;
  CheckedArray<std::string, race_count> race_names;
  CheckedArray<std::string, 15> trap_names;

  // Built-in vocabulary.
  CheckedArray<std::string, 10> status_names;
  CheckedArray<std::string, 4> compass_names;
  CheckedArray<std::string, 4> alignment_names;
  CheckedArray<std::string, attribute_count> attribute_names;
  CheckedArray<std::string, 6> music_device_strings;
  CheckedArray<std::string, 68> monster_words;
  CheckedArray<std::string, 42> item_words;

  // Built-in rules.
  CheckedGrid<float, class_count, class_fields> class_table;
  CheckedArray<float, class_count> class_exp_factor;
  CheckedGrid<float, spell_rows, spell_columns> spell_table;
  CheckedGrid<float, race_count, attribute_count> race_base_attributes;

  // --- cells with a second name: the same storage, never a copy ---------------
  template <class I>
  float& global_record(I r) {
    return character_fields(r, fld::global_record);
  }
  template <class I>
  const float& global_record(I r) const {
    return character_fields(r, fld::global_record);
  }
  float& option_digits() { return monster_kill_flags[kill::option_digits]; }
  const float& option_digits() const { return monster_kill_flags[kill::option_digits]; }
  float& stock_checksum() { return item_stock_digits[stock::first_checksum]; }
  const float& stock_checksum() const { return item_stock_digits[stock::first_checksum]; }
  std::string& item_name_out() { return facility_texts[ft::item_name_out]; }
  const std::string& item_name_out() const { return facility_texts[ft::item_name_out]; }
  std::string& explored_file_name() { return facility_texts[ft::explored_file_name]; }
  const std::string& explored_file_name() const { return facility_texts[ft::explored_file_name]; }
  std::string& music_path_prefix() { return music_paths[music::path_prefix]; }
  const std::string& music_path_prefix() const { return music_paths[music::path_prefix]; }

  // A roster row's field by name.
  template <class I, class J>
  float& field(I slot, J f) {
    return character_fields(slot, f);
  }
  template <class I, class J>
  const float& field(I slot, J f) const {
    return character_fields(slot, f);
  }

  // --- the party's derived values and its saved marching order ---------------
  // member_record: one row per party position (row p - 1 = position p) of 37
  // fields; field names in rules/combat_values.hpp (namespace mr). Rows move
  // with their members (fields 0..35), field 36 stays with the position.
  CheckedGrid<float, max_party_size, 37> member_record;
  // saved_party_order: the marching order (roster slot + 1 per position, cells
  // 0..5) as it was when the current fight began; cells 6 and 7 are never
  // written and nothing clears the cells after a fight.
  CheckedArray<float, 8> saved_party_order;

  // --- the enemy groups' monsters on the battlefield (combat/) ---------------
  // Per group slot g (0..3): enemy_group_count(g) monsters alive (0..9) and
  // enemy_group_unidentified(g), 1 while the party has not recognised the
  // group (the first group pictures of a fight follow the value the last
  // fight left). enemy_monster_agility(g, m) of monster m (0..8);
  // enemy_group_mp(g, school, level - 1) the spell points of a mirror copy;
  // initiative_table(row, slot), row 0 the party, rows 1..4 groups 0..3.
  // None of them is saved.
  CheckedArray<float, 4> enemy_group_count;
  CheckedArray<float, 4> enemy_group_unidentified;
  CheckedGrid<float, 4, 9> enemy_monster_agility;
  CheckedCube<float, 4, 2, 8> enemy_group_mp;
  CheckedGrid<float, 5, 9> initiative_table;
  // --- end of the monsters on the battlefield ---------------------------------

  // --- the properties of the item last given to ICAL ---------------------------
  // item_props: 13 cells rewritten by every ICAL call (rules/item_properties.hpp
  // names them, namespace ip); valid only until the next call, never saved.
  CheckedArray<float, 13> item_props;

  // --- the floor the party is on ------------------------------------------------
  // floor_map(x, y, layer): 20 by 20 cells of 4 layers (content, west edge,
  // south edge, room mark), each value parameter * 100 + code; the encoding
  // is in floor/floor_encoding.hpp. floor_room_map(x, y): the room marks
  // (layer 3) as they stood at the end of the last floor build.
  CheckedCube<float, 20, 20, 4> floor_map;
  CheckedGrid<float, 20, 20> floor_room_map;
  // other_floor_map: the floor the floor-map viewer last built to show
  // another floor than the party's, in floor_map's layout. Never saved.
  CheckedCube<float, 20, 20, 4> other_floor_map;

  // --- the walls around the party (labyrinth/view_slots.hpp) -----------------
  // view_cells: cells 0..19 the wall class of each view slot as CALC last
  // classified it (0 door, 1 hidden passage, 2 open, 3 wall), cells 20..39 the
  // content code of the cell beyond that wall. Never saved.
  CheckedArray<float, 40> view_cells;
  // --- end of the walls around the party -------------------------------------

  // --- explored cells (files/explored_file.hpp) ------------------------------
  // explored_archive(slot, row, number): the explored digits of the ten floors
  // of one floor group (slot = (floor + 9) MOD 10; rows 0..19 = the floor's y,
  // number k covers x = 5k..5k+4, digit 10^(x MOD 5) set = explored); row 20
  // is the header: key or noise, floor number, start cell, exit cell.
  // explored_floor(y, k): the same digits for the bonus labyrinth's temporary
  // floor. explored_loaded: another group read by the floor-map viewer.
  // None of them is saved.
  CheckedCube<float, 10, 21, 4> explored_archive;
  CheckedGrid<float, 20, 4> explored_floor;
  CheckedCube<float, 10, 21, 4> explored_loaded;
  // --- end of explored cells -------------------------------------------------

  // --- the enemy groups (rules/monster_records.hpp, rules/monster_names.hpp) ---
  // Four group slots. enemy_group_source(g): the group's monster number, a
  // party position for a copied member, -1 for no group. enemy_group_record(g,
  // field) and enemy_group_names(g, 0 true name / 1 unidentified name) mean
  // something only while the slot has a group; a slot without one keeps what
  // an earlier fight left (the monster catalogue names into slot 0 outside
  // fights). enemy_monster_state(g, m, field): monster m (0..8) of group g.
  // None of them is saved.
  CheckedArray<float, 4> enemy_group_source;
  CheckedGrid<float, 4, egr::field_count> enemy_group_record;
  CheckedGrid<std::string, 4, 2> enemy_group_names;
  CheckedCube<float, 4, 9, ems::field_count> enemy_monster_state;
  // --- end of the enemy groups ------------------------------------------------

  bool operator==(const GameTables&) const = default;
};

}  // namespace kal
