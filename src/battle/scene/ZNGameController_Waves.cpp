// The waves of the levels, the level banner, the backgrounds and the darkening between
// levels.
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "foundations/ResourceTable.h"
#include "platform/anim/particles.h"
#include "platform/anim/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

#include <cstdlib>

namespace {
using GameType = ZNConstants::GameType;
constexpr std::string_view kBossClass = "BOSS";

// Folds a level onto the table's positions 1 to 100: 30 and 130 both give 30, while 100 and 200
// give 100. A bare remainder would give 0 for the hundredth level, a position the table search
// doesn't cover.
int bossPosition(int level) {
    const int d = level % 100;
    return d == 0 ? 100 : d;
}
}  // namespace

// Repeating an id by its weight turns an even draw from the list into a weighted one: weights 3
// and 1 give four entries, so the first enemy comes up three times in four. A weight of 0 or less
// keeps the row out.
std::vector<int> ZNGameController::candidates(const ResourceTable& table, int position, bool boss) {
    std::vector<int> ids;
    for (const TableRow& row : table) {
        if ((row["class"] == kBossClass) != boss) continue;
        // Both ends of the range count: a row from 5 to 9 serves positions 5 and 9 but not 10.
        if (row.getInteger("minAppearLevel") > position || position > row.getInteger("maxAppearLevel")) continue;
        const int id = row.getInteger("id");
        for (int w = row.getInteger("appearWeight"); w >= 1; --w) ids.push_back(id);
    }
    return ids;
}

// Widens the search one step at a time to both sides, the lower position first. With nothing at 40
// it tries 39, 41, 38, 42 and so on. Up to 99 steps reach from either end of the range to the
// other, so an empty result means that no position has a candidate.
std::vector<int> ZNGameController::nearestCandidates(const ResourceTable& table, int position, bool boss) {
    std::vector<int> ids = candidates(table, position, boss);
    for (int step = 1; ids.empty() && step < 100; ++step)
        for (int p : {position - step, position + step}) {
            // The test on ids matters within a single step: once the lower position has supplied
            // candidates, the upper one must not replace them.
            if (p < 1 || p > 100 || !ids.empty()) continue;
            ids = candidates(table, p, boss);
            if (!ids.empty())
                platform::logWarning("enemy table: no ", boss ? "boss" : "enemy", " for position ", position,
                                     "; position ", p, " is used");
        }
    return ids;
}

void ZNGameController::pauseWithoutEnemies(int level) {
    platform::logError("enemy table: no enemy at all for level ", level, "; the battle is paused");
    ZNGameManager::Instance().isGamePaused = true;
}

// Levels that are multiples of ten belong to setupBoss() and are not expected here. The last digit
// of the level sets the size of the wave and the position within the hundred sets who can come:
// level 137 draws from position 37 with the size rule for 7.
std::vector<int> ZNGameController::drawWave(int currLevel) {
    const int p = currLevel % 100;
    const std::vector<int> ids = nearestCandidates(ZNDataManager::Instance().ReadFromCSV("enemy"), p, false);
    if (ids.empty()) return {};
    platform::Random& random = engine().random();
    const int c = p % 10;
    int n = 1;
    // The upper bound of Range is excluded, so digits 3 to 5 give two to four enemies and digits 1
    // and 2 keep the single one.
    if (c >= 3 && c <= 5) n = random.Range(2, 5);
    // Gives 3 to 6, but there are only five slots, so both 5 and 6 fill the wave. A full wave is
    // therefore as likely as three and four enemies together.
    if (c >= 6) n = random.Range(3, 7);
    // The generator restarts before every slot from the clock's milliseconds (unscaled
    // game time, so a stepped run repeats).
    const auto ticks = uint32_t(uint64_t(engine().time().unscaledTimeExact() * 1000.0));
    std::vector<int> wave(kEnemySlots, 0);
    for (int k = 1; k <= kEnemySlots; ++k) {
        // The clock is read once, so the slots use five consecutive seeds, ticks + 1 to ticks + 5.
        // The size is drawn before the first restart. Empty slots restart the generator too, so
        // after the loop it always stands on the seed of the fifth slot.
        random.InitState(ticks + uint32_t(k));
        // Slots fill from the front: with n = 3 the wave holds three ids followed by two zeros.
        // The same id may come more than once.
        if (n >= k) wave[size_t(k - 1)] = ids[size_t(random.Range(0, int(ids.size())))];
    }
    return wave;
}

