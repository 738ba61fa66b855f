// MIRACLE: every miracle in combat, in the labyrinth and in town, the
// revival menu, the moves and the change of class, and the common end.
#include <string>
#include <vector>

#include "floor/floor_read.hpp"
#include "magic/miracles.hpp"
#include "state/fixed_random_table.hpp"
#include "magic_school_support.hpp"
#include "travel_test_support.hpp"

namespace kal::testing {
namespace {

// Every case builds its own fixture. work stores the miracle and the member, then runs MIRACLE, so
// any input and draws must be queued before the call.
struct Miracle : MagicFixture {
  // member is a position in the party counted from 1, and 0 picks nobody. In these tests, position
  // 2 is roster slot 1.
  void work(float n, float member = 0) {
    g.game_state[gs::miracle_choice] = n;
    g.game_state[gs::miracle_member] = member;
    MIRACLE(g);
  }
  // Marks where the common end blanks: text at both ends of its rows, and
  // the corners of the revival buttons' area.
  void mark_common_area() {
    rt.print_at(20, 7, "MARK");
    rt.print_at(66, 21, "MARK");
    rt.pset(212, 192, 15);
    rt.pset(396, 401, 15);
  }
  // All four marks must be gone, which lets every test check that the common end ran, whatever the
  // miracle did.
  bool common_area_blank() {
    return text(20, 7, 4) == "    " && text(66, 21, 4) == "    " && colour_at(212, 192) == 0 &&
           colour_at(396, 401) == 0;
  }
  // Reads the status field of roster slot s directly, for the six-member party that party_of_six
  // fills.
  float& slot_status(int s) { return g.field(s, fld::status_code); }
};

TEST(Miracles, InTownTheMovesAndTheFightMiraclesDoNothing) {
  // Also numbers no caller passes, and a member outside the party.
  struct Case {
    const char* what;
    float floor, n, member;
  };
  // In town, 1, 2, 6, 8, 9 and 0 do nothing. In the labyrinth, 0, −1 and 27 do nothing, and
  // neither do 11 to 18. Miracle 10 and the class changes do nothing for position 0 or for a
  // position past the party.
  const Case cases[] = {
      {"town 1", 0, 1, 0},          {"town 2", 0, 2, 0},          {"town 6", 0, 6, 0},
      {"town 8", 0, 8, 0},          {"town 9", 0, 9, 0},          {"town 0", 0, 0, 0},
      {"labyrinth 0", 3, 0, 0},     {"labyrinth -1", 3, -1, 0},   {"labyrinth 27", 3, 27, 2},
      {"11 to 18: nothing", 3, 11, 0}, {"18", 3, 18, 2},
      {"10 for position 0", 3, 10, 0}, {"10 beyond the party", 3, 10, 3},
      {"a class for position 0", 3, 23, 0}, {"a class beyond the party", 3, 26, 7},
  };
  for (const Case& c : cases) {
    Miracle m;
    Game& g = m.g;
    g.party_table[pt::current_floor] = c.floor;
    // Each of these values would change under some miracle: monster HP and seals, AC, floor, spell
    // request, maximum HP, identity code, and a status of 1001 that miracle 3 resets.
    g.game_state[gs::spell_request] = 153;
    g.game_state[gs::spell_target] = 100;
    g.game_state[gs::screen_mode] = 2;
    m.group(0, "SLIME", 2, 10);
    m.record(1, mr::member_ac) = 7;
    m.status(0) = 1001;
    g.field(1, fld::character_identity_code) = 1202;
    const double max_hp = g.character_wide(1, wide::char_max_hp);
    m.mark_common_area();
    m.script({});
    m.work(c.n, c.member);
    EXPECT_EQ(m.hp(0, 0), 10) << c.what;
    EXPECT_EQ(g.enemy_monster_state(0, 0, ems::monster_seals), 0) << c.what;
    EXPECT_EQ(m.record(1, mr::member_ac), 7) << c.what;
    EXPECT_EQ(g.party_table[pt::current_floor], c.floor) << c.what;
    EXPECT_EQ(g.game_state[gs::spell_request], 153) << c.what;
    EXPECT_EQ(g.character_wide(1, wide::char_max_hp), max_hp) << c.what;
    EXPECT_EQ(g.field(1, fld::character_identity_code), 1202) << c.what;
    EXPECT_EQ(m.status(0), 1001) << c.what;
    EXPECT_TRUE(m.common_area_blank()) << c.what;
    // The panel is drawn once: 5 and back to 2.
    EXPECT_EQ(g.game_state[gs::screen_mode], 2) << c.what;
  }
  // In town the party's own miracles work.
  Miracle m;
  // In town, miracle 3 still works and resets the status 1001 to 1.
  m.g.party_table[pt::current_floor] = 0;
  m.status(0) = 1001;
  m.work(3);
  EXPECT_EQ(m.status(0), 1);
}

TEST(Miracles, BanishingEveryMonster) {
  Miracle m;
  Game& g = m.g;
  m.group(0, "SLIME", 4, 10);
  // The slain slime gives neither a kill nor experience, and its action stays 0.
  m.monster(0, 3, ems::monster_hp) = 0;  // already slain
  m.group(2, "BAT", 2, 5);
  // Experience per monster is high × 10000 + low. BAT's high is left at 0 and its low is 7.
  g.enemy_group_record(0, egr::monster_exp_high) = 1;  // 10005 each
  g.enemy_group_record(2, egr::monster_exp_low) = 7;
  g.enemy_group_count[1] = 3;  // an empty group's count goes too
  g.character_wide(1, wide::char_kills) = 3;
  g.adventure_totals[adv::fight_experience_pool] = 1;
  g.game_state[gs::spell_target] = 112;  // BORIS
  m.script({});
  m.work(1);
  // Kills go to slot 1, the member spell_target names. The 3 it had, plus 3 living slimes and 2
  // bats, make 8.
  EXPECT_EQ(g.character_wide(1, wide::char_kills), 8);
  EXPECT_EQ(g.adventure_totals[adv::fight_experience_pool], 1 + 3 * 10005.0 + 2 * 7.0);
  // Every group count is zeroed, including group 1, which held no monsters.
  for (int grp = 0; grp < 4; ++grp) EXPECT_EQ(g.enemy_group_count[grp], 0) << grp;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m.hp(0, i), 0);
    // Each living monster ends with HP 0 and action 6.
    EXPECT_EQ(m.monster(0, i, ems::monster_action), 6);
  }
  EXPECT_EQ(m.monster(0, 3, ems::monster_action), 0);
  EXPECT_EQ(m.monster(2, 1, ems::monster_action), 6);
}

