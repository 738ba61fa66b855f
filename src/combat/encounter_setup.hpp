#pragma once
// The steps of a fight's set-up, in the order FIGHT runs them. Each works on
// the game's tables and the fight's working values; group slots g are 0..3,
// monster indices m 0..8.
#include <string>

#include "combat/fight.hpp"
#include "state/game_tables.hpp"

namespace kal {

class GameError;

// One draw of the generator, widened for the set-up's arithmetic.
double fight_rnd(Game& g);

// The attributes the set-up reads from member_record (current values).
inline constexpr int attribute_knowledge = 2;
inline constexpr int attribute_agility = 4;
inline constexpr int attribute_luck = 6;

// --- the announcement -------------------------------------------------------
void fight_entry(Game& g, Fight& f);
void encounter_start(Game& g, const Fight& f);
void start_encounter_music(Game& g, Fight& f);
void show_encounter_picture(Game& g, Fight& f);
// "-ENCOUN." in the current format.
std::string encounter_tune_file(const GameTables& t);

// --- strength and groups ----------------------------------------------------
void compute_encounter_strength(Game& g, Fight& f);
void choose_enemy_groups(Game& g, Fight& f);

// --- pictures of the groups and the fight's error handler -------------------
// The group picture of slot g at its place (96 x 96), its own picture or its
// kind picture as enemy_group_unidentified says, falling back to the kind
// picture and then to none. Nothing for a slot without a group or in the
// mirror fight.
void draw_group_picture(Game& g, Fight& f, int slot);
// What a failed picture load does next.
enum class PictureFallback { kind_picture, after_small_picture, end_of_group_picture };
// fight_error_handler: files closed, then the fall-back that picture_state
// names (and picture_state moved on); any other error with picture_state 0
// is the fatal stop: the screen cleared, the code and the location at column
// 34 of row 12, 500 ticks, and the run ends.
PictureFallback fight_error_handler(Game& g, Fight& f, const GameError& e);
// Loads picture number n (monster_picture_file); on a failure the handler's
// fall-back is put in `next` and false returned.
bool load_fight_picture(Game& g, Fight& f, int n, PictureFallback& next);

// --- sizes and monsters -----------------------------------------------------
// The set-up's reset, party measures, reward class, group 0's size, the
// weak party's halving and the frames.
void prepare_groups(Game& g, Fight& f);
void roll_group_size(Game& g, Fight& f, int slot);
void create_group_monsters(Game& g, Fight& f, int slot);
// The group's line on text row g + 1.
void draw_group_line(Game& g, int slot);

// --- surprise, negotiation, the other groups --------------------------------
// Returns false when a negotiation succeeded (the fight ends without
// rounds), true when the rounds begin.
bool surprise_and_negotiation(Game& g, Fight& f);

// --- the copies of party members --------------------------------------------
void build_mirror_group(Game& g, Fight& f, int slot);
void mirror_group_state(Game& g, Fight& f, int slot);
void build_mad_member_group(Game& g, Fight& f);
void mad_member_group_state(Game& g, Fight& f);

// The whole set-up; true when the rounds begin, false after a successful
// negotiation.
bool encounter_setup(Game& g, Fight& f);

}  // namespace kal