void ZNGameController::setupEnemies(int currLevel) {
    if (currLevel % 10 == 0) {
        setupBoss(currLevel);
        return;
    }
    const std::vector<int> wave = drawWave(currLevel);
    if (wave.empty()) {
        pauseWithoutEnemies(currLevel);
        return;
    }
    placeWave(wave);
}

// The marks are the tamer dungeon's; every other mode places every enemy unmarked. The
// first enemy of the core's id becomes the core, the first other one of the special id
// the special enemy.
void ZNGameController::placeWave(const std::vector<int>& ids) {
    using Special = ZNConstants::SpecialEnemyType;
    ZNBattleManager::WaveMarks marks;
    ZNGameManager& gm = ZNGameManager::Instance();
    // The marks are picked from the whole wave before any enemy is placed, because the loop below
    // needs both ids from its first slot on.
    if (gm.gameType == GameType::TmaerDungeon && battleManager) marks = battleManager->pickWaveMarks(ids, gm.currentLevel);
    bool coreDone = false, specialDone = false;
    for (size_t slot = 0; slot < ids.size() && slot < size_t(kEnemySlots); ++slot) {
        if (ids[slot] == 0) continue;
        Special type = Special::None;
        // An id of 0 stands for no mark. The two flags keep each mark to one enemy: in the wave
        // 12, 7, 12, 0, 0 with 12 as both core and special id, slot 0 becomes the core and slot 2
        // the special enemy.
        if (!coreDone && marks.core != 0 && ids[slot] == marks.core) {
            type = Special::Core;
            coreDone = true;
        } else if (!specialDone && marks.special != 0 && ids[slot] == marks.special) {
            type = marks.type;
            specialDone = true;
        }
        // The slot number is passed on rather than a running count, so an enemy after an empty
        // slot keeps its own position.
        addEnemy(ids[slot], int(slot), type, false);
    }
}

void ZNGameController::setupBoss(int currLevel) {
    const std::vector<int> ids =
        nearestCandidates(ZNDataManager::Instance().ReadFromCSV("enemy"), bossPosition(currLevel), true);
    if (ids.empty()) {
        pauseWithoutEnemies(currLevel);
        return;
    }
    // A boss comes alone, in slot 0 and unmarked. The draw is even over a list in which ids repeat
    // by weight, so heavier bosses come more often.
    addEnemy(ids[size_t(engine().random().Range(0, int(ids.size())))], 0, ZNConstants::SpecialEnemyType::None, true);
    if (YWSoundManager* sound = YWSoundManager::Instance()) sound->playBossCominEffect();
}

// The index must lie in 0 to 4, since it goes straight into the slot arrays. The result is null
// when the template can't be made or carries no battle unit.
ZNBattleUnit* ZNGameController::addEnemy(int enemyId, int index, ZNConstants::SpecialEnemyType type, bool isBoss) {
    if (auto* mark = EnemyPosBgEffect[size_t(index)].get()) mark->color = platform::Color::rgba8(255, 255, 255, 255);
    platform::Object* o = engine().resources().instantiate(isBoss ? bossTemplate : enemyTemplate, enemyParent.get());
    ZNBattleUnit* u = o ? o->getComponent<ZNBattleUnit>() : nullptr;
    if (!u) return nullptr;
    // The enemy is set up hidden, at scale 0 and inactive, and the delayed call at the end shows
    // it 0.2 seconds later. Code that runs right after this method therefore meets an inactive
    // object.
    o->transform.localScale = {0, 0};
    o->setActive(false);
    o->setName("ENEMY" + std::to_string(enemyId) + "POS" + std::to_string(index));
    o->transform.localPosition = EnemyPositions[size_t(index)];
    // Enemy numbers start behind the six hero seats: slot 0 becomes 6 and slot 4 becomes 10. The
    // offset has to change together with kHeroSeats.
    u->posIndex = index + 6;
    using Special = ZNConstants::SpecialEnemyType;
    if (type == Special::Core) u->ShowCoreState();
    if (type == Special::AddMp) u->ShowAddHeroMpState();
    if (type == Special::AddHp) u->ShowAddHeroHpState();
    u->initEnemyController(enemyId);
    platform::Ref<platform::Object> ref = o;
    // The object may be destroyed within the delay, so the call holds a Ref and tests it instead
    // of using the raw pointer.
    invoke([ref] {
        if (!ref) return;
        ref->transform.localScale = {1, 1};
        ref->setActive(true);
    }, 0.2f);
    return u;
}

