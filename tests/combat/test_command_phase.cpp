// The command phase: the member loop's start and the panel columns it
// redraws, each member's menu with its allowed entries, the default
// command, restart and step back (with the member gone mad), flee for
// everyone after, the confirmation and its bands, the surprised party and
// the sleeping party.
#include <functional>

#include "command_phase_test_support.hpp"
#include "state/sjis.hpp"

namespace kal::testing {
namespace {

struct CommandPhaseTest : CommandPhaseFixture {
  // A party of n members M0.. (roster slots 0..n-1) of level 5, able.
  void members(int n) {
    // Every roster field and member record of all party slots is zeroed, and f and views are
    // reset, so no case sees another's state.
    for (int s = 0; s < max_party_size; ++s) {
      for (int k = 0; k < roster_fields; ++k) g.character_fields(s, k) = 0;
      for (int k = 0; k < mr::fields; ++k) g.member_record(s, k) = 0;
    }
    party({});
    for (int s = 0; s < n; ++s) join(s, 5);
    f = Fight{};
    views.clear();
  }
  void holy(int s, float max) { g.field(s, fld::max_spell_points(0, 1)) = max; }
  void magic(int s, float max) { g.field(s, fld::max_spell_points(1, 1)) = max; }
  // The member at roster slot s has gone mad.
  void mad(int s) {
    f.mad_member_slot = s;
    // The cell stores the position, while f stores the roster slot. The tests below set the two
    // apart to show which one the phase trusts.
    g.game_state[gs::mad_member] = static_cast<float>(position_of_slot(g, s));
  }
  CommandStep entry_at(int p) {
    // command_entry asks the member at asked_position and returns the step that should run next.
    f.asked_position = p;
    return command_entry(g, f);
  }
};

// --- the menu ------------------------------------------------------------------

TEST_F(CommandPhaseTest, MenuEntriesAreRedWithoutButtonWhenNotAllowed) {
  struct Case {
    const char* what;
    int position;
    std::function<void(CommandPhaseTest&)> prepare;
    // Each 1 means the entry is allowed. An allowed entry is drawn in colour 6 with its button;
    // one not allowed is drawn in colour 2 with no button (pixel 0).
    std::array<int, 6> allowed;  // entries 1..6
  };
  const Case cases[] = {
      {"front rank, no spells, no items", 1, {}, {1, 0, 0, 0, 1, 1}},
      {"back rank", 4, {}, {0, 0, 0, 0, 1, 1}},
      {"back rank, class 3 above 99", 5, [](CommandPhaseTest& t) {
         t.g.field(4, fld::character_identity_code) = 203;
         t.g.character_wide(4, wide::char_level) = 100;
       }, {1, 0, 0, 0, 1, 1}},
      {"back rank, class 6 at 99", 5, [](CommandPhaseTest& t) {
         t.g.field(4, fld::character_identity_code) = 16;
         t.g.character_wide(4, wide::char_level) = 99;
       }, {0, 0, 0, 0, 1, 1}},
      {"holy points", 2, [](CommandPhaseTest& t) { t.holy(1, 1); }, {1, 1, 1, 0, 1, 1}},
      {"magic points only", 2, [](CommandPhaseTest& t) { t.magic(1, 3); }, {1, 1, 0, 0, 1, 1}},
      {"holy points, the monsters unaware", 2, [](CommandPhaseTest& t) {
         t.holy(1, 1);
         // With the monsters unaware, entry 2 is removed but entry 3 stays allowed.
         t.f.surprise_state = 1;
       }, {1, 0, 1, 0, 1, 1}},
      {"an item in slot 1", 3, [](CommandPhaseTest& t) { give_item(t.g, 2, 1, 18, identified); }, {1, 0, 0, 1, 1, 1}},
      {"slot 1 empty with its equipped digit", 3, [](CommandPhaseTest& t) { give_item(t.g, 2, 1, 0, equipped); },
       {1, 0, 0, 1, 1, 1}},
      {"a member gone mad", 2, [](CommandPhaseTest& t) { t.mad(5); }, {1, 0, 0, 0, 1, 0}},
  };
  struct Label {
    int col, row, x, y;  // the label and the top left corner of its button
  };
  // Buttons stand 36 pixels apart, starting at y 137. The second column begins at text column 41
  // and pixel x 340.
  const Label labels[6] = {{21, 8, 180, 137},  {21, 10, 180, 173}, {21, 12, 180, 209},
                           {21, 14, 180, 245}, {41, 8, 340, 137},  {41, 10, 340, 173}};
  for (const Case& c : cases) {
    members(6);
    if (c.prepare) c.prepare(*this);
    views.clear();
    rt.cls();
    // 'G' chooses guard, which every case allows, so each entry ends with next_member.
    key('G');
    EXPECT_EQ(entry_at(c.position), CommandStep::next_member) << c.what;
    const ScreenView& v = view(0);
    for (int e = 0; e < 6; ++e) {
      EXPECT_EQ(g.game_state[gs::command_allowed(e + 1)], c.allowed[e]) << c.what << " entry " << e + 1;
      EXPECT_EQ(v.colour(labels[e].col, labels[e].row), c.allowed[e] ? 6 : 2) << c.what << " entry " << e + 1;
      EXPECT_EQ(v.pixel(labels[e].x, labels[e].y), c.allowed[e] ? 15 : 0) << c.what << " entry " << e + 1;
    }
    EXPECT_EQ(v.at(23, 6, 22), "M" + std::to_string(c.position - 1) + " は どうしますか ?  ") << c.what;
    // Entries 7, 8 and 0 (the last two from position 2 on) in colour 6.
    EXPECT_EQ(v.at(41, 12, 18), "7 表示時間変更 (C)") << c.what;
    EXPECT_EQ(v.colour(41, 12), 6);
    // Entries 8 and 0, and the restart button at (212, 281), appear only from position 2 on. At
    // position 1 their places are blank.
    const bool later = c.position > 1;
    EXPECT_EQ(v.at(41, 14, 18), later ? "8 一人戻る     (B)" : std::string(18, ' ')) << c.what;
    EXPECT_EQ(v.at(25, 16, 30), later ? "0 選択を最初からやりなおす (O)" : std::string(30, ' ')) << c.what;
    EXPECT_EQ(v.pixel(212, 281), later ? 15 : 0) << c.what;
  }
}

TEST_F(CommandPhaseTest, TheMenuButtonsAreTheStandardButton) {
  members(2);
  key('5');
  entry_at(2);
  const ScreenView& v = view(0);
  // Outline in 15, face in 1 one pixel inside, for entry 1 and the restart.
  EXPECT_EQ(v.pixel(180, 137), 15);
  EXPECT_EQ(v.pixel(284, 167), 15);
  EXPECT_EQ(v.pixel(181, 138), 1);
  EXPECT_EQ(v.pixel(283, 166), 1);
  EXPECT_EQ(v.pixel(179, 137), 0);
  EXPECT_EQ(v.pixel(412, 311), 15);
  EXPECT_EQ(v.pixel(411, 310), 1);
  // Choosing clears the menu area; guard shows its word in colour 6.
  EXPECT_EQ(colour_at(180, 137), 0);
  EXPECT_EQ(text(69, 19, 6), "Guard ");
  EXPECT_EQ(text_colour(69, 19), 6);
  // The row from column 12 is blanked along with the menu buttons once the choice is made.
  EXPECT_EQ(text(12, 8, 20), std::string(20, ' '));
}

TEST_F(CommandPhaseTest, ChoicesByKeyAndClick) {
  struct Case {
    const char* what;
    int position;
    std::function<void(CommandPhaseTest&)> input;
    CommandStep next;
    float command;
    const char* word;  // at column 69 of the member's panel row
  };
  auto keys_of = [](std::string ks) { return [ks](CommandPhaseTest& t) { t.keys(ks); }; };
  auto click_at = [](int x, int y) { return [x, y](CommandPhaseTest& t) { t.click(x, y); }; };
  // Anything that is not a choice takes the default. That includes Enter, a blank, a cursor key,
  // another letter, or a click left of 160 or right of 464. The default is fight in the front
  // rank, which goes on to the target choice, and guard in the back rank.
  const Case cases[] = {
      {"Enter: the default fight", 1, [](CommandPhaseTest& t) { t.key(key::enter); }, CommandStep::group_target_choice,
       1, "Fight"},
      {"space", 2, keys_of(" "), CommandStep::group_target_choice, 1, "Fight"},
      {"a cursor key", 3, [](CommandPhaseTest& t) { t.key(key::up); }, CommandStep::group_target_choice, 1, "Fight"},
      {"another letter", 1, keys_of("x"), CommandStep::group_target_choice, 1, "Fight"},
      {"a click left of 160", 1, click_at(159, 400), CommandStep::group_target_choice, 1, "Fight"},
      {"a click right of 464", 1, click_at(465, 10), CommandStep::group_target_choice, 1, "Fight"},
      {"the default in the back rank is guard", 4, [](CommandPhaseTest& t) { t.key(key::enter); },
       CommandStep::next_member, 5, "Guard"},
      {"a click left of 160 in the back rank", 4, click_at(100, 150), CommandStep::next_member, 5, "Guard"},
      {"\"9\" is ignored", 1, keys_of("9g"), CommandStep::next_member, 5, "Guard"},
      {"a red entry is ignored, by key and by click", 1,
       [](CommandPhaseTest& t) {
         // Position 1 has no spells or items here, so '2', 'U' and the click on entry 2's place
         // are ignored. The final 'p', like 'g', chooses guard.
         t.keys("2U");
         t.click(200, 190);
         t.key('p');
       },
       CommandStep::next_member, 5, "Guard"},
      {"a click between the buttons is ignored", 1,
       [](CommandPhaseTest& t) {
         t.click(300, 180);
         t.click(200, 170);
         t.key('P');
       },
       CommandStep::next_member, 5, "Guard"},
      {"position 1 has no step back and no restart", 1,
       [](CommandPhaseTest& t) {
         // Position 1 ignores the step-back and restart keys, and clicks where those buttons stand
         // at later positions. Only the final '5' chooses.
         t.keys("8B0Oob");
         t.click(300, 300);
         t.click(400, 250);
         t.key('5');
       },
       CommandStep::next_member, 5, "Guard"},
      {"\"D\" dispels", 2, keys_of("D"), CommandStep::group_target_choice, 3, "Turning"},
      {"\"t\" dispels", 2, keys_of("t"), CommandStep::group_target_choice, 3, "Turning"},
      {"spell by click", 2, click_at(284, 203), CommandStep::spell_command, 2, "     "},
      {"item by a click on its last row", 2, click_at(230, 276), CommandStep::use_item_command, 4, "     "},
      {"flee", 2, keys_of("r"), CommandStep::next_member, 6, "Escape"},
      {"flee by click", 2, click_at(444, 203), CommandStep::next_member, 6, "Escape"},
      {"guard by click", 2, click_at(340, 137), CommandStep::next_member, 5, "Guard"},
  };
  for (const Case& c : cases) {
    members(6);
    holy(1, 1);
    // Slot 1, which is position 2, gets holy points and an item, so all six entries are open
    // there. Position 1 keeps only 1, 5 and 6.
    give_item(g, 1, 1, 18, identified);
    rt.cls();
    c.input(*this);
    EXPECT_EQ(entry_at(c.position), c.next) << c.what;
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(command(c.position), c.command) << c.what;
    EXPECT_EQ(copy(c.position), c.command) << c.what;
    EXPECT_EQ(text(69, 17 + c.position, static_cast<int>(std::string(c.word).size())), c.word) << c.what;
    EXPECT_EQ(f.flee_chosen, c.command == 6 ? 1 : 0) << c.what;
    // The pending cast is reset to 1000 × (position - 1) + 1 whatever is chosen. Position 2 gets
    // 1001.
    EXPECT_EQ(record(c.position, mr::pending_cast), 1000 * (c.position - 1) + 1) << c.what;
  }
}

TEST_F(CommandPhaseTest, RestartAndStepBack) {
  struct Case {
    const char* what;
    int size;
    std::function<void(CommandPhaseTest&)> prepare;
    int position;
    std::function<void(CommandPhaseTest&)> input;
    CommandStep next;
    // asked stays at the position asked when the phase restarts. It drops to the member asked
    // again when the step is command_entry.
    int asked;  // asked_position afterwards
  };
  auto keys_of = [](std::string ks) { return [ks](CommandPhaseTest& t) { t.keys(ks); }; };
  const Case cases[] = {
      {"restart by key", 3, {}, 2, keys_of("o"), CommandStep::command_phase_start, 2},
      {"restart by click", 3, {}, 3, [](CommandPhaseTest& t) { t.click(412, 311); }, CommandStep::command_phase_start,
       3},
      {"one back", 3, {}, 3, keys_of("b"), CommandStep::command_entry, 2},
      {"one back by click", 3, {}, 3, [](CommandPhaseTest& t) { t.click(340, 276); }, CommandStep::command_entry, 2},
      {"over a sleeping member", 3, [](CommandPhaseTest& t) { t.status(1) = 11; }, 3, keys_of("8"),
       CommandStep::command_entry, 1},
      {"over a dead member", 3, [](CommandPhaseTest& t) { t.g.character_wide(1, wide::char_hp) = 0; }, 3,
       keys_of("8"), CommandStep::command_entry, 1},
      {"over the member gone mad", 3, [](CommandPhaseTest& t) { t.mad(1); }, 3, keys_of("8"),
       CommandStep::command_entry, 1},
      {"nobody before but the member gone mad", 2, [](CommandPhaseTest& t) { t.mad(0); }, 2, keys_of("85"),
       CommandStep::next_member, 2},
      {"the mad member found by his slot, not by the stale cell", 3,
       [](CommandPhaseTest& t) {
         t.mad(0);
         // The cell now points at position 2. Stepping back from 3 must still skip only the mad
         // member's slot, so it lands on 2.
         t.g.game_state[gs::mad_member] = 2;  // he has since moved to position 1
       },
       3, keys_of("8"), CommandStep::command_entry, 2},
  };
  for (const Case& c : cases) {
    members(c.size);
    f.mad_member_slot = -1;
    g.game_state[gs::mad_member] = 0;
    if (c.prepare) c.prepare(*this);
    rt.cls();
    // Every row shows "Fight" first, so the row of the member asked again is seen to be blanked
    // while the others keep their word.
    for (int p = 1; p <= c.size; ++p) rt.print_at(69, 17 + p, "Fight");
    c.input(*this);
    EXPECT_EQ(entry_at(c.position), c.next) << c.what;
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(f.asked_position, c.asked) << c.what;
    // The member asked again loses his word; the others keep theirs.
    for (int p = 1; p <= c.size; ++p) {
      // Unless a step back happened, the asking member's own row is not checked, since his word
      // may have changed.
      if (c.next != CommandStep::command_entry && p == c.position) continue;
      const bool blanked = c.next == CommandStep::command_entry && p == c.asked;
      EXPECT_EQ(text(69, 17 + p, 10), blanked ? std::string(10, ' ') : "Fight     ") << c.what << " " << p;
    }
  }
}

TEST_F(CommandPhaseTest, TheMemberGoneMadIsFoundByHisSlot) {
  // The cell still names position 2, but he now stands at position 1: he
  // is skipped and the member at position 2 is asked.
  members(2);
  mad(0);
  g.game_state[gs::mad_member] = 2;
  // A command of 1 is preset for position 1 to show that skipping the mad member clears it to 0.
  record(1, mr::combat_command) = 1;
  keys("GY");
  EXPECT_EQ(run_command_phase(g, f), CommandStep::commands_accepted);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(command(1), 0);
  EXPECT_EQ(command(2), 5);
  EXPECT_EQ(view(0).at(23, 6, 2), "M1");
  // His panel row is magenta with "?" for the HP.
  EXPECT_EQ(text(45, 18, 9), "        ?");
  EXPECT_EQ(text_colour(45, 18), 3);
  EXPECT_EQ(text(45, 19, 9), "       10");
}

TEST_F(CommandPhaseTest, MessageTimeAsksTheSameMemberAgain) {
  members(2);
  record(2, mr::pending_cast) = 1005;
  // 'c' opens the display-time dialog and '0' in it sets message_wait to 0. The same member is
  // then asked again with member_command_start.
  keys("c0");  // the dialog's "0": no pause
  g.game_state[gs::message_wait] = 900;
  EXPECT_EQ(entry_at(2), CommandStep::member_command_start);
  EXPECT_EQ(g.game_state[gs::message_wait], 0);
  // 1005 is reset to 1000 × (2 - 1) + 1 = 1001.
  EXPECT_EQ(record(2, mr::pending_cast), 1001);
  EXPECT_EQ(f.asked_position, 2);
}

// --- the member loop -------------------------------------------------------------

TEST_F(CommandPhaseTest, PhaseStartRedrawsThePanelColumns) {
  members(4);
  mad(2);
  status(0) = 1001;  // poisoned, items healing
  record(1, mr::hp_trend) = 3;
  status(1) = 11;  // asleep, items hurting
  record(2, mr::hp_trend) = -1;
  status(3) = 101;  // paralysed: the row ends at the word
  record(4, mr::hp_trend) = 2;
  g.character_wide(0, wide::char_hp) = 7;
  g.character_wide(2, wide::char_max_hp) = 33;
  g.field(2, fld::character_identity_code) = 102;
  rt.colour(6);
  // Rows 18..23 are filled with x in colour 6, so each redrawn and each blanked span stands out.
  for (int row = 18; row <= 23; ++row) rt.print_at(0, row, std::string(79, 'x'));
  f.surprise_state = 2;  // no menus: the start alone
  EXPECT_EQ(command_phase_start(g, f), CommandStep::monster_planning);
  // HP is right-aligned in nine columns from 45. Position 1's 7 ends at column 53, and column 54
  // holds a mark.
  EXPECT_EQ(text(45, 18, 10), "        7-");
  EXPECT_EQ(text(45, 19, 10), "       10-");
  EXPECT_EQ(text(70, 19, 4), "眠り");
  EXPECT_EQ(text(45, 21, 10), "       10x");
  EXPECT_EQ(text(70, 21, 4), "麻痺");
  // The poisoned member at position 1 shows no status word, so columns 67..78 of his row are
  // blanked.
  EXPECT_EQ(text(67, 18, 12), std::string(12, ' '));
  // The member gone mad: magenta, name, alignment, class and maximum again,
  // "?" for his HP and nothing after it.
  EXPECT_EQ(text(3, 20, 2), "M2");
  EXPECT_EQ(text_colour(3, 20), 3);
  const std::string alignment = utf8_from_sjis(g.alignment_names[1]), cls = utf8_from_sjis(g.class_names[2]);
  EXPECT_EQ(text(19, 20, static_cast<int>(g.alignment_names[1].size())), alignment);
  EXPECT_EQ(text(24, 20, static_cast<int>(g.class_names[2].size())), cls);
  EXPECT_EQ(text(45, 20, 10), "        ?x");
  EXPECT_EQ(text(56, 20, 4), " 33 ");
  EXPECT_EQ(text_colour(45, 20), 3);
  EXPECT_EQ(text(67, 20, 12), std::string(12, ' '));
  // A party of four: rows 22 and 23 blanked.
  EXPECT_EQ(text(0, 22, 79), std::string(79, ' '));
  EXPECT_EQ(text(0, 23, 79), std::string(79, ' '));
  // The mad, asleep and paralysed members all count as living.
  EXPECT_EQ(f.living_count, 4);
}

TEST_F(CommandPhaseTest, StatusWordsEndTheRow) {
  struct Case {
    float status;
    const char* word;
  };
  // 11101 shows the same word as 10000.
  const Case cases[] = {{30000, "消失"}, {25000, "霊魂"}, {20000, "死亡"}, {11101, "石化"}, {10000, "石化"}};
  for (const Case& c : cases) {
    members(6);
    status(0) = c.status;
    record(1, mr::hp_trend) = 5;
    rt.print_at(54, 18, "x");
    f.surprise_state = 2;
    command_phase_start(g, f);
    EXPECT_EQ(text(70, 18, 4), c.word) << c.status;
    EXPECT_EQ(text(54, 18, 1), "x") << c.status;  // the mark is not redrawn
  }
}

TEST_F(CommandPhaseTest, ASurprisedPartyGivesNoCommands) {
  members(3);
  for (int p = 1; p <= 3; ++p) {
    // Commands and copies are preset, so the surprised phase can be seen to clear them to 0.
    record(p, mr::combat_command) = 1;
    record(p, mr::command_copy) = 5;
  }
  f.surprise_state = 2;
  f.flee_chosen = 1;
  EXPECT_EQ(run_command_phase(g, f), CommandStep::monster_planning);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(command(p), 0) << p;
    EXPECT_EQ(copy(p), 0) << p;
  }
  EXPECT_EQ(text(23, 6, 20), std::string(20, ' '));
  // There are no menus, so the question area stays blank. living_count is still worked out.
  EXPECT_EQ(f.living_count, 3);
}

TEST_F(CommandPhaseTest, FleeIsGivenToEveryLaterMemberWithoutAMenu) {
  members(4);
  // Every member's extra target is set to 7 so the flee path can be seen to clear each one to 0.
  for (int p = 1; p <= 4; ++p) record(p, mr::extra_attack_target) = 7;
  // 1 fights (the target choice is not built here: it ends the command),
  // 2 flees, 3 and 4 flee at once; the confirmation's step back asks 4
  // again, who flees at once; then accepted.
  keys("F");
  key('R');
  keys("BY");
  EXPECT_EQ(run_command_phase(g, f), CommandStep::commands_accepted);
  EXPECT_TRUE(backend.done());
  const float expected[] = {1, 6, 6, 6};
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(command(p), expected[p - 1]) << p;
    EXPECT_EQ(copy(p), expected[p - 1]) << p;
    EXPECT_EQ(record(p, mr::extra_attack_target), 0) << p;
  }
  EXPECT_EQ(text(69, 18, 6), "Fight ");
  for (int p = 2; p <= 4; ++p) EXPECT_EQ(text(69, 17 + p, 6), "Escape") << p;
  EXPECT_EQ(f.flee_chosen, 1);
  // The confirmation stood on the screen while its keys were read.
  EXPECT_EQ(view(2).at(31, 6, 17), "よろしいですか　?");
  EXPECT_EQ(view(2).colour(31, 6), 7);
  // Accepted: rows 6..11 blanked from column 12.
  EXPECT_EQ(text(12, 6, 56), std::string(56, ' '));
}