TEST(Miracles, ThePartysMiraclesByStatus) {
  // Roster slots 0..5 with these statuses; slot s has HP 10 + s of 100 and
  // spell points 0 of maximum 5 + level.
  const float statuses[6] = {1, 1001, 10500, 11, 20000, 25000};
  struct Case {
    float n;
    std::vector<float> status_after;
    bool hp_restored_alive, points_restored;
  };
  // Miracle 3 sets every status under 20000 to 1 and leaves 20000 and 25000 alone. Miracle 4 fills
  // HP to the maximum of 100 only for statuses under 12000. Miracle 5 refills spell points in
  // every slot, dead or not.
  const Case cases[] = {
      {3, {1, 1, 1, 1, 20000, 25000}, false, false},
      {4, {1, 1001, 10500, 11, 20000, 25000}, true, false},
      {5, {1, 1001, 10500, 11, 20000, 25000}, false, true},
  };
  for (const Case& c : cases) {
    Miracle m;
    Game& g = m.g;
    m.party_of_six();
    for (int s = 0; s < 6; ++s) {
      m.slot_status(s) = statuses[s];
      g.character_wide(s, wide::char_hp) = 10 + s;
      for (int school = 0; school <= 1; ++school)
        for (int level = 1; level <= 8; ++level) {
          g.field(s, fld::spell_points(school, level)) = 0;
          // The maximum is 5 + level + school, so school 1 level 8 refills to 14, and school 0
          // level 1 refills to 6.
          g.field(s, fld::max_spell_points(school, level)) = static_cast<float>(5 + level + school);
        }
    }
    m.script({});
    m.work(c.n);
    for (int s = 0; s < 6; ++s) {
      EXPECT_EQ(m.slot_status(s), c.status_after[s]) << c.n << " slot " << s;
      const bool alive = statuses[s] < 12000;
      EXPECT_EQ(g.character_wide(s, wide::char_hp), c.hp_restored_alive && alive ? 100 : 10 + s) << c.n << " " << s;
      EXPECT_EQ(g.field(s, fld::spell_points(1, 8)), c.points_restored ? 14 : 0) << c.n << " " << s;
      EXPECT_EQ(g.field(s, fld::spell_points(0, 1)), c.points_restored ? 6 : 0) << c.n << " " << s;
    }
  }
}

