// The gem ten-hires: ten knights straight into the roster, shown on the ten panel.
#include "knights/hire/KVHirePanel.h"
#include "knights/hire/KVHireTenPanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "rules/ZNBasicProperty.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNStatComponents.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

// Kinds without a case here come out as 0, so a caller cannot tell a free hire from one that has
// no gem price.
int KVHirePanel::gemPrice(RareHire kind) {
    switch (kind) {
    case RareHire::Gems: return kGemHirePrice;
    case RareHire::Star5: return HirePrices::star5Gems;
    case RareHire::Ten: return kTenRarePrice;
    case RareHire::TenAll: return kTenAllRarePrice;
    default: return 0;
    }
}

// This only reveals the panel; its cells keep their former content until showHireTen passes on the
// hash codes of the last draw.
void KVHirePanel::openHireTenPanel() {
    auto* ten = hireTenPanel.get();
    if (!ten) return;
    ten->gameObject().setActive(true);
    ten->gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(ten->gameObject());
}

void KVHirePanel::showHireTen() {
    if (auto* ten = hireTenPanel.get()) ten->initTenKnights(hireTenIds);
}

namespace {
// The stat block the ten knights are computed on: the ten panel's own, or a scratch one.
ZNBasicProperty& scratchBlock(platform::Ref<KVHireTenPanel>& panel, platform::Engine& engine) {
    // The panel's own block is reused from draw to draw; without it, each call makes a new object
    // to compute on.
    if (auto* p = panel.get(); p && p->statBlock.get()) return *p->statBlock.get();
    auto& o = engine.createObject("TenHireStats");
    return o.addComponent<ZNHero>();
}
}  // namespace

bool KVHirePanel::getTenRandomRareKnight() {
    const auto careers = drawableCareers(true);
    // Checked before anything changes: a refused draw leaves the previous hireTenIds in place, and
    // the index roll below needs at least one career.
    if (careers.empty()) {
        platform::logWarning("ten-hire: no career is unlocked; nothing drawn");
        return false;
    }
    auto& dm = ZNDataManager::Instance();
    auto& random = engine().random();
    auto& block = scratchBlock(hireTenPanel, engine());
    hireTenIds.clear();
    // The upper bound is exclusive, so this picks one of the ten positions. With a bonus of 3, the
    // fourth knight is five-star without a roll and the other nine roll their rarity.
    const int bonus = random.Range(0, 10);
    for (int i = 0; i < 10; ++i) {
        KVHireTenPanel::NewKnight k;
        k.career = careers[size_t(random.Range(0, int(careers.size())))];
        k.star = i == bonus ? 5 : ZNDataManager::getRandomRarityByProb(0, 0, 0.25f, 0.5f, 0.25f);
        k.id = ZNDataManager::CreateHeroId(k.career, k.star);
        k.exp = getRandomExpByLevel(dm.getMaxCareerLv(k.career));
        k.grade = k.star;
        k.level = dm.GetHeroDataByID(k.id, 0).starNum;
        k.countRarity = k.star >= 3;
        hireTenIds.push_back(KVHireTenPanel::createKnight(block, k));
    }
    return true;
}

bool KVHirePanel::getTenAllstar5Knight() {
    const auto careers = drawableCareers(false);
    if (careers.empty()) {
        platform::logWarning("five-star ten-hire: no career is unlocked; nothing drawn");
        return false;
    }
    auto& dm = ZNDataManager::Instance();
    auto& random = engine().random();
    auto& block = scratchBlock(hireTenPanel, engine());
    hireTenIds.clear();
    // At most one knight of the ten is lucky. A roll of 4 upgrades the fifth knight, while a roll
    // of 17 matches no index and upgrades nobody.
    const int lucky = random.Range(0, 30);  // one chance in three that a position is lucky
    for (int i = 0; i < 10; ++i) {
        KVHireTenPanel::NewKnight k;
        k.career = careers[size_t(random.Range(0, int(careers.size())))];
        k.id = ZNDataManager::CreateHeroId(k.career, 5);
        k.exp = getRandomExpByLevel(dm.getMaxCareerLv(k.career));
        k.grade = 5;
        // The lucky extra goes into both level and starUps: createKnight computes the power from
        // the first and stores the second in the record, so the two have to agree.
        k.level = dm.GetHeroDataByID(k.id, 0).starNum + (i == lucky ? 1 : 0);
        k.star = 5;
        k.starUps = i == lucky ? 1 : 0;
        k.countRarity = true;
        hireTenIds.push_back(KVHireTenPanel::createKnight(block, k));
    }
    return true;
}