TEST_F(CommandPhaseTest, RestartingClearsFleeAndAsksEveryoneAgain) {
  members(2);
  keys("R");   // 1 flees, 2 at once
  // At the confirmation 'N' starts over. A new start resets flee_chosen, so both members are asked
  // again.
  keys("N");   // start over: flee_chosen 0 again
  keys("G5");  // both guard
  keys("y");
  EXPECT_EQ(run_command_phase(g, f), CommandStep::commands_accepted);
  EXPECT_EQ(command(1), 5);
  EXPECT_EQ(command(2), 5);
  EXPECT_EQ(f.flee_chosen, 0);
  EXPECT_EQ(text(69, 18, 6), "Guard ");
}

TEST_F(CommandPhaseTest, EveryMemberAsleepGoesStraightToTheConfirmation) {
  members(2);
  status(0) = 11;
  status(1) = 1011;
  for (int p = 1; p <= 2; ++p) record(p, mr::combat_command) = 1;
  // Able members number 0, so '8', 'b' and '-' have nobody to step back to. The confirmation is
  // drawn again after each of them, giving four views.
  keys("8b-Y");  // no member to step back to: the buttons come back each time
  EXPECT_EQ(run_command_phase(g, f), CommandStep::commands_accepted);
  EXPECT_EQ(f.able_count, 0);
  EXPECT_EQ(command(1), 0);
  EXPECT_EQ(command(2), 0);
  ASSERT_EQ(views.size(), 4u);
  for (const ScreenView& v : views) {
    EXPECT_EQ(v.at(31, 6, 17), "よろしいですか　?");
    EXPECT_EQ(v.pixel(200, 130), 15);
  }
}