TEST(Miracles, ArmourClassOfEveryMemberAndSealsOfEveryLivingMonster) {
  Miracle m;
  Game& g = m.g;
  m.status(1) = 20000;  // the dead too
  m.record(1, mr::member_ac) = 3;
  m.record(2, mr::member_ac) = -10;
  m.work(2);
  // Miracle 2 lowers AC by 50, so 3 becomes −47 and −10 becomes −60.
  EXPECT_EQ(m.record(1, mr::member_ac), -47);
  EXPECT_EQ(m.record(2, mr::member_ac), -60);

  m.group(0, "SLIME", 3, 10);
  m.monster(0, 0, ems::monster_seals) = 110;
  m.monster(0, 1, ems::monster_seals) = 111;
  m.monster(0, 2, ems::monster_seals) = 110;
  m.monster(0, 2, ems::monster_hp) = 0;
  // Miracle 6 turns seals of 110 into 111 for living monsters and leaves 111 as it is. It skips
  // the monster at HP 0 and leaves the group count at 3.
  m.work(6);
  EXPECT_EQ(m.monster(0, 0, ems::monster_seals), 111);
  EXPECT_EQ(m.monster(0, 1, ems::monster_seals), 111);
  EXPECT_EQ(m.monster(0, 2, ems::monster_seals), 110);
  EXPECT_EQ(g.enemy_group_count[0], 3);
}

TEST(Miracles, TenRaisesTheMaximumHitPointsByTenToTwenty) {
  // The gains fit 10 + floor(11 × draw): 0.05 gives 10, 0.5 gives 15 and 0.999 gives 20. Each uses
  // one draw and leaves current HP untouched.
  for (auto [draw, more] : {std::pair{0.05f, 10.0}, std::pair{0.999f, 20.0}, std::pair{0.5f, 15.0}}) {
    Miracle m;
    Game& g = m.g;
    g.character_wide(1, wide::char_max_hp) = 40;
    g.character_wide(1, wide::char_hp) = 12;
    m.script({draw});
    // Position 2 picks roster slot 1.
    m.work(10, 2);
    EXPECT_EQ(m.draws(), 1);
    EXPECT_EQ(g.character_wide(1, wide::char_max_hp), 40 + more) << draw;
    EXPECT_EQ(g.character_wide(1, wide::char_hp), 12) << draw;
  }
}

