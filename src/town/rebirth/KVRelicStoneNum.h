#pragma once
// What a rebirth pays now, part by part: the levels passed beyond 90, the castle, the
// five-star knights, the potions forged, the coins, the five-star equipment, all times
// a factor that grows with every ten levels beyond 100; crystals once a great chapter
// is unlocked. The rebirth panels and the calculator all read it from here, so what is
// previewed is what is paid.
#include "foundations/Number.h"

#include <cstdint>
#include <string>
#include <string_view>

class KVRelicStoneNum {
  public:
    static constexpr int CastleLevelZoom = 3;
    static constexpr int KnightNumZoom = 2;
    static constexpr int MaxKnightNumZoom = 1;
    static constexpr int ItemNumZoom = 30;
    static constexpr int GoldNumZoom = 1000000;
    static constexpr int EquipNumZoom = 10;
    static constexpr int CrystalZoom = 10000;
    static constexpr int kGoldStoneCap = 100;

    int CastleLevel = 0, KnightNum = 0, MaxKnightNum = 0, ItemNum = 0, EquipNum = 0;
    int64_t GoldNum = 0;
    Number TowerLevelStone, CastleLevelStone, KnightNumStone, ItemNumStone, GoldNumStone, EquipNumStone;
    Number StoneSumNum, CrystalNum;
    std::string BillingInfo;

    // Read afresh at each use: the maximum pass level moves while a panel is open.
    static int PassLv();
    static int SumZoom();

    void GetData();
    // "red", "green" or "blue" wrap the text in that colour's tag; any other name gives "".
    static std::string GetTextColor(std::string_view color, const std::string& text);
    // One breakdown line: term, count, "->", the stone word and the part in green.
    static std::string line(std::string_view term, const std::string& count, const Number& part);

  private:
    void buildBillingInfo();
};
