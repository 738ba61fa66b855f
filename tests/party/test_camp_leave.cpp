// The camp's endings: the confirmation and its answers, saving and quitting,
// quitting without saving, disbanding and leaving the bonus labyrinth, with
// what each writes and in which order.
#include "camp_test_support.hpp"
#include "files/play_log.hpp"
#include "files/save_reader.hpp"
#include "game/program_end.hpp"
#include "party/camp_leave.hpp"
#include "state/fixed_random_table.hpp"

namespace kal::testing {
namespace {

// The explored-cell file is switched on here, so that 1W95M.DAT lands. Each landed file name is
// tagged with the number of tune commands sent before it, to fix its order against the music.
struct CampLeave : CampFixture {
  std::vector<std::string> landed;  // each file as it lands, after how many tune commands
  CampLeave() {
    g.game_state[gs::explored_save_off] = 0;
    fs.on_landing = [this](const std::string& name) {
      landed.push_back(name + " after " + std::to_string(tunes().size()));
    };
  }
  // Reads the save back through the save reader; a parse failure fails the test.
  GameTables saved() const {
    GameTables t;
    EXPECT_TRUE(save::read_save_bytes(dir.read("KAL95-U.DAT"), t).ok());
    return t;
  }
  // Every member must be marked as left on the camp's floor, at position 10405.
  void expect_members_left_here(const GameTables& t) const {
    for (int s : {0, 1, 2}) {
      EXPECT_EQ(t.character_fields(s, fld::character_left_floor), camp_floor) << s;
      EXPECT_EQ(t.character_fields(s, fld::character_left_position), 10405) << s;
    }
  }
};

// Three waits follow: the choice key, 'n' and '0'. The prompt is read before each of them, so the
// second reading shows the question.
TEST_F(CampLeave, ThePromptOfEachEndingAndNoChangesOnNo) {
  struct Case {
    const char* choose;
    const char* prompt;
  };
  const Case cases[] = {
      {"6", "本当に中断してよろしいですか ?"},
      {"d", "本当に解散してよろしいですか ?"},
      {"#", "ＳＡＶＥしないで終了しますか ?"},
  };
  for (const Case& c : cases) {
    CampGame camp;
    camp.keys(c.choose);
    camp.keys("n0");
    std::vector<std::string> prompts;
    bool buttons = false;
    camp.backend.before_event = [&] {
      prompts.push_back(camp.text(24, 20, 30));
      // At the question, the YES and NO outlines and faces and their graphic labels are drawn, the
      // prompt is in colour 7, and the first resume button is gone.
      if (prompts.size() == 2)
        buttons = camp.pixel(215, 390) == 15 && camp.pixel(216, 391) == 1 && camp.pixel(303, 390) == 15 &&
                  camp.gtext_shown(230, 400, "ＹＥＳ", 13) && camp.gtext_shown(326, 400, "ＮＯ", 13) &&
                  camp.text_colour(24, 20) == 7 && camp.pixel(18, 256) == 0;
    };
    // After NO and '0', the camp resumes, so nothing is returned.
    EXPECT_EQ(camp_menu(camp.g), std::nullopt);
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_EQ(prompts[1], c.prompt);
    EXPECT_TRUE(buttons) << c.choose;
    // Only the camp's tune, twice, and the close of the resume: NO closes nothing.
    const std::vector<std::string> expected{camp_tune_commands[0], camp_tune_commands[1], camp_tune_commands[0],
                                            camp_tune_commands[1], "CLOSE MIDI1"};
    EXPECT_EQ(camp.tunes(), expected);
    EXPECT_EQ(camp.party(), (std::vector<int>{0, 1, 2}));
    // NO leaves the members unmarked.
    EXPECT_EQ(camp.g.field(0, fld::character_left_floor), 0);
  }
}

TEST_F(CampLeave, ClickAnswersWipeTheButtonsAndKeyAnswersLeaveThem) {
  // Ignored: the gap, above and below, left and right of the pair, a letter.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{294, 400}, {302, 400}, {250, 389}, {250, 429},
                                                             {214, 400}, {382, 400}})
    click(x, y);
  keys("x");
  keys("-");
  // The ignored clicks and the 'x' fall through until '-' answers no.
  EXPECT_EQ(leave_camp(g, 10), std::nullopt);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(pixel(216, 391), 1);  // a key: the buttons stay

