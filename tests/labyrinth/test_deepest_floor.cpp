// The deepest part of the labyrinth: the two questions, the way back, and the
// renewal with its save, its play log and the next labyrinth.
#include "../app/app_test_support.hpp"
#include "cell_event_test_support.hpp"
#include "files/save_file.hpp"
#include "files/save_layout.hpp"
#include "files/save_scramble.hpp"
#include "state/val.hpp"
#include "labyrinth/deepest_floor.hpp"
#include "floor/explored_archive.hpp"
#include "floor/floor_generate.hpp"
#include "floor/floor_read.hpp"
#include "floor/return_to_town.hpp"
#include "app/place_loop.hpp"
#include "game/program_end.hpp"
#include "state/fixed_random_table.hpp"
#include "state/labyrinth_limit.hpp"

namespace kal::testing {
namespace {

TEST(DeepestPart, AnswerKeys) {
  for (int k : {'N', 'n', '-', '0'}) EXPECT_EQ(deepest_answer_for_key(k), Answer::No) << k;
  for (int k : {'Y', 'y', '+', '5'}) EXPECT_EQ(deepest_answer_for_key(k), Answer::Yes) << k;
  for (const int k : std::vector<int>{'1', 'x', ' ', key::enter}) EXPECT_EQ(deepest_answer_for_key(k), Answer::None) << k;
}

TEST(DeepestPart, ClicksAnswerByHalfInsideTheQuestionsArea) {
  struct Case {
    double x, y;
    int top;
    Answer a;
  } cases[] = {
      {180, 210, 210, Answer::Yes}, {450, 266, 210, Answer::No},   {179, 230, 210, Answer::None},
      {451, 230, 210, Answer::None}, {314, 230, 210, Answer::Yes}, {315, 230, 210, Answer::No},
      {200, 209, 210, Answer::None}, {200, 267, 210, Answer::None}, {200, 300, 210, Answer::None},
      {200, 270, 270, Answer::Yes}, {400, 326, 270, Answer::No},   {200, 266, 270, Answer::None},
      {200, 327, 270, Answer::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(deepest_answer_for_click(c.x, c.y, c.top), c.a) << c.x << "," << c.y << " top " << c.top;
}

struct DeepestFixture : CellEventFixture {
  DeepestFixture() {
    member(0, 1);
    g.party_table[pt::current_floor] = 30000;
    g.entry_floor = 30000;
    g.global_record(gr::labyrinth_number) = 1;
    g.global_record(gr::exploration_digits) = 10370;  // dizzy, 37 steps of darkness
    g.game_state[gs::music_format] = 1;
    cell(content::final_cell);
  }
};

TEST(DeepestPart, NoAtTheFirstQuestionKeepsTheMarkAndGoesBack) {
  DeepestFixture f;
  f.g.rng.script({});
  std::string title, reached, question;
  int title_colour = -1;
  f.look_at(5, [&] {
    title = f.text_like(19, 4, "Ｃ Ｏ Ｎ Ｇ Ｒ Ａ Ｔ Ｕ Ｌ Ａ Ｔ Ｉ Ｏ Ｎ");
    title_colour = f.colour(19, 4);
    reached = f.text(21, 7, 37);
    question = f.text(23, 9, 34);
  });
  f.backend.key('x', 10);  // ignored
  f.backend.press(179, 230, 20);  // outside
  f.backend.key('n', 30);
  EXPECT_EQ(deepest_part_reached(f.g).next, CellNext::ExplorationInput);
  EXPECT_TRUE(f.all_input_used());
  EXPECT_EQ(f.g.global_record(gr::exploration_digits), 10371);
  EXPECT_EQ(title, "Ｃ Ｏ Ｎ Ｇ Ｒ Ａ Ｔ Ｕ Ｌ Ａ Ｔ Ｉ Ｏ Ｎ");
  EXPECT_EQ(title_colour, 7);
  EXPECT_EQ(reached, "あなたは第 2 の迷宮の最深部に到達した");
  EXPECT_EQ(question, "もういちど別の迷宮に挑戦しますか ?");
  EXPECT_EQ(f.rt.music().record().back(), "CLOSE WAVE1");
  EXPECT_EQ(f.g.global_record(gr::labyrinth_number), 1);
  EXPECT_TRUE(f.row_blank(4)) << "the exploration screen is drawn again";
}

TEST(DeepestPart, AKeyTypedAheadDoesNotAnswerTheSecondQuestion) {
  DeepestFixture f;
  f.g.rng.script({});
  std::string confirm;
  f.look_at(40, [&] { confirm = f.text(25, 5, 30); });
  f.backend.key('y', 10);
  f.backend.key('Y', 10);  // typed ahead: read away
  f.backend.press(300, 230, 50);  // the first question's place: outside the second's area
  f.backend.press(315, 326, 60);  // NO
  EXPECT_EQ(deepest_part_reached(f.g).next, CellNext::ExplorationInput);
  EXPECT_TRUE(f.all_input_used());
  EXPECT_EQ(confirm, "本当に更新してよろしいですか ?");
  EXPECT_EQ(f.g.global_record(gr::labyrinth_number), 1);
  EXPECT_EQ(f.g.global_record(gr::exploration_digits), 10371);
}

// A renewal never takes the game past the highest labyrinth whose save the
// next start accepts.
TEST(Renewal, StaysInTheHighestLabyrinthTheGameKeeps) {
  GameDir dir;
  Session s(dir);
  s.key('#');
  s.run();
  s.g.global_record(gr::labyrinth_number) = max_labyrinth_number - 1;
  renew_adventure(s.g);
  EXPECT_EQ(s.g.global_record(gr::labyrinth_number), max_labyrinth_number);
  renew_adventure(s.g);
  EXPECT_EQ(s.g.global_record(gr::labyrinth_number), max_labyrinth_number);
}

// The whole renewal on the shipped save: the tables, the save it writes, the
// play log, and the next start in the new labyrinth.
TEST(Renewal, SavesTheRenewedGameLogsFloorZeroAndTheNextStartBuildsTheNewLabyrinth) {
  GameDir dir;
  {
    Session s(dir);
    s.key('#');
    s.run();
    Game& g = s.g;
    g.game_state[gs::message_wait] = 0;
    g.game_state[gs::quit_unsaved] = 0;  // the run above quit unsaved; in play it is 0 here
    // A party of two on the deepest cell, a character left on floor 300, a
    // dead one, a free slot.
    g.party_table[pt::party_size] = 0;
    add_member(g, 0, 1, 1102);
    add_member(g, 1, 1001, 2301);
    g.field(5, fld::status_code) = 1;
    g.field(5, fld::character_identity_code) = 1102;
    g.field(6, fld::character_identity_code) = 3204;
    g.field(5, fld::character_left_floor) = 300;
    g.field(6, fld::status_code) = status::dead;
    g.field(7, fld::status_code) = 0;
    for (int c : {0, 1, 5, 6}) {
      g.field(c, fld::attribute(2)) = 11117;  // an equipped cursed item's flags
      g.field(c, fld::item_slot(3)) = 42;
      g.field(c, fld::carried_value) = 7;
      g.character_wide(c, wide::char_experience) = 987654321;
    }
    g.party_table[pt::current_floor] = 30000;
    g.party_table[pt::party_position] = 1207;
    g.party_table[pt::deepest_floor] = 30000;
    g.party_table[pt::spare_17] = 4;
    g.global_record(gr::labyrinth_number) = 0;
    g.global_record(gr::exploration_digits) = 10370;
    g.game_state[gs::dizzy] = 1;  // saved again from these: dizzy, 37 steps of darkness, MIDI
    g.game_state[gs::blind_steps] = 37;
    g.game_state[gs::music_format] = 0;
    g.adventure_totals[adv::adventure_count] = 12;
    g.adventure_totals[adv::total_gold_paid] = 5000;
    g.monster_kill_flags[17] = 3;
    const float options = g.option_digits();
    g.floor_map(12, 7, layer::content) = content::final_cell;
    g.cell_x = 12;
    g.cell_y = 7;
    g.cell_code = content::final_cell;

    const long t0 = s.backend.idle_polls;
    s.key('Y', t0 + 10);
    s.press(200, 300, t0 + 30);  // YES to the second question
    g.rng.script({0.25f, 0.5f});  // the floor seed, then the save's key
    EXPECT_EQ(deepest_part_reached(g), CellEventEnd::leave(Place::PlayEnd));
    EXPECT_TRUE(g.rng.script_done());
    g.rng.unscript();

    for (int c = 0; c < roster_slots; ++c) {
      EXPECT_EQ(g.field(c, fld::character_left_floor), 0) << c;
      EXPECT_EQ(g.character_wide(c, wide::char_experience), 10000) << c;
      for (int k = 0; k < attribute_count; ++k) EXPECT_EQ(g.field(c, fld::attribute(k)), 15) << c;
      // Items, spells, spell points and the rest are gone; the chunks of the
      // wide values (22..31) hold what the save wrote into them.
      for (int f = fld::first_item_slot; f <= fld::experience_3; ++f) {
        if (f < fld::hp_low || f > fld::gold_2) {
          EXPECT_EQ(g.field(c, f), 0) << c << "," << f;
        }
      }
    }
    EXPECT_EQ(g.field(1, fld::status_code), 1001) << "statuses stay";
    EXPECT_EQ(g.field(6, fld::status_code), status::dead);
    EXPECT_EQ(g.field(7, fld::status_code), 0);
    EXPECT_EQ(g.field(1, fld::character_identity_code), 2301);
    EXPECT_EQ(g.field(0, fld::carried_value), 7);
    EXPECT_EQ(g.party_table[pt::party_size], 2) << "the party stays together";
    EXPECT_EQ(g.party_table[pt::current_floor], 0);
    EXPECT_EQ(g.party_table[pt::spare_17], 4);
    EXPECT_EQ(g.global_record(gr::labyrinth_number), 1);
    EXPECT_EQ(g.global_record(gr::exploration_digits), 10370);
    EXPECT_EQ(g.adventure_totals[adv::adventure_count], 0);
    EXPECT_EQ(g.adventure_totals[adv::total_gold_paid], 5000);
    EXPECT_EQ(g.monster_kill_flags[17], 0);
    EXPECT_EQ(g.option_digits(), options);
    EXPECT_EQ(g.zone_state[zone::floor_seed], 251);
    EXPECT_EQ(item_stock(g, 6), 5);
    EXPECT_EQ(item_stock(g, 7), 0);
    EXPECT_EQ(item_stock(g, 11), 2);
    EXPECT_EQ(item_stock(g, 13), 1);
    EXPECT_EQ(item_stock(g, 618), 5);
    EXPECT_EQ(item_stock(g, 619), 0);
    EXPECT_EQ(item_stock(g, 25), 0);

    // The save holds the renewed game.
    auto saved = std::make_unique<GameTables>();
    const save::SaveReadResult read = save::read_save_bytes(dir.read("KAL95-U.DAT"), *saved);
    ASSERT_TRUE(read.ok()) << read.error_type() << " " << read.detail;
    for (int c = 0; c < roster_slots; ++c) {
      EXPECT_EQ(saved->field(c, fld::level_low), 1) << c;
      EXPECT_EQ(saved->field(c, fld::hp_low), 10) << c;
      EXPECT_EQ(saved->field(c, fld::max_hp_low), 10) << c;
      EXPECT_EQ(saved->field(c, fld::experience_1), 1) << c;
      EXPECT_EQ(saved->field(c, fld::gold_0), 1000) << c;
      for (int f : {fld::level_high, fld::hp_high, fld::max_hp_high, fld::experience_0, fld::experience_2,
                    fld::gold_1, fld::gold_2, fld::kills_0, fld::kills_1, fld::kills_2, fld::experience_3})
        EXPECT_EQ(saved->field(c, f), 0) << c << "," << f;
    }
    EXPECT_EQ(saved->party_table[pt::deepest_floor], 0);
    EXPECT_EQ(saved->party_table[pt::deepest_floor_check], -349);
    EXPECT_EQ(saved->global_record(gr::adventure_count_high), 0);
    EXPECT_EQ(saved->global_record(gr::adventure_count_low), 0);
    EXPECT_EQ(saved->global_record(gr::labyrinth_number), 1);
    const std::pair<int, float> stock[] = {{0, -30000}, {1, -29450}, {2, 23443}, {3, 25055}, {123, 25055}, {4, 25555}, {1999, 25555}};
    for (const auto& [e, v] : stock) EXPECT_EQ(saved->item_stock_digits[e], v) << e;
    // On disk each element carries the save's offset: key line + 181 gives the key.
    const std::vector<std::string> lines = save::split_save_lines(dir.read("KAL95-U.DAT"));
    const double key = VAL(lines.at(save::key_line - 1)) + save::key_line_shift;
    for (const auto& [e, v] : stock)
      EXPECT_EQ(VAL(lines.at(save::stock_line(e) - 1)) - save::stock_offset(key, e), v) << e;

    // The play log and the end of the program.
    EXPECT_EQ(run_place(g, Place::PlayEnd), Place::Exit);
    const std::string log = dir.read("RECORD.DAT");
    EXPECT_NE(log.find(sjis_from_utf8("\r\n地下 0 階\r\n終了　")), std::string::npos) << utf8_from_sjis(log);
  }

  // The next start: the floors of labyrinth 1, its explored-cell files.
  Session next(dir);
  next.key('#');
  next.run();
  Game& g = next.g;
  EXPECT_EQ(g.global_record(gr::labyrinth_number), 1);
  auto expected = std::make_unique<GameTables>();
  expected->global_record(gr::labyrinth_number) = 1;
  Rng fresh;
  build_fixed_random_table(*expected, fresh);
  EXPECT_TRUE(expected->fixed_random_table == g.fixed_random_table) << "the table of labyrinth 1";

  // Floor 1 is built from it; once visited, its group is kept in 195M2.DAT.
  g.party_table[pt::current_floor] = 1;
  g.game_state[gs::floor_left] = 0;
  g.game_state[gs::arrival_mode] = 1;
  FLREAD(g);
  const Floor floor1 = generate_floor(expected->fixed_random_table, 1);
  EXPECT_EQ(g.floor_map(floor1.start_x, floor1.start_y, layer::content), content::stairs_up);
  EXPECT_EQ(g.party_table[pt::deepest_floor], 1);
  g.explored_archive(0, 3, 1) = 100;  // cell (7, 3) of floor 1
  g.game_state[gs::floor_left] = 1;
  KIKAN(g);
  EXPECT_TRUE(dir.has("195M2.DAT"));
  EXPECT_FALSE(dir.has("1W95M.DAT"));
  g.explored_archive(0, 3, 1) = 0;
  g.party_table[pt::current_floor] = 1;
  g.game_state[gs::floor_left] = 0;
  FLREAD(g);
  EXPECT_EQ(g.explored_archive(0, 3, 1), 100) << "read back from 195M2.DAT";
}

}  // namespace
}  // namespace kal::testing
