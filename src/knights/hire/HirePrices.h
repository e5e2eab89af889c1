#pragma once
// What every hire of the tavern costs. The panels show and take these prices; a balance
// change of hiring touches this file only.
#include "foundations/ZNConstants.h"

namespace HirePrices {
inline constexpr int dailyCoins = ZNConstants::hire3StarKnightCoin;  // the daily coin hire
inline constexpr int gemHire = 120;                                   // one knight for gems
inline constexpr int star5Gems = ZNConstants::hire5StarKnightGem;     // one five-star knight
inline constexpr int tenGems = 800;      // ten knights, one of them five stars
inline constexpr int tenAllGems = 1888;  // ten five-star knights
inline constexpr int refreshGems = 2;    // new candidates in the tavern's seats
inline constexpr int medalOne = 18;      // one draw of the medal hire
inline constexpr int medalTen = 160;     // ten draws of the medal hire
} // namespace HirePrices