TEST_F(CommandPhaseTest, ConfirmationBandsAndKeys) {
  struct Case {
    const char* what;
    std::function<void(CommandPhaseTest&)> input;
    CommandStep next;
    int asked;
  };
  auto at = [](int x, int y) { return [x, y](CommandPhaseTest& t) { t.click(x, y); }; };
  auto keys_of = [](std::string ks) { return [ks](CommandPhaseTest& t) { t.keys(ks); }; };
  // The bands run as follows: y up to 173 starts over, 174..268 accepts, and 269 and below steps
  // back. Clicks at x 199 or 441, just outside the buttons' 200..440, only redraw them.
  const Case cases[] = {
      {"above the first button: start over", at(300, 100), CommandStep::command_phase_start, 3},
      {"y 173: start over", at(300, 173), CommandStep::command_phase_start, 3},
      {"y 174: accept", at(300, 174), CommandStep::commands_accepted, 3},
      {"y 268: accept", at(200, 268), CommandStep::commands_accepted, 3},
      {"y 269: step back", at(440, 269), CommandStep::command_entry, 2},
      {"below the third button: step back", at(300, 400), CommandStep::command_entry, 2},
      {"x 199 redraws, then Enter", [](CommandPhaseTest& t) {
         t.click(199, 200);
         t.key(key::enter);
       }, CommandStep::commands_accepted, 3},
      {"x 441 redraws, then \"n\"", [](CommandPhaseTest& t) {
         t.click(441, 200);
         t.key('n');
       }, CommandStep::command_phase_start, 3},
      {"\"+\"", keys_of("+"), CommandStep::commands_accepted, 3},
      {"\"1\"", keys_of("1"), CommandStep::commands_accepted, 3},
      {"\"5\"", keys_of("5"), CommandStep::commands_accepted, 3},
      {"\"*\"", keys_of("*"), CommandStep::command_phase_start, 3},
      {"\"0\"", keys_of("0"), CommandStep::command_phase_start, 3},
      {"\"-\"", keys_of("-"), CommandStep::command_entry, 2},
      {"other keys redraw", keys_of("x 9Y"), CommandStep::commands_accepted, 3},
  };
  for (const Case& c : cases) {
    // Three members, the third asleep: the step back goes to position 2, the
    // highest not above able_count (2) that is asked.
    members(3);
    status(2) = 11;
    f.able_count = 2;
    f.asked_position = 3;
    rt.cls();
    // Rows 6..15 are filled with x. Afterwards columns 0..9 of row 6 keep theirs, and row 15 is
    // blanked from column 10.
    for (int row = 6; row <= 15; ++row) rt.print_at(0, row, std::string(80, 'x'));
    c.input(*this);
    EXPECT_EQ(next_member(g, f), c.next) << c.what;
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(f.asked_position, c.asked) << c.what;
    // The buttons are gone whatever the answer; the question stays until
    // the commands are accepted.
    EXPECT_EQ(colour_at(200, 130), 0) << c.what;
    // The question is blanked only on acceptance. Starting over or stepping back leaves it on the
    // screen.
    EXPECT_EQ(text(31, 6, 17), c.next == CommandStep::commands_accepted ? std::string(17, ' ') : "よろしいですか　?")
        << c.what;
    EXPECT_EQ(text(0, 6, 10), std::string(10, 'x')) << c.what;
    EXPECT_EQ(text(10, 15, 70), std::string(70, ' ')) << c.what;
  }
}

