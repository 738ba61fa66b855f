/*
 * Runs the castle's level judgement. castle_screen picks a member (directly with a party of one)
 * and stores its slot in game_state's current_character. judge_member then loops level_judgement,
 * followed either by the question or, during a limit run, by a look at the input that does not
 * wait. level_judgement compares the experience with the threshold from LVCALC. On a rise it
 * writes level, maximum HP, attributes and spell points into the Game tables; a refusal sets
 * experience_short, so the question offers only leaving. CastleVisit carries limit_run and
 * experience_short between these calls.
 */
#include "town/castle.hpp"

#include <string>

#include "game/button.hpp"
#include "game/close_tune.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "game/tunes.hpp"
#include "magic/spell_learning.hpp"
#include "rules/castle_rules.hpp"
#include "rules/experience.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "town/facility_entry.hpp"

namespace kal {

namespace {

constexpr int castle_facility = 5;

namespace castle_colour {
inline constexpr int frame = gcol::dark_magenta;
inline constexpr int text = tcol::yellow;
inline constexpr int question = tcol::white;
inline constexpr int label = gcol::yellow;
inline constexpr int greyed = gcol::red;
}  // namespace castle_colour

// The buttons of the question, their labels left of the boxes.
constexpr PixelRect run_box{192, 398, 268, 430};
constexpr PixelRect one_level_box{304, 398, 380, 430};
constexpr PixelRect leave_box{416, 398, 492, 430};
constexpr int label_y = 405;
// The click bands of the question: run, one level, leave.
constexpr int click_top = 398, click_bottom = 430;
constexpr int click_left = 192, run_right = 270, one_level_right = 397, click_right = 492;

// game_state holds floats, so the slot stored by castle_screen is read back as an int on every
// use.
int judged_slot(const Game& g) { return to_int32(g.game_state[gs::current_character]); }

// The refusal: who, class, level, and the experience missing.
void refusal(Game& g, CastleVisit& v, int slot, double missing) {
  Runtime& rt = g.rt;
  rt.cls();
  // A refusal ends any limit run: click events go off here and limit_run is cleared below, so the
  // question follows the refusal screen.
  if (v.limit_run) rt.click_events(false);
  rt.print_at(29, 3, g.character_names[slot]);
  rt.print_at(37, 5, g.class_names[identity_class(g.field(slot, fld::character_identity_code))]);
  rt.print_at(37, 7, "LEVEL  " + number_print(g.character_wide(slot, wide::char_level)));
  v.limit_run = false;
  rt.print_at(19, 19, SJ("次のレベルになるには 経験値が ") + number_print(missing) + SJ(" 不足です"));
  // experience_short makes judgement_question grey out the first two buttons and ignore every key
  // but the leaving ones.
  v.experience_short = true;
}

// The new maximum HP of a rise to `level`.
void castle_raise_max_hp(Game& g, int slot, double level) {
  const int c = identity_class(g.field(slot, fld::character_identity_code));
  // The hit die is the hp code's remainder by 10; a code of 38 gives die 8.
  const int die = MOD(g.class_table(c, cls::hp_code), 10);
  const int health = attribute_value(g.field(slot, fld::attribute(1)));
  double& max_hp = g.character_wide(slot, wide::char_max_hp);
  double& hp = g.character_wide(slot, wide::char_hp);
  const double rolled = roll_max_hp(g.rng, level, die, max_hp, health);
  const MaxHpRise r = settle_max_hp(rolled, max_hp, hp, level, die);
  // When settle_max_hp reports no change, nothing is printed or stored.
  if (!r.changes) return;
  g.rt.print_at(49, 5, number_print(r.shown));
  if (r.rise_text) g.rt.print_at(23, 5, SJ("ＨＰが ") + number_print(r.rise) + SJ(" 上昇した"));
  // max_hp and hp are references into the character's wide fields, so these writes store the
  // result directly.
  max_hp = r.max_hp;
  hp = r.hp;
}

// Each attribute in turn: touched on a draw below 0.6, then moved by the draw r.
void change_attributes(Game& g, int slot) {
  Runtime& rt = g.rt;
  const int race = identity_race(g.field(slot, fld::character_identity_code));
  for (int k = 0; k < attribute_count; ++k) {
    // Attribute k goes on row 7 + k, so the eight attributes fill rows 7 to 14.
    const int row = 7 + k;
    rt.print_at(25, row, g.attribute_names[k] + SJ("度          "));
    const int base = to_int32(g.race_base_attributes(race, k));
    float& field = g.field(slot, fld::attribute(k));
    const double touch = static_cast<double>(g.rng.rnd()) * 10;
    // A first draw below 0.6 lets the attribute move. A second draw gives r from 1 to 100, and
    // attribute_step turns r, the current value and the race base into the step.
    if (touch < 6) {
      const int r = to_int32(INT(static_cast<double>(g.rng.rnd()) * 100)) + 1;
      const int step = attribute_step(r, attribute_value(field), base);
      if (step != 0) {
        rt.print_at(31, row, step > 0 ? SJ("が増加した") : SJ("が減少した"));
        // to_single keeps the field single precision after the double sum.
        field = to_single(field + static_cast<double>(step));
      }
    }
    // The shown ceiling is the race base plus 10.
    rt.print_at(50, row, print_using("## / ##", {attribute_value(field), base + 10}));
  }
}

void print_spell_point_maxima(Game& g, int slot) {
  for (int school = 0; school < 2; ++school) {
    for (int l = 1; l <= 8; ++l) {
      // School 0 goes on row 16 and school 1 on row 17. Levels 1..8 sit four columns apart from
      // column 45, so level 3 is at column 53.
      g.rt.print_at(45 + 4 * (l - 1), 16 + school,
                    print_using("###", {g.field(slot, fld::max_spell_points(school, l))}));
    }
  }
}

// A member judged until castle_leave: its place.
Place judge_member(Game& g, CastleVisit& v) {
  // Each pass makes one judgement. The loop ends only through castle_leave, whose Place decides
  // whether castle_screen starts over or returns to the town.
  CastleStep step = level_judgement(g, v);
  for (;;) {
    switch (step) {
      case CastleStep::leave:
        return castle_leave(g);
      case CastleStep::run_look:
        // During a run no question is asked: a stop leaves the castle, and otherwise the next
        // judgement follows at once.
        if (limit_run_stops(g)) return castle_leave(g);
        break;
      case CastleStep::question:
        switch (judgement_question(g, v)) {
          case CastleChoice::leave:
            return castle_leave(g);
          case CastleChoice::run:
            start_limit_run(g, v);
            break;
          // one_level starts another judgement. none cannot actually arrive here, because
          // judgement_question loops until a choice is made.
          case CastleChoice::one_level:
          case CastleChoice::none:
            break;
        }
        break;
    }
    step = level_judgement(g, v);
  }
}

}  // namespace

CastleStep level_judgement(Game& g, CastleVisit& v) {
  Runtime& rt = g.rt;
  const int slot = judged_slot(g);
  const double experience = g.character_wide(slot, wide::char_experience);
  // This is checked before LVCALC, so a member above castle_top_judged_level leaves without any
  // screen.
  if (g.character_wide(slot, wide::char_level) > castle_top_judged_level) return CastleStep::leave;
  LVCALC(g);
  const double needed = g.adventure_totals[adv::next_level_experience];
  // During a run the screen is not cleared, so each rise draws over the previous one.
  if (!v.limit_run) rt.cls();
  rt.colour(castle_colour::text);
  v.experience_short = false;
  if (experience < needed) {
    refusal(g, v, slot, needed - experience);
    return CastleStep::question;
  }
  // The new level is passed to castle_raise_max_hp, which rolls with it.
  const double level = g.character_wide(slot, wide::char_level) + 1;
  rt.print_at(19, 2, g.character_names[slot] + SJ(" は ") + number_print(level) + SJ(" レベルになった"));
  g.character_wide(slot, wide::char_level) = level;
  castle_raise_max_hp(g, slot, level);
  change_attributes(g, slot);
  // spell_choice is reset before SPM recomputes the spells whose maxima are printed next.
  g.game_state[gs::spell_choice] = 0;
  SPM(g);
  print_spell_point_maxima(g, slot);
  // run_look skips the question, so a run goes on until the input stops it or a refusal ends it.
  return v.limit_run ? CastleStep::run_look : CastleStep::question;
}

CastleChoice castle_question_click(double x, double y, bool experience_short) {
  // The order matters. Outside the band gives none. Next, anything right of 397 leaves, even after
  // a refusal. Only then does a refusal block the other two. So (450, 410) leaves, (300, 410)
  // gives one_level and (250, 410) gives run.
  if (y < click_top || y > click_bottom || x < click_left || x > click_right) return CastleChoice::none;
  if (x > one_level_right) return CastleChoice::leave;
  if (experience_short) return CastleChoice::none;
  return x > run_right ? CastleChoice::one_level : CastleChoice::run;
}

CastleChoice judgement_question(Game& g, const CastleVisit& v) {
  Runtime& rt = g.rt;
  rt.colour(castle_colour::question);
  rt.print_at(23, 21, g.character_names[judged_slot(g)] + SJ(" はさらにレベル判定を受けますか ?"));
  // After a refusal the first two labels are drawn greyed and without boxes; the leave label keeps
  // its colour.
  const int label = v.experience_short ? castle_colour::greyed : castle_colour::label;
  if (!v.experience_short) {
    draw_button(rt, run_box);
    draw_button(rt, one_level_box);
  }
  rt.gtext(182, label_y, SJ("2 上限まで"), label);
  rt.gtext(294, label_y, SJ("1 １レベル"), label);
  draw_button(rt, leave_box);
  rt.gtext(406, label_y, SJ("0 中止する"), castle_colour::label);
  for (;;) {
    // key::none means a click, whose position is in game_state. The no-keys are tested before the
    // refusal check, so they leave in both states.
    const int k = wait_key_or_click(g);
    CastleChoice choice = CastleChoice::none;
    if (k == key::none) {
      choice = castle_question_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y], v.experience_short);
    } else if (is_no_key(k)) {
      choice = CastleChoice::leave;
    } else if (v.experience_short) {
      // After a refusal any other key is ignored and the wait repeats.
      continue;
    } else if (k == '2') {
      choice = CastleChoice::run;
    } else if (k == '1' || k == 'Y' || k == 'y' || k == '+') {
      choice = CastleChoice::one_level;
    }
    // Unmapped keys and clicks outside the buttons give none and keep waiting.
    if (choice != CastleChoice::none) return choice;
  }
}

