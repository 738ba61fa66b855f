// The magic school's attack spells: damage with its elements and its draw
// order on both sides, the protection items of the members, annihilation in
// its three variants and death, with their lines, places and colours.
#include <string>
#include <vector>

#include "../rules/party_test_support.hpp"
#include "magic_school_support.hpp"
#include "rules/item_properties.hpp"

namespace kal::testing {
namespace {

using Rows = std::vector<std::string>;

// The draw that rolls k on a die of `sides`.
float die(int k, int sides) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(sides); }
// Maps each face k to its draw by die(), which gives the midpoint of the k-th of `sides` equal
// bands of [0, 1). For example, die(4, 8) = 3.5 / 8 = 0.4375.
std::vector<float> dice(std::initializer_list<int> ks, int sides) {
  std::vector<float> out;
  for (int k : ks) out.push_back(die(k, sides));
  return out;
}
// Takes `a` by value and returns it with `b` appended, so scripts can be built from nested calls.
std::vector<float> join_draws(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline constexpr float fire_guard = 100;  // item 100: protects against fire
inline constexpr float cold_guard = 200;  // item 200: protects against cold
// The item flags value the fixtures pass for a guard worn. The cases use 0 and 100 for a guard
// only carried.
inline constexpr float equipped = 1000;

// Runs ICAL on each guard code and checks its protection digits: 1 for fire_guard, 10 for
// cold_guard. The damage cases on members depend on these codes.
TEST(MagicDamage, ProtectionItemsAreWhatTheTestsTakeThemFor) {
  MagicFixture m;
  for (auto [item, flags] : {std::pair{fire_guard, 1.0f}, std::pair{cold_guard, 10.0f}}) {
    m.g.game_state[gs::item_code] = item;
    ICAL(m.g);
    EXPECT_EQ(m.g.item_props[ip::protection_digits], flags) << item;
  }
}

TEST(MagicDamage, ElementsOnMonsters) {
  // Ten points rolled at multiplier 1: the resistance roll first, then the
  // dice; the group's resistances halve its own element (+1) and raise the
  // other by a fifth, in that order.
  struct Case {
    const char* what;
    int spell;
    bool fire, cold;
    const char* shown;
    float hp_after;
  };
  // As a worked example, fire on a group resisting both is first halved plus one (10 to 6), then
  // raised by a fifth (6 to 7). Explosion (spell 38) drops to 6 only when the group resists both,
  // and is untouched by either resistance alone.
  const Case cases[] = {
      {"fire on a fire-resistant group", 37, true, false, "ORC は  6  のダメージ", 94},
      {"fire on a cold-resistant group", 37, false, true, "ORC は  12  のダメージ", 88},
      {"fire on a group resisting both", 37, true, true, "ORC は  7  のダメージ", 93},
      {"fire on a group resisting neither", 37, false, false, "ORC は  10  のダメージ", 90},
      {"cold on a cold-resistant group", 40, false, true, "ORC は  6  のダメージ", 94},
      {"cold on a fire-resistant group", 40, true, false, "ORC は  12  のダメージ", 88},
      {"cold on a group resisting both", 40, true, true, "ORC は  7  のダメージ", 93},
      {"explosion on a group resisting both", 38, true, true, "ORC は  6  のダメージ", 94},
      {"explosion on a fire-resistant group", 38, true, false, "ORC は  10  のダメージ", 90},
      {"explosion on a cold-resistant group", 38, false, true, "ORC は  10  のダメージ", 90},
  };
  for (const Case& c : cases) {
    MagicFixture m;
    Game& g = m.g;
    m.group(1, "ORC", 1, 100);
    if (c.fire) g.enemy_group_record(1, egr::fire_resistance) = egr::flag + 12;
    if (c.cold) g.enemy_group_record(1, egr::cold_resistance) = egr::flag + 12;
    // Each spell's dice total ten: four d6 for 37 (1+2+3+4), six d6 for 40, three d6 for 38.
    const std::vector<float> rolled = c.spell == 37   ? dice({1, 2, 3, 4}, 6)
                                      : c.spell == 40 ? dice({1, 1, 2, 2, 2, 2}, 6)
                                                      : dice({3, 3, 4}, 6);
    // The leading 0.0 is the resistance roll, which the group's resistance of 0 never wins. The
    // dice follow it.
    m.script(join_draws({0.0f}, rolled));
    // Target 10 means group 1, monster 0, under the group x 10 + monster encoding.
    m.member_cast(c.spell, 1, 10);
    EXPECT_EQ(m.draws(), static_cast<long>(rolled.size()) + 1) << c.what;
    EXPECT_EQ(m.results(), Rows{std::string("10,24,5:") + c.shown}) << c.what;
    EXPECT_EQ(m.hp(1, 0), c.hp_after) << c.what;
  }
}

TEST(MagicDamage, OnMonstersResistanceFallsAndTargets) {
  struct Case {
    const char* what;
    int spell, target;
    float multiplier, resistance;
    std::vector<float> hp_before;  // group 0, monsters 0..
    std::vector<float> draws;
    Rows results;
    std::vector<float> hp_after;
  };
  const std::vector<float> four_sixes = dice({6, 6, 6, 6}, 6);
  // Spell 32 with a multiplier of 3 rolls one d8 showing 5, giving 15 damage, so 40 HP leaves 25.
  // A monster that resists consumes only its resistance draw, and a monster already fallen
  // consumes nothing.
  const Case cases[] = {
      {"a monster that resists rolls no dice", 37, 0, 1, 50, {40}, {0.1f},
       {"10,24,5:ORC は呪文に抵抗した"}, {40}},
      {"resistance 100 always resists", 37, 0, 1, 100, {40}, {0.99f}, {"10,24,5:ORC は呪文に抵抗した"}, {40}},
      {"damage equal to the HP fells, at column 26 of row 12", 37, 0, 1, 0, {24}, join_draws({0.5f}, four_sixes),
       {"10,24,5:ORC は  24  のダメージ | 12,26,5:ORC は倒れた"}, {0}},
      {"times the multiplier", 32, 0, 3, 0, {40}, {0.5f, die(5, 8)}, {"10,24,5:ORC は  15  のダメージ"}, {25}},
      {"the area is blanked after each monster", 37, 0, 1, 0, {5, 40},
       join_draws(join_draws({0.5f}, four_sixes), join_draws({0.5f}, dice({1, 1, 1, 1}, 6))),
       {"10,24,5:ORC は  24  のダメージ | 12,26,5:ORC は倒れた", "10,24,5:ORC は  4  のダメージ"}, {0, 36}},
      {"one monster: only the one aimed at", 32, 1, 1, 0, {40, 40}, {0.5f, die(8, 8)},
       {"10,24,5:ORC は  8  のダメージ"}, {40, 32}},
      {"one monster already fallen: nothing after the cast line", 32, 1, 1, 0, {40, 0}, {}, {}, {40, 0}},
      {"fallen monsters of a group are passed over", 37, 0, 1, 0, {0, 40}, join_draws({0.5f}, dice({1, 1, 1, 1}, 6)),
       {"10,24,5:ORC は  4  のダメージ"}, {0, 36}},
  };
  for (const Case& c : cases) {
    MagicFixture m;
    Game& g = m.g;
    m.group(0, "ORC", static_cast<int>(c.hp_before.size()), 0, 1, 0, c.resistance);
    // The group is made with HP 0, then each monster's HP is set on its own, so a group can start
    // with fallen members and its count still full.
    for (std::size_t i = 0; i < c.hp_before.size(); ++i) m.monster(0, static_cast<int>(i), ems::monster_hp) = c.hp_before[i];
    m.script(c.draws);
    m.member_cast(c.spell, 1, c.target, c.multiplier);
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(m.results(), c.results) << c.what;
    for (std::size_t i = 0; i < c.hp_after.size(); ++i) EXPECT_EQ(m.hp(0, static_cast<int>(i)), c.hp_after[i]) << c.what;
    // The request code (spell + 100) is still in place after the cast.
    EXPECT_EQ(g.game_state[gs::spell_request], c.spell + 100) << c.what;
  }
}

TEST(MagicDamage, AFallIsBookedToTheCaster) {
  MagicFixture m;
  Game& g = m.g;
  m.group(2, "ORC", 2, 4);
  g.enemy_group_record(2, egr::monster_exp_high) = 2;
  m.fight.enemy_group_start_level[2] = 7;
  m.script({0.5f, die(4, 8)});
  // Target 21 is group 2, monster 1: a d8 showing 4 fells it. The second cast at target 20 then
  // passes over that fallen monster.
  m.member_cast(32, 1, 21);
  // A new script restarts the draw count: the 5 checked below are this cast's resistance draw and
  // four dice.
  m.script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  m.member_cast(37, 1, 20);
  EXPECT_EQ(m.draws(), 5);
  EXPECT_EQ(m.hp(2, 0), 0);
  EXPECT_EQ(m.hp(2, 1), 0);
  EXPECT_EQ(g.character_wide(1, wide::char_kills), 2);
  // Each fall adds 20005 to the pool, which matches the group's high part 2 and low part 5 read as
  // 2 x 10000 + 5. The group's start level rises by one per fall, from 7 to 9.
  EXPECT_EQ(g.adventure_totals[adv::fight_experience_pool], 2 * 20005.0);
  EXPECT_EQ(g.enemy_group_count[2], 0);
  EXPECT_EQ(m.fight.enemy_group_start_level[2], 9);
}

TEST(MagicDamage, EveryGroupUnderScopeThree) {
  MagicFixture m;
  m.group(0, "ORC", 1, 500);
  m.group(2, "BAT", 2, 500);
  std::vector<float> draws;
  // Each of the three living monsters consumes a resistance draw and ten d12 showing 1, which is
  // 10 damage each and 33 draws in all. Groups 1 and 3 are left unset and get nothing.
  for (int i = 0; i < 3; ++i) draws = join_draws(join_draws(draws, {0.5f}), std::vector<float>(10, die(1, 12)));
  m.script(draws);
  m.member_cast(52, 0, 0);
  EXPECT_EQ(m.draws(), 33);
  EXPECT_EQ(m.results(), (Rows{"10,24,5:ORC は  10  のダメージ", "10,24,5:BAT は  10  のダメージ",
                               "10,24,5:BAT は  10  のダメージ"}));
  EXPECT_EQ(m.hp(2, 1), 490);
}

TEST(MagicDamage, OnMembersDiceThenResistanceThenItems) {
  // The dice first, times the caster's multiplier, then the resistance
  // roll; a member who wins it takes two thirds and no item factor, else
  // every equipped protection item applies its own factor in slot order.
  struct Case {
    const char* what;
    int spell;
    float level, bonus;
    std::vector<std::pair<float, float>> items;  // item, flags above the attribute
    std::vector<float> draws;
    const char* shown;
    double hp_after;
  };
  const std::vector<float> fire_20 = dice({6, 6, 4, 4}, 6);
  const std::vector<float> cold_20 = dice({6, 6, 2, 2, 2, 2}, 6);
  // Twenty points (6+6+4+4 on fire, six d6 on cold) drop to 8 through two matching guards, rise to
  // 24 through two guards of the other element, and end at 14 through one of each. A won
  // resistance roll leaves 13, two thirds of 20 rounded down.
  const Case cases[] = {
      {"fire on two fire guards", 37, 1, 0, {{fire_guard, equipped}, {fire_guard, equipped}}, join_draws(fire_20, {0.5f}),
       " 8 ", 992},
      {"cold on two fire guards", 40, 1, 0, {{fire_guard, equipped}, {fire_guard, equipped}}, join_draws(cold_20, {0.5f}),
       " 24 ", 976},
      {"cold on two cold guards", 40, 1, 0, {{cold_guard, equipped}, {cold_guard, equipped}}, join_draws(cold_20, {0.5f}),
       " 8 ", 992},
      {"fire on a fire guard, then a cold guard", 37, 1, 0, {{fire_guard, equipped}, {cold_guard, equipped}},
       join_draws(fire_20, {0.5f}), " 14 ", 986},
      {"a guard carried unequipped does nothing", 37, 1, 0, {{fire_guard, 0}, {fire_guard, 100}},
       join_draws(fire_20, {0.5f}), " 20 ", 980},
      {"resisted: two thirds and no item", 37, 1, 95, {{fire_guard, equipped}, {fire_guard, equipped}},
       join_draws(fire_20, {0.0f}), " 13 ", 987},
      {"explosion ignores the guards", 38, 1, 0, {{fire_guard, equipped}, {cold_guard, equipped}},
       join_draws(dice({3, 3, 4}, 6), {0.5f}), " 10 ", 990},
      {"a monster of level 100 casts 6 times", 38, 100, 0, {}, join_draws(dice({1, 1, 1}, 6), {0.5f}), " 18 ", 982},
      {"the dice come before the resistance roll", 37, 1, 50, {}, join_draws(dice({1, 1, 1, 1}, 6), {0.99f}), " 4 ",
       996},
  };
  for (const Case& c : cases) {
    MagicFixture m;
    Game& g = m.g;
    // With a party of one, only ALICE can be struck.
    g.party_table[pt::party_size] = 1;
    g.character_wide(0, wide::char_hp) = 1000;
    m.record(1, mr::spell_resist_bonus) = c.bonus;
    int slot = 1;
    // The guards go into item slots 1, 2 and so on, in the order listed, since the item factors
    // apply in slot order.
    for (auto [item, flags] : c.items) give_item(g, 0, slot++, item, flags);
    m.group(3, "IMP", 1, 10, c.level);
    m.script(c.draws);
    // Monster 0 of group 3 casts, and target 0 aims at the whole party.
    m.monster_cast(c.spell, 3);
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    // A member's damage line is in colour 3, where a monster's is in colour 5.
    EXPECT_EQ(m.results(), Rows{std::string("10,24,3:ALICE は ") + c.shown + " のダメージ"}) << c.what;
    // Once the cast is over, the only row left in the message area is ALICE's HP figure at row 18.
    EXPECT_EQ(m.message_rows(), Rows{"18,51,6:" + std::to_string(static_cast<int>(c.hp_after))}) << c.what;
    EXPECT_EQ(g.character_wide(0, wide::char_hp), c.hp_after) << c.what;
  }
}

TEST(MagicDamage, AMemberKilledBySpell) {
  // The damage shown is the whole roll; HP stop at 0; the death line
  // stands at column 24 of row 12 in magenta. Dead members are passed
  // over, stoned ones struck.
  MagicFixture m;
  Game& g = m.g;
  m.join(2, 5);
  g.character_names[2] = "CY";
  g.character_wide(0, wide::char_hp) = 5;
  g.field(1, fld::status_code) = 20000;
  g.field(2, fld::status_code) = 10001;
  g.character_wide(2, wide::char_hp) = 100;
  m.group(0, "IMP", 1, 10);
  // ALICE consumes four dice and a resistance draw, BORIS is dead and consumes none, and the
  // stoned CY consumes four dice showing 1 plus a draw: 10 draws in all.
  m.script(join_draws(join_draws(dice({6, 6, 4, 4}, 6), {0.5f}), join_draws(dice({1, 1, 1, 1}, 6), {0.5f})));
  m.monster_cast(37, 0);
  EXPECT_EQ(m.draws(), 10);
  EXPECT_EQ(g.character_wide(0, wide::char_hp), 0);
  EXPECT_EQ(g.field(0, fld::status_code), 20000);
  EXPECT_EQ(g.character_wide(2, wide::char_hp), 96);
  // CY's damage line replaces ALICE's at row 10, while her death line stays at row 12.
  EXPECT_EQ(m.results(), (Rows{"10,24,3:ALICE は  20  のダメージ",
                               "10,24,3:ALICE は  20  のダメージ | 12,24,3:ALICE は死んだ",
                               "10,24,3:CY は  4  のダメージ | 12,24,3:ALICE は死んだ | 18,53,6:0"}));
}

TEST(MagicDamage, OneMemberSpellStrikesThePositionAimedAt) {
  MagicFixture m;
  Game& g = m.g;
  g.character_wide(1, wide::char_hp) = 100;
  m.group(0, "IMP", 1, 10);
  // The die is drawn before the resistance roll. Position 2 is BORIS, who loses 7 of his 100 HP
  // while ALICE keeps hers.
  m.script({die(7, 8), 0.5f});
  m.monster_cast(32, 0, 2);
  EXPECT_EQ(m.draws(), 2);
  EXPECT_EQ(g.character_wide(0, wide::char_hp), 10);
  EXPECT_EQ(g.character_wide(1, wide::char_hp), 93);
}

TEST(MagicDamage, ACopyCastsWithThePointsItSpent) {
  MagicFixture m;
  Game& g = m.g;
  g.party_table[pt::party_size] = 1;
  g.character_wide(0, wide::char_hp) = 1000;
  // In the mirror fight the copy's multiplier comes from the spell-point entry set below. The
  // damage is 3 x 37 = 111 rather than a count from the group's level of 5000, and that entry is
  // spent to 0.
  m.group(0, "BORIS", 1, 10, 5000);
  g.game_state[gs::mirror_fight] = 1;
  g.game_state[gs::mirror_member(0)] = 1;
  g.field(1, fld::max_spell_points(1, 3)) = 100;
  g.enemy_group_mp(0, 1, 2) = 37;
  m.script(join_draws(dice({1, 1, 1}, 6), {0.5f}));
  m.monster_cast(38, 0);
  EXPECT_EQ(m.draws(), 4);
  EXPECT_EQ(g.character_wide(0, wide::char_hp), 1000 - 3 * 37);
  EXPECT_EQ(g.enemy_group_mp(0, 1, 2), 0);
}

TEST(MagicDamage, TheMemberGoneMadIsNeverStruck) {
  // Party of six, the member at position 4 gone mad: the members at 1 and
  // 3 die of the spell; the later positions are struck and 4 is passed over
  // all the same, and mad_member stays 4.
  MagicFixture m;
  Game& g = m.g;
  m.party_of_six();
  m.mad(4);
  g.character_wide(0, wide::char_hp) = 1;
  g.character_wide(2, wide::char_hp) = 1;
  m.group(1, "IMP", 1, 10);
  // Positions 1, 2, 3, 5 and 6 each consume three dice and a resistance draw, which is 20 in all.
  // At 0.5 the dice show 4 apiece, for 12 damage.
  m.script(std::vector<float>(20, 0.5f));
  m.monster_cast(38, 1);
  EXPECT_EQ(m.draws(), 20);
  for (int s : {0, 2}) EXPECT_EQ(g.field(s, fld::status_code), 20000) << s;
  for (int s : {1, 4, 5}) EXPECT_EQ(g.character_wide(s, wide::char_hp), 88) << s;
  EXPECT_EQ(g.character_wide(3, wide::char_hp), 100);
  EXPECT_EQ(g.game_state[gs::mad_member], 4);
  EXPECT_EQ(g.game_state[gs::mad_member_shift], 0);
}

TEST(MagicAnnihilation, PaidFromTheMultiplier) {
  // Spell 60 takes the living monsters of its group in order, the k-th
  // costing 2k - 1 of the multiplier, with no roll; the lines stand at
  // column 26 of row 10.
  const std::pair<float, int> cases[] = {{1, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}, {15, 3}, {16, 4}};
  // The k-th monster costs 2k - 1, so the running costs are 1, 4, 9 and 16. A multiplier of 15
  // therefore takes 3 monsters and 16 takes 4. The multiplier is spent to 0 afterwards.
  for (auto [multiplier, taken] : cases) {
    MagicFixture m;
    Game& g = m.g;
    m.group(1, "ORC", 9, 50);
    m.group(0, "BAT", 2, 50);
    m.script({});
    // Target 13 names monster 3, yet the cases check that monster 0 falls first and group 0 is
    // left alone.
    m.member_cast(60, 1, 13, multiplier);
    EXPECT_EQ(m.draws(), 0) << multiplier;
    int left = 0;
    for (int i = 0; i < 9; ++i) left += m.hp(1, i) > 0 ? 1 : 0;
    EXPECT_EQ(left, 9 - taken) << multiplier;
    EXPECT_EQ(m.hp(1, 0), 0) << multiplier;
    EXPECT_EQ(m.hp(0, 0), 50) << multiplier;
    EXPECT_EQ(g.character_wide(1, wide::char_kills), taken) << multiplier;
    EXPECT_EQ(m.results(), Rows(static_cast<std::size_t>(taken), "10,26,5:ORC は消滅した")) << multiplier;
    EXPECT_EQ(g.game_state[gs::spell_multiplier], 0) << multiplier;
  }
  MagicFixture m;
  m.group(1, "ORC", 3, 50);
  // With monster 0 already fallen, a multiplier of 15 finds only two living monsters, and two
  // lines follow.
  m.monster(1, 0, ems::monster_hp) = 0;
  m.member_cast(60, 1, 10, 15);
  EXPECT_EQ(m.hp(1, 1) + m.hp(1, 2), 0);
  EXPECT_EQ(m.results().size(), 2u);
}

TEST(MagicAnnihilation, ByLevelAndByType) {
  struct Case {
    const char* what;
    int spell, target;
    float multiplier, level, type, resistance;
    std::vector<float> draws;
    Rows results;
    int taken;
  };
  // Spell 43 draws nothing: at x 1 it takes level 8 and spares level 9, and at x 2 it takes 13 and
  // spares 14. Spell 48 draws a single roll, which resistance 100 moves to above 0.5 and
  // resistance 200 makes unwinnable.
  const Case cases[] = {
      {"spell 43 x 1 takes level 8", 43, 0, 1, 8, 0, 0, {}, {"10,26,5:ORC は消滅した"}, 1},
      {"spell 43 x 1 spares level 9", 43, 0, 1, 9, 0, 0, {}, {"10,24,5:ORC は呪文に抵抗した"}, 0},
      {"spell 43 x 2 takes level 13", 43, 0, 2, 13, 0, 0, {}, {"10,26,5:ORC は消滅した"}, 1},
      {"spell 43 x 2 spares level 14", 43, 0, 2, 14, 0, 0, {}, {"10,24,5:ORC は呪文に抵抗した"}, 0},
      {"spell 48 on its type", 48, 0, 1, 50, 9, 0, {0.5f}, {"10,26,5:ORC は消滅した"}, 1},
      {"spell 48 on another type: the roll is drawn", 48, 0, 1, 50, 3, 0, {0.5f}, {"10,24,5:ORC は呪文に抵抗した"}, 0},
      {"spell 48 against resistance 100 at half the chance", 48, 0, 1, 50, 9, 100, {0.49f},
       {"10,24,5:ORC は呪文に抵抗した"}, 0},
      {"spell 48 against resistance 100 wins above 0.5", 48, 0, 1, 50, 9, 100, {0.51f}, {"10,26,5:ORC は消滅した"}, 1},
      {"spell 48 against resistance 200 always fails", 48, 0, 1, 50, 9, 200, {0.99f}, {"10,24,5:ORC は呪文に抵抗した"},
       0},
  };
  for (const Case& c : cases) {
    MagicFixture m;
    Game& g = m.g;
    // The type and resistance go into the group's type code as type x 1000 + resistance, and into
    // each monster's spell resistance.
    m.group(0, "ORC", 1, 50, c.level, c.type, c.resistance);
    m.script(c.draws);
    m.member_cast(c.spell, 1, c.target, c.multiplier);
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(m.results(), c.results) << c.what;
    EXPECT_EQ(m.hp(0, 0), c.taken ? 0 : 50) << c.what;
    EXPECT_EQ(g.enemy_group_count[0], 1 - c.taken) << c.what;
  }
}

TEST(MagicAnnihilation, SpellFortyThreeOverEveryGroupAndFortyEightOnOne) {
  MagicFixture m;
  m.group(0, "ORC", 2, 50, 8);
  m.group(3, "OGRE", 1, 50, 9);
  // Target 0 sweeps every set group, taking the two level-8 ORCs and sparing the level-9 OGRE.
  m.member_cast(43, 1, 0);
  EXPECT_EQ(m.results(), (Rows{"10,26,5:ORC は消滅した", "10,26,5:ORC は消滅した", "10,24,5:OGRE は呪文に抵抗した"}));
  MagicFixture one;
  one.group(2, "GHOST", 3, 50, 1, 9);
  one.script({0.5f});
  // Target 21 confines spell 48 to group 2, monster 1: one draw, and its neighbours keep 50 HP.
  one.member_cast(48, 1, 21);
  EXPECT_EQ(one.draws(), 1);
  EXPECT_EQ(one.hp(2, 0), 50);
  EXPECT_EQ(one.hp(2, 1), 0);
  EXPECT_EQ(one.hp(2, 2), 50);
}

TEST(MagicDeath, ImmuneTypeResistanceAndMargin) {
  // Spell 47: the immune type (9) resists with no roll; then the
  // resistance roll, and the margin roll (3 x margin + 30, margin at most
  // 20) only when that fails. The fall stands at the cursor, row 10.
  struct Case {
    const char* what;
    float level, type, resistance;
    std::vector<float> draws;
    const char* line;
  };
  // Margin 0 gives 3 x 0 + 30 = 30, so a draw of 0.29 escapes and 0.31 falls. Level 1100 gives
  // margin 22, held at 20, so the bar is 90. The first 0.5 draw is the resistance roll, which
  // resistance 0 never wins.
  const Case cases[] = {
      {"the immune type draws nothing", 1, 9, 0, {}, "10,24,5:ORC は呪文に抵抗した"},
      {"resisted by the resistance roll", 1, 0, 50, {0.49f}, "10,24,5:ORC は呪文に抵抗した"},
      {"margin 0: 30 percent escape", 1, 0, 0, {0.5f, 0.29f}, "10,24,5:ORC は呪文に抵抗した"},
      {"margin 0: falls above", 1, 0, 0, {0.5f, 0.31f}, "10,24,5:ORC は倒れた"},
      {"margin 22 held at 20: 90 percent escape", 1100, 0, 0, {0.5f, 0.89f}, "10,24,5:ORC は呪文に抵抗した"},
      {"margin 20: falls above", 1100, 0, 0, {0.5f, 0.91f}, "10,24,5:ORC は倒れた"},
  };
  for (const Case& c : cases) {
    MagicFixture m;
    Game& g = m.g;
    m.group(0, "ORC", 1, 50, c.level, c.type, c.resistance);
    m.script(c.draws);
    m.member_cast(47, 1, 0);
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(m.results(), Rows{c.line}) << c.what;
    // A case counts as a fall when its line reads 倒れた. Only then must the HP be 0 and one kill be
    // booked.
    const bool fell = std::string(c.line).find("倒れた") != std::string::npos;
    EXPECT_EQ(m.hp(0, 0), fell ? 0 : 50) << c.what;
    EXPECT_EQ(g.character_wide(1, wide::char_kills), fell ? 1 : 0) << c.what;
  }
}

TEST(MagicDeath, AnnihilationAndDeathDoNothingInTheMirrorFight) {
  for (int spell : {47, 48, 43, 60}) {
    MagicFixture m;
    m.g.game_state[gs::mirror_fight] = 1;
    // The group is made of type 9 and named like the mirror copy. The check is only that none of
    // the four spells draws, prints or strikes there.
    m.group(0, "BORIS", 1, 50, 1, 9);
    m.script({});
    m.member_cast(spell, 0, 0);
    EXPECT_EQ(m.draws(), 0) << spell;
    EXPECT_EQ(m.results(), Rows{}) << spell;
    EXPECT_EQ(m.hp(0, 0), 50) << spell;
  }
}

}  // namespace
}  // namespace kal::testing