  // These keys answer yes; a key answer leaves the NO button's face drawn.
  for (const char* k : {"Y", "y", "5", "+"}) {
    CampGame camp;
    camp.keys(k);
    EXPECT_EQ(leave_camp(camp.g, 10), Place::PlayEnd) << k;
    EXPECT_EQ(camp.pixel(304, 391), 1);
  }
  for (const char* k : {"N", "n", "0"}) {
    CampGame camp;
    camp.keys(k);
    EXPECT_EQ(leave_camp(camp.g, 10), std::nullopt) << k;
  }
  // (293, 428) is the bottom-right corner of YES. A click answer clears both buttons, outlines
  // included.
  CampGame yes;
  yes.click(293, 428);
  EXPECT_EQ(leave_camp(yes.g, 10), Place::PlayEnd);
  EXPECT_EQ(yes.pixel(216, 391), 0);
  EXPECT_EQ(yes.pixel(304, 391), 0);
  EXPECT_EQ(yes.pixel(215, 390), 0);
  EXPECT_EQ(yes.pixel(381, 428), 0);
  CampGame no;
  // (303, 390) is the top-left corner of NO; together with the ignored (302, 400), it fixes the
  // gap as x 294 to 302.
  no.click(303, 390);
  EXPECT_EQ(leave_camp(no.g, 10), std::nullopt);
}

TEST_F(CampLeave, SaveAndQuitClosesTheTuneThenWritesTheCellsTheSaveAndTheLog) {
  keys("6Y");
  // Dismisses the notice that follows the saving.
  click(300, 420);  // the closing notice
  const std::optional<Place> away = camp_menu(g);
  ASSERT_EQ(away, Place::PlayEnd);
  EXPECT_EQ(g.game_state[gs::quit_unsaved], 0);
  // The end line is appended to RECORD.DAT only by this call, after the camp has returned.
  EXPECT_EQ(log_play_end(g), Place::Exit);
  // Two camp tune commands, then the close: every file lands after it.
  EXPECT_EQ(landed, (std::vector<std::string>{"1W95M.DAT after 3", "KAL95-U.DAT after 3", "RECORD.DAT after 3"}));
  EXPECT_EQ(tunes().back(), "CLOSE MIDI1");
  expect_members_left_here(saved());
  EXPECT_EQ(saved().party_table[pt::current_floor], camp_floor);
  // A saved quit logs the floor line before the end line, stamped with the clock's date and time.
  EXPECT_EQ(dir.read("RECORD.DAT"), std::string("") + sjis_from_utf8("地下 3 階\r\n終了　26/01/01　12:00:00\r\n") + '\x1A');
}

TEST_F(CampLeave, QuitWithoutSavingWritesTheCellsButNoSave) {
  keys("#");
  // A click inside YES.
  click(250, 400);
  EXPECT_EQ(camp_menu(g), Place::PlayEnd);
  EXPECT_EQ(g.game_state[gs::quit_unsaved], 1);
  EXPECT_EQ(landed, std::vector<std::string>{"1W95M.DAT after 3"});
  expect_members_left_here(g);
  EXPECT_EQ(log_play_end(g), Place::Exit);
  // Without a save, only the end line is logged.
  EXPECT_EQ(dir.read("RECORD.DAT"), std::string("") + sjis_from_utf8("終了　26/01/01　12:00:00\r\n") + '\x1A');
  EXPECT_FALSE(has("KAL95-U.DAT"));

  // In expert mode with explored-cell saving off, the 's' ending quits unsaved and writes neither
  // file.
  CampGame expert;
  expert.g.game_state[gs::expert_mode] = 1;
  expert.g.game_state[gs::explored_save_off] = 1;
  expert.keys("sY");
  EXPECT_EQ(camp_menu(expert.g), Place::PlayEnd);
  EXPECT_EQ(expert.g.game_state[gs::quit_unsaved], 1);
  EXPECT_FALSE(expert.has("1W95M.DAT"));
  EXPECT_FALSE(expert.has("KAL95-U.DAT"));
}