void start_limit_run(Game& g, CastleVisit& v) {
  // Blacks out the run and one-level buttons with their labels (x 182 to 380), leaving only the
  // leave button.
  g.rt.fill_box(182, 398, 380, 430, gcol::black, gcol::black);
  v.limit_run = true;
  // Clearing mouse_clicked first keeps an earlier click from stopping the run at once.
  g.game_state[gs::mouse_clicked] = 0;
  g.rt.click_events(true);
}

bool limit_run_stops(Game& g) {
  // inkey_unpaced does not wait, so each run step samples the input once between judgements.
  const int k = g.rt.inkey_unpaced();
  const bool clicked = g.game_state[gs::mouse_clicked] == 1;
  bool stop = is_no_key(k);
  // Only the box of "0 中止する" stops the run, not the band left of it.
  const PixelRect stop_zone{leave_box.x1, click_top, leave_box.x2, click_bottom};
  // A click stops the run only inside x 416..492 by y 398..430.
  if (clicked && stop_zone.contains(to_int32(g.game_state[gs::mouse_x]), to_int32(g.game_state[gs::mouse_y]))) {
    stop = true;
  }
  if (stop) {
    g.rt.click_events(false);
    return true;
  }
  // Any other key or click is consumed: the flag is reset and click events are re-armed, so the
  // next step sees only new input.
  if (k != key::none || clicked) {
    g.game_state[gs::mouse_clicked] = 0;
    g.rt.click_events(true);
  }
  return false;
}

Place castle_leave(Game& g) {
  // With several members castle_screen gets Place::Castle; it treats anything but Town as a
  // restart at the chooser.
  if (party_size(g) != 1) return Place::Castle;
  close_tune(g);
  return Place::Town;
}

Place castle_screen(Game& g) {
  for (;;) {
    // The tune is played again on every entry, including each restart after a larger party's
    // castle_leave.
    play_facility_tune(g, "-CASTLE.");
    CastleVisit v;
    // With a party of one no chooser is shown, and v.member keeps its default of 1.
    if (party_size(g) == 1) {
      // The title in the colour the screen before left.
      draw_facility_frame(g, castle_facility, castle_colour::frame);
    } else {
      v.member = facility_member_choice(g, castle_facility, castle_colour::frame);
      // 0 from the chooser closes the tune and returns to the town.
      if (v.member == 0) {
        close_tune(g);
        return Place::Town;
      }
    }
    // The party position is turned into a character slot and stored in game_state, where every
    // judgement step reads it.
    g.game_state[gs::current_character] = static_cast<float>(party_member_slot(g, v.member));
    if (judge_member(g, v) == Place::Town) return Place::Town;
  }
}

}  // namespace kal
