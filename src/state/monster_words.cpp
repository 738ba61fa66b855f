/*
 * Fills the monster-word elements 0..67 of the game tables from a kind list and a title list, then
 * joins the words for a monster number by splitting it into a kind and four title digits.
 * fill_monster_words must run first, since joined_monster_words only indexes the stored elements.
 * A title digit of 0 adds nothing, so a number below 50 gives the bare kind word.
 */
#include "state/monster_words.hpp"

#include <array>
#include <string_view>

#include "state/game_tables.hpp"

namespace kal {

namespace {

constexpr std::array<std::string_view, 50> kind_words = {
    "ORC",     "RAT",      "DOG",       "KOBOLD",      "BAT",        //
    "GOBLIN",  "WOLF",     "SKELETON",  "SPIDER",      "THIEF",      //
    "BEAR",    "WARRIOR",  "SNAKE",     "ROGUE",       "LION",       //
    "WITCH",   "TIGER",    "BERSERKER", "SLIME",       "PRIEST",     //
    "ZOMBIE",  "ASSASSIN", "HOBGOBLIN", "BISHOP",      "SPIRIT",     //
    "FAERIE",  "WIZARD",   "WERE WOLF", "SHADE",       "TROLL",      //
    "POLTERGEIST", "MUMMY", "OGRE",     "BANSHEE",     "CENTAUR",    //
    "WERE TIGER", "GHOST", "GARGOYLE",  "CYCLOPS",     "WYVERN",     //
    "CHIMERA", "MEDUSA",   "GIANT",     "GORGON",      "SPHINX",     //
    "GOLEM",   "VAMPIRE",  "DRAGON",    "DEMON",       "PHOENIX",
};

// Title words without their blank; elements 59..62 stand after the kind
// word and take the blank in front, the others take it behind.
constexpr std::array<std::string_view, 18> title_letters = {
    "LARGE", "HIGH", "MAJOR", "HUGE", "MIGHTY", "TERRIBLE", "GREATER", "MASTER", "ARCH",  // 50..58
    "KNIGHT", "PRINCE", "LORD", "KING",                                                  // 59..62
    "SILVER", "GOLD", "BRIGHT",                                                          // 63..65
    "SUPER", "ULTRA",                                                                    // 66..67
};

}  // namespace

void fill_monster_words(GameTables& t) {
  for (int e = 0; e < 50; ++e) t.monster_words[e] = std::string(kind_words[e]);
  for (int e = 50; e < 68; ++e) {
    const std::string word(title_letters[e - 50]);
    t.monster_words[e] = (e >= 59 && e <= 62) ? " " + word : word + " ";
  }
}

// Monster 12345 splits into kind 45 (GOLEM), g1 = 246 % 10 = 6 (element 55, TERRIBLE), g2 = 24 % 5
// = 4 (element 62, KING), g3 = 4 % 4 = 0 and g4 = 1 (element 66, SUPER), giving "SUPER TERRIBLE
// GOLEM KING". For n in 0..29999 the non-zero digits stay within 1..9, 1..4, 1..3 and 1..2, so
// every title index falls in 50..67.
std::string joined_monster_words(const GameTables& t, int n) {
  const int kind = n % 50;
  const int g1 = (n / 50) % 10;
  const int g2 = (n / 500) % 5;
  const int g3 = (n / 2500) % 4;
  const int g4 = (n / 10000) % 3;
  std::string out;
  if (g4 > 0) out += t.monster_words[65 + g4];
  if (g3 > 0) out += t.monster_words[62 + g3];
  if (g1 > 0) out += t.monster_words[49 + g1];
  out += t.monster_words[kind];
  if (g2 > 0) out += t.monster_words[58 + g2];
  return out;
}

}  // namespace kal