TEST(Miracles, ReturnToTownAndEscapeFromFloorOne) {
  // 9 anywhere, 8 on floor 1; inside the bonus labyrinth the party leaves
  // it (cells 54 and 55 cleared before KIKAN).
  struct Case {
    float n, floor, bonus;
  };
  // Miracle 9 is tried from floor 7 and miracle 8 from floor 1, each both outside and inside the
  // bonus labyrinth.
  for (const Case& c : {Case{9, 7, 0}, Case{8, 1, 0}, Case{9, 7, 12}, Case{8, 1, 12}}) {
    Miracle m;
    Game& g = m.g;
    g.party_table[pt::current_floor] = c.floor;
    g.game_state[gs::bonus_labyrinth_floor] = c.bonus;
    g.game_state[gs::mirror_fight] = c.bonus > 0 ? 1 : 0;
    g.game_state[gs::spell_request] = 150;
    m.status(1) = 20000;
    // Ten draws are scripted, and the return must consume all of them.
    m.script(std::vector<float>(10, 0.5f));
    m.work(c.n);
    EXPECT_EQ(m.draws(), 10);
    // Both miracles end alike: request 2500, the floor left recorded, floor 0, only the living
    // member remaining, and the bonus labyrinth and mirror fight cells cleared.
    EXPECT_EQ(g.game_state[gs::spell_request], 2500);
    EXPECT_EQ(g.game_state[gs::floor_left], c.floor);
    EXPECT_EQ(g.party_table[pt::current_floor], 0);
    EXPECT_EQ(g.party_table[pt::party_size], 1);  // the dead stay behind
    EXPECT_EQ(g.game_state[gs::bonus_labyrinth_floor], 0);
    EXPECT_EQ(g.game_state[gs::mirror_fight], 0);
  }
}

TEST(Miracles, EightEscapesOneFloorUpOntoAnyCellButRock) {
  // Floor 1500 of the first labyrinth holds rock: a rock cell and an open
  // cell of it.
  const int floor = 1500;
  // A separate probe fixture loads floor 1500 and finds, in row order over its 20 by 20 cells, the
  // first rock cell and the first cell holding anything else. The escape can then be scripted to
  // try each.
  int rock = -1, open = -1;
  {
    Miracle probe;
    Rng start_up;
    build_fixed_random_table(probe.g, start_up);
    probe.g.party_table[pt::current_floor] = static_cast<float>(floor);
    FLREAD(probe.g);
    for (int i = 0; i < 400; ++i) {
      // Content is the map value mod 100, with x = i % 20 and y = i / 20.
      const int code = MOD(probe.g.floor_map(i % 20, i / 20, layer::content), 100);
      if (code == content::rock && rock < 0) rock = i;
      if (code != content::rock && open < 0) open = i;
    }
  }
  ASSERT_GE(rock, 0);
  ASSERT_GE(open, 0);

  Miracle m;
  Game& g = m.g;
  Rng start_up;
  // The table is built as in the probe, from a fresh Rng, before the floor is read.
  build_fixed_random_table(g, start_up);
  g.party_table[pt::current_floor] = static_cast<float>(floor + 1);
  g.party_table[pt::deepest_floor] = 2000;
  g.party_table[pt::party_position] = pack_position({2, 10, 10});
  g.zone_state[zone::nullification] = 1;
  g.game_state[gs::nullification_steps] = 30;
  g.game_state[gs::spell_request] = 153;
  // The escape first consumes the two draws that shop_draws reports for floor 1500 at (10, 10).
  // The next four draws pick the rock cell, which is refused, and then the open cell.
  std::vector<float> d = shop_draws(g, floor, 10, 10);
  ASSERT_EQ(d.size(), 2u);
  d.insert(d.end(), {at(rock % 20), at(rock / 20), at(open % 20), at(open / 20)});
  m.script(d);
  m.work(8);
  EXPECT_EQ(m.draws(), 6);
  // The party lands one floor up on the open cell, which also becomes its previous position and
  // floor. Nullification and its step count are cleared, and the request becomes 2000.
  const float landing = pack_position({2, open % 20, open / 20});
  EXPECT_EQ(g.party_table[pt::current_floor], floor);
  EXPECT_EQ(g.party_table[pt::party_position], landing);
  EXPECT_EQ(g.party_table[pt::previous_position], landing);
  EXPECT_EQ(g.party_table[pt::previous_floor], floor);
  EXPECT_EQ(g.game_state[gs::floor_left], floor + 1);
  EXPECT_EQ(g.game_state[gs::moving_message_row], 0);
  EXPECT_EQ(g.zone_state[zone::nullification], 0);
  EXPECT_EQ(g.game_state[gs::nullification_steps], 0);
  EXPECT_EQ(g.game_state[gs::spell_request], 2000);
}

