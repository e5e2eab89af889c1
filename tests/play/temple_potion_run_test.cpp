// From the town to a level: a temple level bought for the mage's fireball, then a level in
// which a knight spends its turn on a blast potion against an enemy, and the fireball
// reads the new level.
#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/units/ZNHpController.h"
#include "platform/engine/object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"
#include "platform/ui/world.h"
#include "rules/ZNDataManager.h"
#include "shell/pages/KVSingleBagItem.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using Career = ZNConstants::CareerType;
// The potion is handed out under this id before the town loads, found in the bag by it, and
// counted by it at the end.
constexpr int kBlastPotion = 10062;
const std::string kTemplePotionRunTemple = "SkillTempleCanvas/SkillTemple/";
const std::string kPotions = "GameCanvas/PotionPanel/";
} // namespace

TEST(TemplePotionRun, ABoughtTempleLevelRaisesTheBuffInTheNextFight) {
    PlayWorld w;
    ZNDataManager& dm = ZNDataManager::Instance();
    dm.settingData->set_FirstTimeShowShare(1);
    dm.playerData->league()->set_unlockLvMage(1);
    for (int i = 0; i < 5; ++i) dm.addTempleLevelByType(Career::Mage, ZNTempleType::Hp);
    dm.addElfStoneNum(Number(1000));
    // The team has six slots and 0 marks an empty one: the three hashes fill slots 0 to 2 and
    // slots 3 to 5 stay 0.
    auto team = std::make_shared<std::vector<int>>(6, 0);
    int slot = 0;
    for (int id : {5, 100005, 200005}) {
        const int hash = dm.getKnightUniqHashcode("run/" + std::to_string(id));
        dm.setHeroOwned(id, 1, Number(0), hash, "knight", Number(0), 0);
        (*team)[size_t(slot++)] = hash;
    }
    dm.playerData->heroesTeam = team;
    dm.playerData->Set_heroesTeam();
    // With auto battle on, the fight need not stop for the player, and knightWaits relies on that
    // stop.
    dm.settingData->set_isAutoBattle(false);
    dm.addPotion(kBlastPotion, true, 1);

    w.load("HomeScene");
    w.advance(3);
    dm.playerData->set_kingdomLv(16);
    // Read before the purchase, so the last check measures what the bought level adds: a buff of
    // 100 here must be 110 in the fight.
    const int before = dm.getSkillBuffByType(Career::Mage, ZNTempleType::Skill1);
    w.object("HomeCanvas/Map/Content/Ground/SkillTempleButton").getComponent<platform::Button>()->click();
    w.advance(0.5f);
    w.tap(kTemplePotionRunTemple + "Careers/Career1");
    w.advance(0.2f);
    w.tap(kTemplePotionRunTemple + "Nodes/Node6");
    w.tap(kTemplePotionRunTemple + "TempleDetail/BuyButton");
    EXPECT_EQ(dm.getTempleLevelByType(Career::Mage, ZNTempleType::Skill1), 1);
    // The purse held 1000 stones, so zero left means the first level of this skill cost exactly
    // 1000.
    EXPECT_EQ(dm.getElfStoneNum(), Number::Zero);

    ZNGameManager& gm = ZNGameManager::Instance();
    gm.currentLevel = 1;
    w.load("GameScene");
    ZNBattleManager& bm = *ZNGameController::Instance()->battleManager;
    // The lambda reads the manager afresh on each call. The unit is tested for null before isHero
    // is asked, since there may be no acting unit between turns.
    auto knightWaits = [&] {
        return bm.isWaitingPlayerAction && bm.currentActionUnit && bm.currentActionUnit->isHero();
    };
    // Polls in steps of 0.1 s for at most 30 s and stops at the first knight's turn; the assert
    // below tells a turn reached from time run out.
    for (float t = 0; t < 30 && !knightWaits(); t += 0.1f) w.advance(0.1f);
    ASSERT_TRUE(knightWaits());
    w.tap("GameCanvas/PotionButton");
    w.advance(0.5f);
    for (int i = 0; i < 12; ++i) {
        const std::string cell = kPotions + "PotionList/Potion" + std::to_string(i);
        // The cell is found by the item's id, so the test does not depend on where the bag places
        // the potion.
        if (w.object(cell).getComponent<KVSingleBagItem>()->id == kBlastPotion) {
            w.tap(cell);
            break;
        }
    }
    w.tap(kPotions + "PotionDetail/UseButton");
    w.advance(0.6f);
    platform::Ref<ZNBattleUnit> enemy = bm.remainingEnermyUnits.front();
    const Number hpBefore = enemy->_hpController->CurrentHp;
    platform::Engine& e = w.engine();
    // The enemy stands in the world and has no canvas path to tap, so its position is turned into
    // a screen point. The tap is only queued here and is handled during the advance that follows.
    platform::ui::queueTap(e, platform::worldToScreen(e, platform::worldPositionOf(enemy->gameObject())));
    w.advance(3);
    // A killed enemy may already be destroyed, so the reference is tested first and the health is
    // read only from a unit that still lives.
    EXPECT_TRUE(!enemy || enemy->isDead || enemy->_hpController->CurrentHp < hpBefore) << "the potion hit";
    EXPECT_EQ(dm.getPotionNum(kBlastPotion), 0);
    EXPECT_EQ(dm.getSkillBuffByType(Career::Mage, ZNTempleType::Skill1), before + 10) << "fireball 100 + 10";
}
