/*
 * Splits a monster number into its kind and title digits and rebuilds the true name from the
 * monster words. The witch's ranks and a labyrinth suffix adjust that name. MNAME then stores the
 * true name and the bare kind word in an enemy group slot.
 */
#include "rules/monster_names.hpp"

#include "state/arith.hpp"
#include "state/game_error.hpp"
#include "state/monster_words.hpp"
#include "state/number_text.hpp"

namespace kal {

namespace {

inline constexpr int witch = 15;
inline constexpr int rank_prince = 2;
inline constexpr int rank_king = 4;

struct NameDigits {
  int kind, a, b, c, d;
};

// The digits of N as the game takes them: MOD on the nearest whole number,
// INT the floor.
NameDigits name_digits(double n) {
  // Example: N = 12345 gives kind 45, a = 6, b = 4, c = 0 and d = 1. A negative digit means N was
  // negative.
  const NameDigits x{MOD(n, 50), MOD(INT(n / 50), 10), MOD(INT(n / 500), 5), MOD(INT(n / 2500), 4),
                     MOD(INT(n / 10000), 3)};
  if (x.kind < 0 || x.a < 0 || x.b < 0 || x.c < 0 || x.d < 0)
    raise_error(err::subscript, "monster number out of range");
  return x;
}

std::string true_name(const GameTables& t, const NameDigits& x) {
  std::string name = joined_monster_words(t, x.kind + 50 * x.a + 500 * x.b + 2500 * x.c + 10000 * x.d);
  if (x.kind == witch && x.b == rank_king) {
    // The rank word stands last: the witch is a queen.
    name.resize(name.size() - t.monster_words[58 + rank_king].size());
    name += " QUEEN";
  }
  if (x.kind == witch && x.b == rank_prince) name += "SS";
  const float ln = t.global_record(gr::labyrinth_number);
  // Labyrinth 0 adds nothing; labyrinth_number 2 appends the text of 3.
  if (ln > 0) name += number_str(to_single(double{ln} + 1));
  return name;
}

}  // namespace

void MNAME(GameTables& tables) {
  const NameDigits x = name_digits(tables.game_state[gs::name_monster_number]);
  const float slot = tables.game_state[gs::name_group];
  std::string name = true_name(tables, x);
  tables.enemy_group_names(slot, 1) = tables.monster_words[x.kind];
  tables.enemy_group_names(slot, 0) = std::move(name);
}

std::string monster_true_name(const GameTables& tables, int n) { return true_name(tables, name_digits(n)); }

}  // namespace kal
