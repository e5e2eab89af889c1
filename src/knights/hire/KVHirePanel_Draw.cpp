// The seat draw and the rare draw: careers, experience bands and star chances.
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
struct Band {
    int from, to;  // [from, to)
};
// Indexed by career level minus one. The upper end is excluded, so level 1 draws 0 to 99 and level
// 5 draws 3051 to 5949.
constexpr Band kExpBands[] = {{0, 100}, {71, 325}, {596, 675}, {676, 3050}, {3051, 5950}};
}  // namespace

// Every three full castle levels make one step. Castle level 10 gives 3 steps, so three stars get
// 0.015, two stars 0.08 and one star the remaining 0.905. From knight level 21 one star is ruled
// out, leaving 0.985 and 0.015; below that, until the game has started, one star is certain.
KVHirePanel::StarChances KVHirePanel::starChances(int castleLevel, int level, bool gameStarted) {
    const int steps = castleLevel / 3;
    float p = float(steps) * 0.005f;
    float a = float(steps) * 0.01f + 0.05f;
    if (level >= 21) return {0, 1 - p, p};
    if (!gameStarted) a = p = 0;
    return {1 - p - a, a, p};
}

// Levels outside 1 to 5 give zero experience, which also keeps the table index in range.
Number KVHirePanel::getRandomExpByLevel(int careerLevel) {
    if (careerLevel < 1 || careerLevel > 5) return Number::Zero;
    const Band b = kExpBands[careerLevel - 1];
    return Number(platform::Engine::current().random().Range(b.from, b.to));
}

// `rare` only matters under the debug switch, where it widens the list from careers 0 to 8 to
// careers 0 to 10. Otherwise both kinds of draw share the unlocked careers, and the list may be
// empty.
std::vector<int> KVHirePanel::drawableCareers(bool rare) {
    std::vector<int> out;
    if (ZNGameManager::Instance().DEBUG_UNLOCK_ALL_CAREER) {
        for (int c = 0; c <= (rare ? 10 : 8); ++c) out.push_back(c);
        return out;
    }
    for (auto c : ZNDataManager::Instance().getUnlockedCareers()) out.push_back(int(c));
    return out;
}

// The order follows the dependencies: career, then experience from that career's highest level,
// then star chances from the level this experience gives. With no careers the seat is still
// written, as an empty one, so no former candidate remains.
void KVHirePanel::drawSeat(int seat, int castleLevel, const std::vector<int>& careers) {
    auto& dm = ZNDataManager::Instance();
    if (careers.empty()) {
        platform::logWarning("hire seat ", seat, ": no career is unlocked; the seat stays empty");
        dm.setEmployer(seat, 0, 0, Number::Zero, true);
        return;
    }
    auto& random = engine().random();
    // The upper bound is exclusive, so the size itself is never used as an index. The empty list
    // has to be handled before this line.
    const int career = careers[size_t(random.Range(0, int(careers.size())))];
    const Number exp = getRandomExpByLevel(dm.getMaxCareerLv(career));
    const bool started = dm.settingData->tut_start_game() != 0;
    const auto c = starChances(castleLevel, dm.getLevelByExp(exp), started);
    const int star = ZNDataManager::getRandomRarityByProb(c.star1, c.star2, c.star3, 0, 0);
    dm.setEmployer(seat, ZNDataManager::CreateHeroId(career, star), star, exp, false);
}

// Castle level and careers are read once, so all seats are drawn under the same conditions, and
// the display is updated only after the last seat is written.
void KVHirePanel::refreshEmployers() {
    const int castleLevel = ZNDataManager::Instance().getMainCastleLevel();
    const auto careers = drawableCareers(false);
    for (int i = 0; i < kSeats; ++i) drawSeat(i, castleLevel, careers);
    updateEmployersState();
}

// Puts the drawn knight on the rare card only; the caller completes the hire with getRareKnigts
// when this returns true.
bool KVHirePanel::getRandomRareKnight(int rarity) {
    auto* card = rareHeroInfo.get();
    const auto careers = drawableCareers(true);
    if (!card || careers.empty()) {
        platform::logWarning("rare hire: no career is unlocked; nothing drawn");
        return false;
    }
    auto& dm = ZNDataManager::Instance();
    const int career = careers[size_t(engine().random().Range(0, int(careers.size())))];
    // Rarity 5 keeps this value without a roll. Rarity 3 uses the first table, and any other
    // value, such as the 4 passed for gem hires, uses the second, which starts at three stars.
    int star = 5;
    if (rarity == 3) star = ZNDataManager::getRandomRarityByProb(0, 0.95f, 0.025f, 0.005f, 0.01f);
    else if (rarity != 5) star = ZNDataManager::getRandomRarityByProb(0, 0, 0.5f, 0.45f, 0.05f);
    card->currentSelectHeroId = ZNDataManager::CreateHeroId(career, star);
    card->currentSelectHeroExp = getRandomExpByLevel(dm.getMaxCareerLv(career));
    card->currentSelectHeroLv = star;
    card->initHeroInfoPanel(0, "0", "0", "0", "0");
    return true;
}