TEST_F(CampLeave, DisbandingLeavesTheMembersHereAndEmptiesTheParty) {
  // Slot 3 is given the same modifier to show that disbanding clears members only.
  for (int s : {0, 1, 2}) g.field(s, fld::ac_modifier) = 4;
  g.field(3, fld::ac_modifier) = 4;  // not a member
  for (int i = pt::previous_floor; i <= pt::spare_19; ++i)
    if (i != pt::current_floor && i != pt::party_position) g.party_table[i] = static_cast<float>(i);
  for (int r = 0; r < max_party_size; ++r) g.member_record(r, 5) = 9;
  keys("3Y");
  // Disbanding returns to town and writes only the explored cells, never a save.
  EXPECT_EQ(camp_menu(g), Place::Town);
  EXPECT_EQ(landed, std::vector<std::string>{"1W95M.DAT after 3"});
  expect_members_left_here(g);
  for (int s : {0, 1, 2}) EXPECT_EQ(g.field(s, fld::ac_modifier), 0);
  EXPECT_EQ(g.field(3, fld::ac_modifier), 4);
  // The party's own cells from the size to the identify effect are zeroed, while the cells from
  // the deepest floor on keep their index values.
  for (int i = pt::party_size; i <= pt::identify_effect; ++i) EXPECT_EQ(g.party_table[i], 0) << i;
  for (int i = pt::deepest_floor; i <= pt::spare_19; ++i) EXPECT_EQ(g.party_table[i], i) << i;
  for (int r = 0; r < max_party_size; ++r) EXPECT_EQ(g.member_record(r, 5), 0);
  EXPECT_FALSE(has("KAL95-U.DAT"));
}

TEST_F(CampLeave, LeavingTheBonusLabyrinthOpensTheCampOnTheNormalFloor) {
  build_fixed_random_table(g, g.rng);
  g.game_state[gs::bonus_labyrinth_floor] = 12;
  g.bonus_return_position = 20305;
  g.game_state[gs::floor_left] = 9;  // the floor last left, in another group
  g.party_table[pt::deepest_floor] = 12;
  keys("6Y");
  keys("0");
  int opens_before_resume = 0;
  // Overwritten at each wait, so it ends holding the count taken at the final '0'.
  backend.before_event = [&] { opens_before_resume = static_cast<int>(tunes().size()); };
  EXPECT_EQ(camp_menu(g), std::nullopt);
  EXPECT_EQ(opens_before_resume, 5);  // the camp's tune, its close, the camp's tune again
  EXPECT_EQ(tunes()[2], "CLOSE MIDI1");
  // The camp reopens on the bonus labyrinth floor 12 at the return position. The bonus floor and
  // return position are cleared, and floor 12 becomes the floor last left.
  EXPECT_EQ(g.party_table[pt::current_floor], 12);
  EXPECT_EQ(g.party_table[pt::party_position], 20305);
  EXPECT_EQ(g.game_state[gs::bonus_labyrinth_floor], 0);
  EXPECT_EQ(g.bonus_return_position, 0);
  EXPECT_EQ(g.game_state[gs::floor_left], 12);
  EXPECT_TRUE(landed.empty());  // no explored-cell file gets this group's cells
  // Leaving the bonus labyrinth neither marks the members as left nor saves.
  EXPECT_EQ(g.field(0, fld::character_left_floor), 0);
  EXPECT_FALSE(has("KAL95-U.DAT"));
}

}  // namespace
}  // namespace kal::testing