// Only levels below ten get a leading zero, so 12 stays 12. The dimension boss ignores the level
// and shows the unlocked chapter plus one: 3 gives 4. Normal, circus and tamer dungeon show the
// bare number.
std::string ZNGameController::bannerText(GameType type, int level) {
    const std::string number = (level < 10 ? "0" : "") + std::to_string(level) + ZNGameManager::T("F");
    if (type == GameType::Hut) return ZNGameManager::T("SMALL_HOUSE") + " " + number;
    if (type == GameType::Mountain) return ZNGameManager::T("MOUNTAIN_BACK") + " " + number;
    if (type == GameType::DimensionBoss)
        return ZNGameManager::T("C7PassLv9") + "- " + std::to_string(ZNDataManager::Instance().getUnlockedChapter() + 1);
    return number;
}

// Each banner also resets the state of the level: the pause is lifted and a revive is allowed
// again. Call it after currentLevel has its new value, because both the text and the background
// are taken from it.
void ZNGameController::playLevelStartAnim() {
    ZNGameManager& gm = ZNGameManager::Instance();
    gm.isGamePaused = false;
    gm.canRevive = true;
    if (levelStarttext) levelStarttext->text = bannerText(gm.gameType, gm.currentLevel);
    ShowStartAnimation();
    setupBackgroundImg();
}

void ZNGameController::ShowStartAnimation() {
    if (!levelStartAnim) return;
    levelStartAnim->setActive(true);
    // The banner's own animation: it stays a moment, then leaves.
    platform::Ref<platform::Object> ref = levelStartAnim;
    invoke([ref] { if (ref) ref->setActive(false); }, 2.5f);
}

int ZNGameController::backgroundIndex(GameType type, int level) {
    switch (type) {
    case GameType::Circus: return 14;
    case GameType::TmaerDungeon: return 13;
    case GameType::DimensionBoss: return 12;
    case GameType::Mountain: return 11;
    case GameType::Hut: return 10;
    default: break;
    }
    // The normal mode changes its picture every ten levels and starts over each hundred: levels 1
    // to 10 give 0, 11 gives 1, 91 to 100 give 9 and 101 gives 0 again. Subtracting one keeps the
    // boss of level 10 on the picture of the nine levels before it. Entries 10 to 14 belong to the
    // other modes.
    return (std::abs(level - 1) / 10) % 10;
}

void ZNGameController::setupBackgroundImg() {
    ZNGameManager& gm = ZNGameManager::Instance();
    const int index = backgroundIndex(gm.gameType, gm.currentLevel);
    if (backgroundImg) backgroundImg->sprite = backgroundSps[size_t(index)];
    showParticle(index);
}

void ZNGameController::showParticle(int index) {
    // All effects are switched off first, so the previous background's particles don't stay on
    // when the new one has none and the method returns early.
    for (auto& p : backgroundParticles)
        if (p) p->setActive(false);
    platform::Object* shown = backgroundParticles[size_t(index)].get();
    if (!shown) return;
    shown->setActive(true);
    if (auto* emitter = shown->getComponent<platform::ParticleEmitter>()) emitter->play();
}

void ZNGameController::playNextLevelAnim() {
    // The picture is exchanged in the same call that turns the black image opaque, so the change
    // happens behind it. The level must already be the new one.
    setupBackgroundImg();
    if (nextLevelLayer) nextLevelLayer->setActive(true);
    if (imgBlack) {
        imgBlack->gameObject().setActive(true);
        imgBlack->color = platform::Color::rgba8(0, 0, 0, 255);
    }
    startCoroutine(IEDarken());
}

// Three fades of 0.3 seconds follow each other: alpha falls to 0.7, then 0.5, then 0. The level
// layer goes off as the last fade begins, about 0.6 seconds in. The image is tested again after
// each wait because it may be gone by then.
platform::Sequence ZNGameController::IEDarken() {
    if (imgBlack) platform::tween::alpha(*imgBlack, 0.7f, 0.3f);
    co_await platform::waitSeconds(0.3f);
    if (imgBlack) platform::tween::alpha(*imgBlack, 0.5f, 0.3f);
    co_await platform::waitSeconds(0.3f);
    if (imgBlack) platform::tween::alpha(*imgBlack, 0, 0.3f);
    if (nextLevelLayer) nextLevelLayer->setActive(false);
}
