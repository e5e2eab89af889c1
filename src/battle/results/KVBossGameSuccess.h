#pragma once
// The result panel of a dimension-boss fight, won or lost: the coins and drops as on the
// run's result panel, five adverts a day, and on a win the next dimension and chapter.
// It rotates hints but never replays by itself.
#include "battle/results/ZNGameSuccess.h"

class KVBossGameSuccess : public ZNGameSuccess {
public:
    static constexpr int kDailyDoubleCoins = 5;
    static constexpr int kBosses = 7;

    platform::Ref<platform::Image> resImg;
    std::array<std::string, 6> resSps{};  // won: English, Simplified, Traditional; then lost
    platform::Ref<platform::Text> currChapterText, enableNextChapter;

    void initGameSuccessPanel(const Number& goldGot, bool success);
};
