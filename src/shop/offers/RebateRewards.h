#pragma once
// What the two rebate lists pay and how they say it: the tier rows both lists share, the
// grant operations with their self-dismissing messages, the reward texts and the suit of
// three rarity-5 pieces a charge tier gives.
#include "foundations/Number.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rebaterewards {

constexpr int kTiers = 10;
constexpr int kPopoutOrder = 901;
// Coins of tier i are kCoinTens[i] × 10,000; the potions are shared by both lists.
constexpr int kCoinTens[kTiers] = {1, 5, 10, 20, 30, 100, 200, 300, 300, 300};
struct Potion {
    int id, count;
};
constexpr Potion kPotions[kTiers] = {{10090, 3},  {10090, 15}, {10090, 30}, {10092, 3},  {10092, 10},
                                     {10092, 15}, {10092, 30}, {10092, 50}, {10092, 50}, {10092, 50}};
// A star-up stone of grade g is the material 10020 + g.
constexpr int kStarUpStoneBase = 10020;

Number coins(int tier);

// "① x" and the coins, then ","; the potion's name, " x" and the count.
std::string getCoinText(const Number& num);
std::string getPotionText(int id, int num);
std::string getElfStoneText(int num);

void getCoin(const Number& n);
void getPotion(int id, bool canUseInGame, int num);
void getElfStone(int num);
void getStarUpStone(int grade, int num);

// One handheld, one armour and one stone of rarity 5. A level without such a row in a
// table takes the nearest level that has one.
struct Suit {
    int handheld = 0, armor = 0, stone = 0;
    int handheldLv = 0, armorLv = 0, stoneLv = 0;
};
// Nothing (and a log line) when some table has no rarity-5 row at any level.
std::optional<Suit> drawSuit(int level);
void getSuit(const Suit& suit);

// The "type" word of the row with that id, as the bag's number (the last matching row
// counts); 0 when none matches.
int getEquipType(const std::string& table, int id);
// The translated name of the first row with that id; empty when none matches.
std::string getEquipNameById(const std::string& table, int id);

// h:mm:ss with two digits each; above 24 hours the days, "C5_Days", a blank, then the rest.
std::string countdownText(long long seconds);

// The claim flag of tier i in a settings list; setting grows a short list.
int gotState(const std::shared_ptr<std::vector<int>>& list, int i);
void setGot(std::shared_ptr<std::vector<int>>& list, int i);

}  // namespace rebaterewards
