// Level progress, chapters and the dimension; the global bonus percentages.
#include "foundations/ZNGameState.h"
#include "rules/HXCounter.h"
#include "rules/ZNDataManager.h"

namespace {
using GameType = ZNConstants::GameType;

// Read afresh on every call, so the same getter can answer for another mode as soon as the game
// type changes.
GameType currentGameType() { return ZNGameState::current().gameType; }

// Effective percentage: the statues' bonus scales every relic bonus, truncated toward
// zero as integer division does.
int scaled(int perc, int allBuffPerc) {
    // Multiplying before dividing keeps the fraction until the end: 15 with a bonus of 10 is 15 *
    // 110 / 100 = 16, while 110 / 100 first would lose the bonus. The product of two ints can
    // exceed 32 bits but fits in 64.
    return HXCounter::clamp(int64_t(perc) * (int64_t(allBuffPerc) + 100) / 100);
}
}  // namespace

// ---- pass levels -----------------------------------------------------------------------

int ZNDataManager::GetMaxPassLevel() const {
    // Modes without a record of their own read the main run's. The mine speeds depend on this
    // answer, so a best level of 3 in the Hut stops a mine that needs 5, whatever the main run has
    // reached.
    switch (currentGameType()) {
    case GameType::Hut: return playerData->maxHutPassLevel();
    case GameType::Mountain: return playerData->maxMountainPassLv();
    case GameType::TmaerDungeon: return playerData->maxTamerDungeonPassLv();
    case GameType::Circus: return playerData->maxCircusPassLv();
    default: return playerData->maxPassLevel();
    }
}

// The main run takes the value as it is: the rebirth and the rides set it lower.
void ZNDataManager::SetMaxPassLevel(int val) {
    switch (currentGameType()) {
    case GameType::Normal:
        playerData->set_maxPassLevel(val);
        // SumMaxPassLevel only rises here: at 120, a new value of 1 leaves it alone and 130 raises
        // it to 130.
        if (playerData->SumMaxPassLevel() < val) playerData->set_SumMaxPassLevel(val);
        break;
    case GameType::Hut: playerData->set_maxHutPassLevel(val); break;
    case GameType::Mountain: playerData->set_maxMountainPassLv(val); break;
    case GameType::TmaerDungeon: playerData->set_maxTamerDungeonPassLv(val); break;
    case GameType::Circus: playerData->set_maxCircusPassLv(val); break;
    // Modes that merely borrow the main run's record when reading must not overwrite it, so their
    // writes are dropped.
    default: break;
    }
}

int ZNDataManager::GetNewBestLevel() const { return playerData->newBestLevel(); }

// Unlike SetMaxPassLevel this never lowers the value, and outside the Normal mode it does nothing.
void ZNDataManager::SetNewBestLevel(int val) {
    if (currentGameType() == GameType::Normal && val > playerData->newBestLevel())
        playerData->set_newBestLevel(val);
}

int ZNDataManager::GetLastPassLevel() const { return playerData->lastPassLevel(); }
void ZNDataManager::SetLastPassLevel(int val) { playerData->set_lastPassLevel(val); }
int ZNDataManager::getUnlockedChapter() const { return playerData->unlockedChapter(); }
void ZNDataManager::addUnlockedChapter() {
    playerData->set_unlockedChapter(HXCounter::add(playerData->unlockedChapter(), 1));
}
int ZNDataManager::GetDimension() const { return playerData->dimension(); }
void ZNDataManager::SetDimension(int val) { playerData->set_dimension(val); }

// ---- bonus percentages -----------------------------------------------------------------

int ZNDataManager::getHpPercOrigin() const { return playerData->addHpPerc(); }
// The Origin getters return the stored percentage, before the statues' bonus is applied.
int ZNDataManager::getStrPercOrigin() const { return playerData->addStrPerc(); }
int ZNDataManager::getMpPercOrigin() const { return playerData->addMpPerc(); }
int ZNDataManager::getMgDmgPercOrigin() const { return playerData->addMgDmgPerc(); }
int ZNDataManager::getGoldPercOrigin() const { return playerData->addGoldPerc(); }
int ZNDataManager::getAllBuffPerc() const { return playerData->allBuffPerc(); }

// Scaled on each read and never stored, so a change of allBuffPerc shows in all five percentages
// at once.
int ZNDataManager::getHpPerc() const { return scaled(playerData->addHpPerc(), playerData->allBuffPerc()); }
int ZNDataManager::getStrPerc() const { return scaled(playerData->addStrPerc(), playerData->allBuffPerc()); }
int ZNDataManager::getMpPerc() const { return scaled(playerData->addMpPerc(), playerData->allBuffPerc()); }
int ZNDataManager::getMgDmgPerc() const { return scaled(playerData->addMgDmgPerc(), playerData->allBuffPerc()); }
int ZNDataManager::getGoldPerc() const { return scaled(playerData->addGoldPerc(), playerData->allBuffPerc()); }

// val joins the unscaled figure. Passing in a value from getHpPerc would apply the statues' bonus
// twice.
void ZNDataManager::addHpPerc(int val) { playerData->set_addHpPerc(HXCounter::add(playerData->addHpPerc(), val)); }
void ZNDataManager::addStrPerc(int val) {
    playerData->set_addStrPerc(HXCounter::add(playerData->addStrPerc(), val));
}
void ZNDataManager::addMpPerc(int val) { playerData->set_addMpPerc(HXCounter::add(playerData->addMpPerc(), val)); }
void ZNDataManager::addMgDmgPerc(int val) {
    playerData->set_addMgDmgPerc(HXCounter::add(playerData->addMgDmgPerc(), val));
}
void ZNDataManager::addGoldPerc(int val) {
    playerData->set_addGoldPerc(HXCounter::add(playerData->addGoldPerc(), val));
}
// Bonuses add up before they scale anything: two gains of 10 turn a stored 50 into 60, not 60.5.
void ZNDataManager::addAllBuffPerc(int val) {
    playerData->set_allBuffPerc(HXCounter::add(playerData->allBuffPerc(), val));
}
