// The trap told by a member's skill (class factors, the roll and its floor,
// the false announcement, the panel note, the greyed chooser) and by the
// holy spell 7, and the trap disarmed by the magic spell 42 (who may cast,
// the point paid, spell nullification and the nullification cell, inside the
// bonus labyrinth too).
#include <functional>
#include <string>
#include <vector>

#include "chest_test_support.hpp"

namespace kal::testing {
namespace {

struct ChestIdentifyTest : ChestFixture {
  ChestIdentifyTest() { f.chest_trap = 4; }
  // The note beside position p's panel row at the last pause.
  std::string note(int p) const { return pauses.back().view.at(67, 17 + p, 12); }
  int note_colour(int p) const { return pauses.back().view.colour(67, 17 + p); }
  // Roster slot s knows the chest spell and has `points` of its level.
  void caster(int s, int spell, float points) {
    learn_spell(g, s, spell);
    g.field(s, spell == 7 ? 45 : 63) = points;
  }
  float& cell(int x, int y) { return g.floor_map(x, y, layer::content); }
};

TEST_F(ChestIdentifyTest, TheSkillRoll) {
  // Member 2 tries; R = RND x 110 must lie below dexterity x factor and
  // above min(26 - dexterity, 5). A failure announces INT(RND x 15 + 1),
  // drawn again on 5, 9 and 12.
  struct Case {
    const char* what;
    int klass;
    float dexterity;
    int trap;
    std::vector<float> draws;
    int announced;
    int factor;
  };
  const Case cases[] = {
      {"factor 5, dexterity 22: R 4.4 > 4", 3, 22, 4, {0.04f}, 4, 5},
      {"factor 5, dexterity 22: R 3.3 fails, false 1", 3, 22, 4, {0.03f, 0.0f}, 1, 5},
      {"factor 1, dexterity 10: R 5.5", 0, 10, 4, {0.05f}, 4, 1},
      {"factor 1, dexterity 10: R 9.9", 7, 10, 4, {0.09f}, 4, 1},
      {"R 4.95 is not above 5: false 8", 0, 10, 4, {0.045f, 0.5f}, 8, 1},
      {"R 11 is not below 10: 5, 9 and 12 drawn again, then 15", 0, 10, 4, {0.1f, 0.3f, 0.55f, 0.75f, 0.99f}, 15, 1},
      {"factor 4: R 38.5 < 40", 6, 10, 4, {0.35f}, 4, 4},
      {"factor 4: R 40.7 fails, false 14", 6, 10, 4, {0.37f, 0.93f}, 14, 4},
      {"dexterity 27: the floor is -1, a roll of 0 succeeds", 0, 27, 4, {0.0f}, 4, 1},
      {"no trap told truly", 3, 22, no_chest_trap, {0.5f}, 15, 5},
  };
  for (const Case& c : cases) {
    set_class(1, c.klass);
    dexterity(2) = c.dexterity;
    f.chest_trap = c.trap;
    f.chest_choice = 3;
    for (int p = 1; p <= 3; ++p) g.game_state[gs::identify_tried(p)] = 0;
    rt.print_at(67, 19, "OLD NOTE    ");
    rt.print_at(0, 9, std::string(80, ' '));  // as the menu leaves it
    fresh();
    key('2');
    script(c.draws);
    EXPECT_EQ(identify_by_skill(g, f), ChestNext::menu) << c.what;
    EXPECT_EQ(draws(), static_cast<long>(c.draws.size())) << c.what;
    const std::string name = "TRAP" + std::to_string(c.announced);
    const std::string said = c.announced == 15 ? "罠は仕掛けられていない" : "罠は " + name + " です";
    const std::string noted = c.announced == 15 ? "罠は無い    " : name + std::string(12 - name.size(), ' ');
    EXPECT_EQ(messages(30, 9), std::vector<std::string>{said}) << c.what;
    EXPECT_EQ(pauses.back().view.colour(30, 9), 6) << c.what;
    EXPECT_EQ(note(2), noted) << c.what;
    EXPECT_EQ(note_colour(2), 6) << c.what;
    EXPECT_EQ(f.announced_trap, c.announced) << c.what;
    EXPECT_EQ(f.trap_skill_factor, c.factor) << c.what;
    EXPECT_EQ(g.game_state[gs::identify_tried(2)], 1) << c.what;
    EXPECT_EQ(g.game_state[gs::identify_tried(1)], 0) << c.what;
    EXPECT_EQ(g.game_state[gs::current_character], 1) << c.what;
    EXPECT_EQ(f.chooser_greying, 0) << c.what;
  }
}

TEST_F(ChestIdentifyTest, TheNoteIsCutAtACharacter) {
  struct Case {
    const char* name;
    const char* noted;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKLMN", "ABCDEFGHIJKL"},
      {"ABCDEFGHIJK罠X", "ABCDEFGHIJK "},
      {"罠罠罠罠罠罠罠", "罠罠罠罠罠罠"},
  };
  party({5});
  dexterity(1) = 99;
  for (const Case& c : cases) {
    g.trap_names[4] = sjis_from_utf8(c.name);
    g.game_state[gs::identify_tried(1)] = 0;
    fresh();
    script({0.5f});
    identify_by_skill(g, f);
    EXPECT_EQ(note(1), c.noted) << c.name;
    EXPECT_EQ(pauses.back().view.at(79, 18, 1), " ") << c.name;
  }
}

TEST_F(ChestIdentifyTest, WhoMayTryBySkill) {
  // Position 1 has tried and position 3 is paralysed: both are greyed and
  // refused, the question asked again; position 2 tries.
  g.game_state[gs::identify_tried(1)] = 1;
  status(2) = 101;
  dexterity(2) = 99;
  keys("132");
  script({0.5f});
  identify_by_skill(g, f);
  EXPECT_EQ(draws(), 1);
  ASSERT_EQ(views.size(), 3u);
  const ScreenView& v = view(0);
  EXPECT_EQ(v.at(30, 3, 24), "誰が罠の判別をしますか ?");
  EXPECT_EQ(v.colour(30, 3), 7);
  EXPECT_EQ(v.pixel(254, 132), 0);
  EXPECT_EQ(v.pixel(254, 162), 15);
  EXPECT_EQ(v.pixel(254, 192), 0);
  EXPECT_TRUE(glyphs.shows(v.frame, 232, 138, " 1  M0", 5));
  EXPECT_TRUE(glyphs.shows(v.frame, 232, 168, " 2  M1", 13));
  EXPECT_EQ(g.game_state[gs::identify_tried(2)], 1);
  // The chooser taken down and the question with it.
  EXPECT_EQ(pauses.back().view.pixel(254, 162), 0);
  EXPECT_EQ(pauses.back().view.at(24, 3, 50), std::string(50, ' '));

  // Back from the chooser; then nobody left to try: the menu at once.
  fresh();
  key('0');
  EXPECT_EQ(identify_by_skill(g, f), ChestNext::menu);
  EXPECT_TRUE(pauses.empty());
  g.game_state[gs::identify_tried(3)] = 1;
  script({});
  EXPECT_EQ(identify_by_skill(g, f), ChestNext::menu);
  EXPECT_EQ(views.size(), 1u);

  // A party of one who cannot act, or who has tried: no question, no draw.
  party({5});
  for (float st : {101.0f, 1.0f}) {
    status(0) = st;
    g.game_state[gs::identify_tried(1)] = st == 1 ? 1 : 0;
    fresh();
    EXPECT_EQ(identify_by_skill(g, f), ChestNext::menu);
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(draws(), 0);
  }
}

TEST_F(ChestIdentifyTest, WhoMayCastAChestSpell) {
  // The known digit must be exactly 1, a point of the level left, the
  // member able to act. Position 1 is the case, positions 2 and 3 can cast.
  struct Case {
    const char* what;
    int spell;
    std::function<void(ChestIdentifyTest&)> make;
    bool refused;
  };
  const Case cases[] = {
      {"spell 7 with one point", 7, [](ChestIdentifyTest&) {}, false},
      {"spell 42 with one point", 42, [](ChestIdentifyTest&) {}, false},
      {"spell 7: known digit 2", 7, [](ChestIdentifyTest& t) { t.g.field(0, 33) += 10; }, true},
      {"spell 42: known digit 0", 42, [](ChestIdentifyTest& t) { t.g.field(0, 40) = 0; }, true},
      {"spell 7: no point", 7, [](ChestIdentifyTest& t) { t.g.field(0, 45) = 0; }, true},
      {"spell 42: a point of another level only", 42, [](ChestIdentifyTest& t) {
         t.g.field(0, 63) = 0.5f;
         t.g.field(0, 62) = 5;
       }, true},
      {"spell 7: asleep", 7, [](ChestIdentifyTest& t) { t.status(0) = 11; }, true},
      {"spell 42: poisoned, still able", 42, [](ChestIdentifyTest& t) { t.status(0) = 1001; }, false},
  };
  for (const Case& c : cases) {
    rt.cls();
    party({5, 5, 5});
    for (int s = 0; s < 3; ++s) caster(s, c.spell, 1);
    c.make(*this);
    f.chest_choice = c.spell == 7 ? 4 : 5;
    const float points = g.field(0, c.spell == 7 ? 45 : 63);
    fresh();
    keys(c.refused ? "10" : "1");
    script({0.5f, 0.5f});
    const ChestNext next = c.spell == 7 ? identify_by_spell(g, f) : disarm_by_spell(g, f);
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(views.size(), c.refused ? 2u : 1u) << c.what;
    EXPECT_EQ(draws(), c.refused ? 0 : 1) << c.what;
    EXPECT_EQ(g.field(0, c.spell == 7 ? 45 : 63), c.refused ? points : points - 1) << c.what;
    EXPECT_EQ(next, !c.refused && c.spell == 42 ? ChestNext::opened : ChestNext::menu) << c.what;
    const ScreenView& v = view(0);
    EXPECT_EQ(v.at(30, 3, 28), c.spell == 7 ? "誰が判別の呪文を唱えますか ?" : "誰が解除の呪文を唱えますか ?") << c.what;
    EXPECT_EQ(v.colour(30, 3), 7) << c.what;
    EXPECT_EQ(v.pixel(254, 132), c.refused ? 0 : 15) << c.what;
    EXPECT_EQ(v.pixel(255, 133), c.refused ? 0 : 1) << c.what;
    EXPECT_TRUE(glyphs.shows(v.frame, 232, 138, " 1  M0", c.refused ? 5 : 13)) << c.what;
    EXPECT_EQ(v.pixel(254, 162), 15) << c.what;
    EXPECT_EQ(v.pixel(423, 132), 15) << c.what;
    EXPECT_EQ(v.pixel(424, 133), 1) << c.what;
    EXPECT_TRUE(glyphs.shows(v.frame, 412, 142, SJ("0  戻る"), 13)) << c.what;
  }
  // The point is paid through SPU from the caster's own slot.
  EXPECT_EQ(g.game_state[gs::spell_request], 42);
  EXPECT_EQ(g.game_state[gs::current_character], 0);
  EXPECT_EQ(g.game_state[gs::spell_multiplier], 1);
}

TEST_F(ChestIdentifyTest, ThePartyOfOneCastsUnasked) {
  party({5});
  for (bool able : {true, false}) {
    caster(0, 7, able ? 2 : 0);
    f.chest_choice = 4;
    fresh();
    script({0.5f});
    EXPECT_EQ(identify_by_spell(g, f), ChestNext::menu);
    EXPECT_TRUE(views.empty());
    EXPECT_EQ(draws(), able ? 1 : 0);
    EXPECT_EQ(g.field(0, 45), able ? 1 : 0);
    EXPECT_EQ(messages(30, 9), able ? std::vector<std::string>{"罠は TRAP4 です"} : std::vector<std::string>{});
  }
  // The disarm spell's message in the menu's yellow.
  caster(0, 42, 1);
  f.chest_choice = 5;
  rt.colour(6);
  fresh();
  script({0.9f});
  EXPECT_EQ(disarm_by_spell(g, f), ChestNext::menu);
  EXPECT_EQ(messages(30, 9), std::vector<std::string>{"罠は解除できなかった"});
  EXPECT_EQ(pauses.back().view.colour(30, 9), 6);
}

TEST_F(ChestIdentifyTest, TheChestSpellsResults) {
  // Caster at position 1 by key. Spell 7 tests nullification before its
  // draw; spell 42 draws first.
  struct Case {
    const char* what;
    int spell;
    float zone;
    bool cell_5;
    std::vector<float> draws;
    ChestNext next;
    std::vector<std::string> said;  // at column 30, row 9
    const char* noted;              // "" for no note
  };
  const Case cases[] = {
      {"spell 7: 0.94 tells the truth", 7, 0, false, {0.94f}, ChestNext::menu, {"罠は TRAP4 です"}, "TRAP4"},
      {"spell 7: 0.96 tells a false trap", 7, 0, false, {0.96f, 0.2f}, ChestNext::menu, {"罠は TRAP4 です"}, "TRAP4"},
      {"spell 7: false and no trap", 7, 0, false, {0.96f, 0.99f}, ChestNext::menu, {"罠は仕掛けられていない"}, "罠は無い"},
      {"spell 7 under nullification: no text, no draw", 7, 1, false, {}, ChestNext::menu, {}, ""},
      {"spell 7 on a nullification cell: the same", 7, 0, true, {}, ChestNext::menu, {}, ""},
      {"spell 42: 0.5 disarms", 42, 0, false, {0.5f}, ChestNext::opened, {"罠の解除に成功した"}, ""},
      {"spell 42: 0.51 fails", 42, 0, false, {0.51f}, ChestNext::menu, {"罠は解除できなかった"}, ""},
      {"spell 42 under nullification: drawn, then fails", 42, 1, false, {0.0f}, ChestNext::menu,
       {"罠は解除できなかった"}, ""},
      {"spell 42 on a nullification cell: drawn, then fails", 42, 0, true, {0.0f}, ChestNext::menu,
       {"罠は解除できなかった"}, ""},
  };
  for (const Case& c : cases) {
    caster(0, c.spell, 3);
    g.zone_state[zone::nullification] = c.zone;
    cell(10, 10) = c.cell_5 ? 205 : 0;  // the party stands at 10, 10
    f.chest_choice = c.spell == 7 ? 4 : 5;
    rt.print_at(67, 18, std::string(12, 'x'));
    rt.print_at(0, 9, std::string(80, ' '));
    fresh();
    key('1');
    script(c.draws);
    EXPECT_EQ(c.spell == 7 ? identify_by_spell(g, f) : disarm_by_spell(g, f), c.next) << c.what;
    EXPECT_EQ(draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(messages(30, 9), c.said) << c.what;
    EXPECT_EQ(g.field(0, c.spell == 7 ? 45 : 63), 2) << c.what;  // paid in every case
    const std::string noted = c.noted;
    if (!noted.empty()) {
      EXPECT_EQ(note(1), noted + std::string(12 - sjis_from_utf8(noted).size(), ' ')) << c.what;
      EXPECT_EQ(note_colour(1), 7) << c.what;
      EXPECT_EQ(pauses.back().view.colour(30, 9), 6) << c.what;
    } else if (!c.said.empty()) {
      // The disarm spell sets no colour: the question's white.
      EXPECT_EQ(pauses.back().view.colour(30, 9), 7) << c.what;
    }
    if (noted.empty()) {
      EXPECT_EQ(text(67, 18, 12), std::string(12, 'x')) << c.what;
    }
  }
}

TEST_F(ChestIdentifyTest, TheCellInsideTheBonusLabyrinth) {
  // party_position names the cell to return to on another floor; the chest
  // stands at bonus_labyrinth_position (3, 4).
  g.game_state[gs::bonus_labyrinth_floor] = 7;
  g.game_state[gs::bonus_labyrinth_position] = pack_position({0, 3, 4});
  for (bool bonus_cell_5 : {false, true}) {
    cell(10, 10) = bonus_cell_5 ? 0 : 5;
    cell(3, 4) = bonus_cell_5 ? 5 : 0;
    caster(0, 7, 1);
    f.chest_choice = 4;
    fresh();
    key('1');
    script({0.5f});
    identify_by_spell(g, f);
    EXPECT_EQ(draws(), bonus_cell_5 ? 0 : 1) << bonus_cell_5;
    EXPECT_EQ(messages(30, 9).size(), bonus_cell_5 ? 0u : 1u) << bonus_cell_5;
  }
}

}  // namespace
}  // namespace kal::testing
