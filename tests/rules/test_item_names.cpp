// INAME: names built from an item number's digits, the unidentified form, and
// codes that name no item.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rules/item_names.hpp"
#include "state/game_error.hpp"
#include "state/item_words.hpp"

namespace kal {
namespace {

struct NameTables : ::testing::Test {
  std::unique_ptr<GameTables> t = std::make_unique<GameTables>();
  NameTables() {
    fill_item_words(*t);
    for (int n = 1; n <= 60; ++n) t->spell_names[n] = "SPELL" + std::to_string(n);
  }
  std::string name(float code) {
    t->game_state[gs::item_code] = code;
    INAME(*t);
    return t->item_name_out();
  }
};

struct NameCase {
  float code;
  const char* name;
};

class ItemNameCases : public NameTables, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ItemNameCases, NameTheItem) { EXPECT_EQ(name(GetParam().code), GetParam().name) << GetParam().code; }

INSTANTIATE_TEST_SUITE_P(Items, ItemNameCases, ::testing::Values(
    NameCase{1, "STAFF"},
    NameCase{5, "LONG SWORD"},
    NameCase{5765, "SUPER MAGICAL CURSED LONG SWORD"},
    NameCase{2201, "EXTRA SELECTED STAFF"},  // grade 0 adds no word
    NameCase{7456, "ULTRA AMAGING DISTORTED SHOES"},  // the table's own spelling
    NameCase{17, "BAG"},
    NameCase{9997, "BAG"},                    // every digit set, still a bag
    NameCase{18, "SCROLL of SPELL1"},
    NameCase{9998, "SCROLL of SPELL30 + 9"},
    NameCase{1038, "SCROLL of SPELL31 + 1"},
    NameCase{19, "RING of SILVER"},
    NameCase{459, "RING of LIFE + 5"},
    NameCase{9939, "RING of DEATH - 100"},
    NameCase{79, "RING of MIRACLE type 1"},
    NameCase{99, "RING of POWER + 1 type 1"},
    NameCase{899, "RING of POWER + 1 type 8"},
    NameCase{1699, "RING of POWER + 2 type 6"},
    NameCase{1999, "RING of WISE"},           // k MOD 5 = 4, but WISE comes first
    NameCase{499, "RING of PROTECT type 1"},
    NameCase{9499, "RING of PROTECT type 15"},
    NameCase{20, "AMULET of GOLD"},
    NameCase{9840, "AMULET of CURSE - 50"},
    NameCase{60, "AMULET of GUARD + 1"},
    NameCase{480, "AMULET of ANTIMAGIC + 3"},
    NameCase{100, "AMULET of RESIST type 1"},
    NameCase{10000, "AMULET of WISE"},        // the last identified code
    NameCase{10001, "STAFF ?"},
    NameCase{10005, "LONG SWORD ?"},
    NameCase{10017, "BAG ?"},
    NameCase{15765, "LONG SWORD ?"},
    NameCase{20000, "AMULET ?"},
    NameCase{0, ""},                           // no item: never index -1
    NameCase{0.5f, ""},
    NameCase{-19, ""},
    NameCase{-10000, ""}));

// The protection rings name the fifteen types once each, in item order.
TEST_F(NameTables, ProtectionRingsRunThroughFifteenTypes) {
  int expected = 1;
  for (int n = 499; n <= 10000; n += 500) {
    if ((n - 1) % 2000 == 1998) continue;  // the WISE rings
    EXPECT_EQ(name(static_cast<float>(n)), "RING of PROTECT type " + std::to_string(expected++)) << n;
  }
  EXPECT_EQ(expected, 16);
}

TEST_F(NameTables, ACodeOf2To31IsAnOverflow) {
  try {
    name(2147483648.0f);
    ADD_FAILURE() << "no error";
  } catch (const GameError& e) {
    EXPECT_EQ(e.code(), err::overflow);
  }
}

}  // namespace
}  // namespace kal