TEST(Miracles, AChangeOfClass) {
  struct Case {
    const char* what;
    float n;
    bool learns;  // the new class has a school: SPM runs
  };
  // The new class is n − 19, so 25 gives class 6 and 23 gives class 4. The identity code becomes
  // 1200 plus the class, so 1203 turns into 1206 or 1204.
  const Case cases[] = {{"to class 6, no school: no SPM", 25, false}, {"to class 4, holy: SPM", 23, true}};
  for (const Case& c : cases) {
    Miracle m;
    Game& g = m.g;
    g.field(1, fld::character_identity_code) = 1203;
    g.field(1, fld::attribute(0)) = 11115;  // cursed, equipped, identified, 15
    g.field(1, fld::attribute(1)) = 1012;   // equipped, 12
    g.field(1, fld::attribute(2)) = 10109;  // cursed, identified, 9
    g.character_wide(1, wide::char_level) = 20;
    g.character_wide(1, wide::char_hp) = 17;
    g.game_state[gs::spell_request] = 153;
    g.game_state[gs::current_character] = 0;
    g.game_state[gs::spell_choice] = 9;
    if (!c.learns) m.script({});
    m.work(c.n, 2);
    EXPECT_EQ(g.field(1, fld::character_identity_code), 1200 + c.n - 19) << c.what;
    // The thousands digit is cleared from every attribute, so 11115 becomes 10115 and 1012 becomes
    // 12. 10109 has no such digit and stays.
    EXPECT_EQ(g.field(1, fld::attribute(0)), 10115) << c.what;
    EXPECT_EQ(g.field(1, fld::attribute(1)), 12) << c.what;
    EXPECT_EQ(g.field(1, fld::attribute(2)), 10109) << c.what;
    // Level, HP and the spell request survive. current_character is set to 1 and spell_choice to 0
    // only in the case where SPM runs.
    EXPECT_EQ(g.character_wide(1, wide::char_level), 20) << c.what;
    EXPECT_EQ(g.character_wide(1, wide::char_hp), 17) << c.what;
    EXPECT_EQ(g.game_state[gs::spell_request], 153) << c.what;
    EXPECT_EQ(g.game_state[gs::current_character], c.learns ? 1 : 0) << c.what;
    EXPECT_EQ(g.game_state[gs::spell_choice], c.learns ? 0 : 9) << c.what;
    // SPM's message on row 17 is blanked by the common end.
    EXPECT_EQ(m.text(20, 17, 50), std::string(50, ' ')) << c.what;
  }
}

// --- the revival menu ------------------------------------------------------------------

struct Revival : Miracle {
  // ALICE alive, BORIS dead, M2 a soul, M3 lost.
  Revival() {
    // Statuses 20000, 25000 and 30000 give dead, soul and lost. Floor 3 keeps the party in the
    // labyrinth.
    for (int s = 2; s <= 3; ++s) join(s, 5);
    status(1) = 20000;
    status(2) = 25000;
    status(3) = 30000;
    g.party_table[pt::current_floor] = 3;
  }
};