TEST_F(CommandPhaseTest, ConfirmationButtonsAndTexts) {
  members(1);
  f.asked_position = 1;
  keys("y");
  next_member(g, f);
  const ScreenView& v = view(0);
  // The buttons share x 200..440. The first outline ends at y 170, the second starts at 174, and
  // the third ends at 312. These are the same bands the clicks above are sorted by.
  EXPECT_EQ(v.pixel(200, 130), 15);
  EXPECT_EQ(v.pixel(440, 170), 15);
  EXPECT_EQ(v.pixel(201, 131), 1);
  EXPECT_EQ(v.pixel(200, 174), 15);
  EXPECT_EQ(v.pixel(440, 312), 15);
  EXPECT_TRUE(glyphs.shows(v.frame, 236, 132, SJ("最初に戻る"), 13, 2, 2));
  EXPECT_TRUE(glyphs.shows(v.frame, 236, 203, SJ("選択終了"), 13, 2, 2));
  EXPECT_TRUE(glyphs.shows(v.frame, 236, 274, SJ("一人戻る"), 13, 2, 2));
  // The digits left of the buttons, the keys right of them.
  EXPECT_TRUE(glyphs.shows(v.frame, 186, 141, "0", 13));
  EXPECT_TRUE(glyphs.shows(v.frame, 442, 141, "(N)", 13));
  EXPECT_TRUE(glyphs.shows(v.frame, 186, 212, "1", 13));
  EXPECT_TRUE(glyphs.shows(v.frame, 442, 212, "(Y)", 13));
  EXPECT_TRUE(glyphs.shows(v.frame, 186, 283, "8", 13));
  EXPECT_TRUE(glyphs.shows(v.frame, 442, 283, "(B)", 13));
}

}  // namespace
}  // namespace kal::testing
