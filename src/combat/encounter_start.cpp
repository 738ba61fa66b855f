// The announcement of an encounter: the fight's first values, the frame and
// message, the encounter tune and the encounter picture.
#include <string>

#include "combat/encounter_setup.hpp"
#include "game/game.hpp"
#include "game/tunes.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

// Pause lengths passed to rt.pause: after the tune starts, between the small and the large
// picture, and the two closing waits.
constexpr int tune_ticks = 70;
constexpr int mad_message_ticks = 150;
constexpr int last_ticks = 60;
constexpr int tune_tail_ticks = 40;

// Loads picture number n; false when the load fails (the handler has moved
// picture_state on).
bool load_picture(Game& g, Fight& f, int n) {
  // The fall-back kind is dropped here; callers read f.picture_state instead, which the handler
  // has already moved on.
  PictureFallback next{};
  return load_fight_picture(g, f, n, next);
}

// Draws the loaded picture as a size-by-size square from (x, y), then frees it; for example 272,
// 128, 96 covers 272..367 by 128..223.
void draw_and_free(Game& g, int x, int y, int size) {
  g.rt.picture_draw(x, y, x + size - 1, y + size - 1);
  g.rt.picture_free();
}

}  // namespace

std::string encounter_tune_file(const GameTables& t) { return tune_file(t, "-ENCOUN."); }

// Must run first: it resets picture_state and the fight's party and floor values that the later
// set-up steps read.
void fight_entry(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  f.picture_state = 0;
  rt.cls_graphics();
  rt.print_at(0, 0, std::string(79, ' '));
  for (int grp = 0; grp < 4; ++grp)
    for (int m = 0; m < 9; ++m) g.enemy_monster_state(grp, m, ems::monster_hp) = 0;
  f.party_top_level = 0;
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) {
    const double level = g.character_wide(party_member_slot(g, p), wide::char_level);
    if (level > f.party_top_level) f.party_top_level = level;
  }
  // With this cap, 8 times the top level is at most 32000, so the deep-floor limit in
  // deep_strength stays near the 29999 ceiling.
  if (f.party_top_level > 4000) f.party_top_level = 4000;
  rt.print_at(0, 1, std::string(78, ' '));
  f.fight_floor = to_int32(g.party_table[pt::current_floor]);
  f.reward_class = g.game_state[gs::fight_kind];
  g.game_state[gs::nullification_steps] += 30;
  const float mad = g.game_state[gs::mad_member];
  // mad_member holds a party position, turned here into a roster slot; -1 when nobody is mad, and
  // then encounter_start does not index names with it.
  f.mad_member_slot = mad > 0 ? party_member_slot(g, to_int32(mad)) : -1;
}

void encounter_start(Game& g, const Fight& f) {
  Runtime& rt = g.rt;
  // Three boxes, each one pixel inside the last, give a frame three pixels thick.
  rt.box(118, 118, 522, 242, 7);
  rt.box(119, 119, 521, 241, 7);
  rt.box(120, 120, 520, 240, 7);
  if (g.game_state[gs::mad_member] > 0) {
    rt.gtext(160, 162, g.character_names[f.mad_member_slot] + SJ("が狂った"), 5, 2, 2);
    rt.pause(mad_message_ticks);
  } else {
    rt.gtext(160, 162, SJ("モンスターと遭遇した"), 5, 2, 2);
  }
}

void start_encounter_music(Game& g, Fight& f) {
  // Stored as 1 or 0 even with music off, because the final extra pause depends only on whether
  // the file exists.
  f.encounter_tune_found = g.rt.files().exists(encounter_tune_file(g)) ? 1 : 0;
  if (f.encounter_tune_found == 1 && !(g.game_state[gs::music_off] > 0)) {
    g.rt.mci(tune_open_command(g, "-ENCOUN."));
    g.rt.mci("PLAY " + tune_alias(g));
    g.rt.pause(tune_ticks);
  }
}

void show_encounter_picture(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  // The picture sequence runs only while the encounter tune plays for a normal fight; otherwise
  // only the closing pauses follow.
  const bool announce = f.encounter_tune_found == 1 && !(g.game_state[gs::music_off] > 0) &&
                        !(g.game_state[gs::mad_member] > 0);
  const bool pictures = g.game_state[gs::pictures_off] != 1 && !(g.game_state[gs::mirror_fight] > 0);
  if (announce) {
    // With pictures off the steps are pause then large, and large ends at once, so only the pause
    // remains.
    enum class Step { load_own, load_kind, pause, large, done } step = pictures ? Step::load_own : Step::pause;
    // Own pictures are numbered monster_number + 1, so monster 0 uses picture 1.
    int picture = f.monster_number + 1;
    while (step != Step::done) {
      switch (step) {
        case Step::load_own:
          f.picture_state = 77;
          picture = f.monster_number + 1;
          if (load_picture(g, f, picture)) {
            rt.fill_box(118, 118, 522, 242, 0, 0);
            draw_and_free(g, 272, 128, 96);
            step = Step::pause;
          } else {
            step = Step::load_kind;  // the handler moved picture_state to 78
          }
          break;
        case Step::load_kind:
          picture = f.kind_picture;
          if (load_picture(g, f, picture)) {
            rt.fill_box(118, 118, 522, 242, 0, 0);
            draw_and_free(g, 272, 128, 96);
          }
          step = Step::pause;  // after a failure picture_state is 0
          break;
        case Step::pause:
          rt.pause(tune_ticks);
          step = Step::large;
          break;
        case Step::large:
          // The loop ends only here or after a large picture is drawn, so every failure path must
          // bring picture_state to 0.
          if (f.picture_state == 0 || !pictures) {
            step = Step::done;
            break;
          }
          if (f.picture_state == 78) picture = f.kind_picture;
          {
            const int state = f.picture_state;
            if (load_picture(g, f, picture)) {
              rt.fill_box(272, 128, 370, 228, 0, 0);
              draw_and_free(g, 224, 80, 192);
              step = Step::done;
            } else {
              // A large own picture that fails falls back to the kind picture; any other failure
              // returns to a pause before large is checked again.
              step = state == 77 ? Step::load_kind : Step::pause;
            }
          }
          break;
        case Step::done:
          break;
      }
    }
  }
  // These waits always run: 60 ticks, plus 40 when the tune exists. The final fill covers both the
  // frame and the 192-pixel picture at 224..415 by 80..271.
  rt.pause(last_ticks);
  if (f.encounter_tune_found == 1) rt.pause(tune_tail_ticks);
  rt.fill_box(118, 80, 522, 274, 0, 0);
}

}  // namespace kal