TEST(RevivalMenu, TheListAndItsButtons) {
  Revival m;
  Game& g = m.g;
  bool looked = false;
  m.backend.on_idle = [&] {
    if (looked) return;
    looked = true;
    // Position p is listed at row 9 + 2p from column 24. Candidates are shown in colour 6, while
    // the living ALICE and the lost M3 are in colour 2.
    EXPECT_EQ(m.text(24, 11, 13), " 1      ALICE");
    EXPECT_EQ(m.rt.text().cell(24, 11).colour, 2);
    EXPECT_EQ(m.text(24, 13, 13), " 2      BORIS");
    EXPECT_EQ(m.rt.text().cell(24, 13).colour, 6);
    EXPECT_EQ(m.rt.text().cell(24, 15).colour, 6);
    EXPECT_EQ(m.rt.text().cell(24, 17).colour, 2);  // the lost member
    EXPECT_EQ(m.text(23, 7, 24), "だれを生き返らせますか ?");
    EXPECT_EQ(m.text(0, 6, 79), std::string(79, ' '));
    // BORIS's button (p = 2) and none for ALICE.
    EXPECT_EQ(m.colour_at(212, 228), 15);
    EXPECT_EQ(m.colour_at(396, 257), 15);
    EXPECT_EQ(m.colour_at(213, 229), 1);
    EXPECT_EQ(m.colour_at(212, 192), 0);
    EXPECT_EQ(m.colour_at(480, 113), 15);
    EXPECT_EQ(m.colour_at(481, 114), 1);
    // The pixel set at (0, 320) before the call is cleared by the menu.
    EXPECT_EQ(m.colour_at(0, 320), 0);
  };
  m.rt.pset(0, 320, 15);
  // Between the rows, left of the buttons, ALICE's living row: wait; then
  // BORIS's row.
  for (auto [x, y] : {std::pair{300, 191}, {300, 222}, {211, 240}, {397, 240}, {300, 200}}) m.click(x, y);
  m.click(300, 228);
  m.script({});
  m.work(7);
  EXPECT_TRUE(looked);
  EXPECT_TRUE(m.backend.done());
  EXPECT_EQ(m.status(1), 1);
  // A revived member gets status 1 and HP 1.
  EXPECT_EQ(g.character_wide(1, wide::char_hp), 1);
  EXPECT_EQ(m.status(2), 25000);
  // CCHEC2: the lost member leaves, BORIS moves ahead of the soul.
  EXPECT_EQ(party_size(g), 3);
  EXPECT_EQ(party_member_slot(g, 2), 1);
  EXPECT_EQ(party_member_slot(g, 3), 2);
  // The back button stays: the common end blanks the buttons' area only.
  EXPECT_EQ(m.colour_at(480, 113), 15);
  EXPECT_EQ(m.colour_at(212, 228), 0);
}

TEST(RevivalMenu, KeysAndTheWayBack) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::vector<std::pair<int, int>> clicks;
    float boris, soul;
    int back_button;  // the colour at (480, 113) afterwards
  };
  // Keys naming nobody, or naming a living member, are skipped. The key 0, or a click anywhere up
  // to the back button's far corner at (544, 156), goes back with nobody revived. Afterwards the
  // back button is still drawn in the two click-only cases and blank in the others.
  const Case cases[] = {
      {"keys: 9 and ALICE wait, 3 the soul", {'9', '1', 'x', '3'}, {}, 20000, 1, 0},
      {"the key 0 goes back", {'0'}, {}, 20000, 25000, 0},
      {"a click on the back button", {}, {{480, 113}}, 20000, 25000, 15},
      {"the back button's far corner", {}, {{544, 156}}, 20000, 25000, 15},
      {"after a key the back area still goes back", {'1'}, {{500, 130}}, 20000, 25000, 0},
  };
  for (const Case& c : cases) {
    Revival m;
    for (int k : c.keys) m.key(k);
    for (auto [x, y] : c.clicks) m.click(x, y);
    m.script({});
    m.work(7);
    EXPECT_TRUE(m.backend.done()) << c.what;
    EXPECT_EQ(m.status(1), c.boris) << c.what;
    EXPECT_EQ(m.status(2), c.soul) << c.what;
    EXPECT_EQ(m.colour_at(480, 113), c.back_button) << c.what;
  }
}

TEST(RevivalMenu, OneCandidateIsRevivedAtOnceNoneEndsQuietly) {
  // With exactly one candidate, that member is revived without a menu or back button. With only a
  // lost member, nothing changes. The common end blanks in both cases.
  for (bool one : {true, false}) {
    Miracle m;
    m.status(1) = one ? 20000 : 30000;
    m.g.character_wide(1, wide::char_hp) = 0;
    m.script({});
    m.work(7);
    EXPECT_EQ(m.status(1), one ? 1 : 30000) << one;
    EXPECT_EQ(m.g.character_wide(1, wide::char_hp), one ? 1 : 0) << one;
    EXPECT_EQ(m.colour_at(480, 113), 0) << "no back button";
    EXPECT_TRUE(m.common_area_blank()) << one;
  }
}

}  // namespace
}  // namespace kal::testing
