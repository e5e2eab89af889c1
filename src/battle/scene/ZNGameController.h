#pragma once
// The battle scene's controller: it seats the battle team, builds each level's wave from
// the "enemy" table, plays the level banner, the background and the darkening between
// levels, shows the one-time hints and keeps the knight-given flags of the run up to
// date. It owns the layers between levels (result, revive, chests, abilities, random
// event), which the level-end flow opens. Every other part of the scene reaches it and
// its turn engine through `Instance()`.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "platform/engine/transform.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
class SpriteRenderer;
class Text;
}  // namespace platform
class CameraShake;
class LevelBarManager;
class ResourceTable;
class ZNBattleManager;
class ZNBattleUnit;

class ZNGameController : public platform::Component {
public:
    using ObjectRef = platform::Ref<platform::Object>;
    static constexpr int kHeroSeats = 6, kEnemySlots = 5, kBackgrounds = 15;

    static ZNGameController* Instance();

    platform::Ref<ZNBattleManager> battleManager;
    std::array<platform::Vec2, kHeroSeats> HeroPositions{};
    std::array<platform::Vec2, kEnemySlots> EnemyPositions{};
    std::array<platform::Ref<platform::SpriteRenderer>, kEnemySlots> EnemyPosBgEffect{};
    std::string heroTemplate, enemyTemplate, bossTemplate;
    ObjectRef heroParent, enemyParent;
    platform::Ref<platform::Text> levelText, DDaLevelText;
    ObjectRef levelStartAnim;
    platform::Ref<platform::Text> levelStarttext;
    ObjectRef nextLevelLayer;
    platform::Ref<platform::Image> imgBlack, whiteEffectImage;
    ObjectRef fastVignette;
    platform::Ref<CameraShake> _cameraShake;
    platform::Ref<platform::SpriteRenderer> backgroundImg;
    std::array<std::string, kBackgrounds> backgroundSps{};
    std::array<ObjectRef, kBackgrounds> backgroundParticles{};
    platform::Ref<LevelBarManager> _levelBarManager;
    ObjectRef introPanel, autoBattleHint, badgeHint, loadingPanel, potionBtn;
    // Holders of the layers between levels; the level-end flow fills and opens them.
    ObjectRef gameSuccessLayer, gameSuccessHutLayer, gameSuccessDimensopmBossLayer, gameFailLayer,
        gameFailHutLayer, gameFailDimensopmBossLayer, gameReviveLayer, gameBonusLayer, gameEventLayer,
        towerAbilityLayer;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void setupHeroes();
    void setCurrentLevel();
    void setupEnemies(int currLevel);
    void setupBoss(int currLevel);
    ZNBattleUnit* addEnemy(int enemyId, int index, ZNConstants::SpecialEnemyType type, bool isBoss);
    void playLevelStartAnim();
    void ShowStartAnimation();
    void setupBackgroundImg();
    void showParticle(int index);
    void playNextLevelAnim();
    void checkAutoBattleHint();
    void checkBadgeHint();
    void checkHeroesStatus();
    void showSkillCameraEffect();
    void hideSkillCameraEffect();
    void showWhiteFadeOutEffect();

    // ---- the layers between levels and at the end of a run ------------------------------
    void showBonusLayer();
    void hideBonusLayer();
    void showAbilityLayer();
    void hideTowerAbilityLayer();
    // The random-event layer: its doors wait between a won level of the chapters whose
    // number ends in 5 (but 95 of each hundred) and the next wave.
    static bool offersEventLayer(ZNConstants::GameType type, int wonLevel);
    void offerEventLayer();
    void showEventLayer();
    void hideEventLayer();
    void gameSuccess();
    void gameFail();
    // The coins gained in this run: the balance now less the balance at its start.
    static Number coinsGained();
    static void openLayer(platform::Object& layer);
    static void closeLayer(platform::Object& layer);

    // The wave of a level that is not a multiple of ten: five ids by slot, 0 for empty.
    // Empty when no position of the table has candidates.
    std::vector<int> drawWave(int currLevel);
    // The ids of a level position, each as often as its weight; bosses by their d.
    static std::vector<int> candidates(const ResourceTable& table, int position, bool boss);
    // The candidates of the position, or of the nearest position (1..100) that has any.
    static std::vector<int> nearestCandidates(const ResourceTable& table, int position, bool boss);
    static int backgroundIndex(ZNConstants::GameType type, int level);
    // The banner of the level: "07" + "F" for level 7, with the mode's name in front.
    static std::string bannerText(ZNConstants::GameType type, int level);

private:
    platform::Sequence IEStartLevel();
    platform::Sequence IEBattleStart();
    platform::Sequence IEDarken();
    platform::Sequence IEShowBonusLayer();
    platform::Sequence IEShowAbilityLayer();
    platform::Sequence IEShowEventLayer();
    void placeWave(const std::vector<int>& ids);
    ZNBattleUnit* makeHero(int hashcode, int seat, int slot);
    void pauseWithoutEnemies(int level);
    int sequenceStart_ = -1;
};
