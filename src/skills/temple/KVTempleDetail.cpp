/*
 * Fills the detail pane for the node held in templeItem and sells that node's next level.
 * showTempleDetail reads the level from the data manager, keeps it with its price in currlevel and
 * buyPrice, and chooses stat or skill wording by the node's type. upgradeBtnTapped charges from
 * those kept values instead of reading them again, so the pane has to be shown for a node before
 * its button is used. After a purchase the pane is shown again, which brings the kept values up to
 * date.
 */
#include "skills/temple/KVTempleDetail.h"

#include "foundations/Utility.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "skills/temple/KVSingleTemple.h"
#include "skills/temple/KVSkillTemple.h"

#include <string>

namespace {
using GM = ZNGameManager;

void templeDetailSetShown(const platform::Ref<platform::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

void say(const char* term) { YWPopoutController::CreatePopoutMessage(GM::T(term), 901); }

// A step with its sign: "+10", "-5", "0".
std::string signedStep(int step) { return step > 0 ? "+" + std::to_string(step) : std::to_string(step); }

// A type with no entry gives a step of 0, so a missing record shows as no gain.
int mapValue(const std::map<ZNTempleType, int>& m, ZNTempleType t) {
    auto it = m.find(t);
    return it == m.end() ? 0 : it->second;
}
}  // namespace

// Clamps the level into the table: -1 gives the first price, 1000, and anything from 10 up gives
// the last, 30000. The drop from 800000 at level 4 to 50 at level 5 is the change of currency.
int KVTempleDetail::priceFor(int level) {
    if (level < 0) level = 0;
    if (size_t(level) >= kPrices.size()) level = int(kPrices.size()) - 1;
    return kPrices[size_t(level)];
}

std::string KVTempleDetail::getSkilltypeDes(int skillIndex) {
    switch (skillIndex) {
    case 3: case 4: case 5: case 6: case 7: case 8: case 21: case 22: case 23:
        return GM::T("C7Knight31");
    default:
        return GM::T("C7Knight32");
    }
}

void KVTempleDetail::showTempleDetail(bool enableBuy) {
    KVSingleTemple* node = templeItem.get();
    if (!node) return;
    templeDetailSetShown(buyBtn, enableBuy);
    // The position is relative to the parent, so the mark lands on the node only while both have
    // parents with the same placement.
    if (auto* mark = selectedAnim.get()) mark->transform.localPosition = node->gameObject().transform.localPosition;
    // Read for the node's own career, while the purchase raises the level for the panel's career;
    // the two have to agree.
    currlevel = ZNDataManager::Instance().getTempleLevelByType(node->careerType, node->templeType);
    maxlevel = 10;
    if (auto* t = levelText.get()) t->text = "Lv." + std::to_string(currlevel);
    buyPrice = priceFor(currlevel);
    // Level 4 takes sprite 0 and level 5 takes sprite 1, so coinsSps needs both entries in this
    // order.
    if (auto* img = coinTypeImg.get()) img->sprite = coinsSps[paidInCrystals(currlevel) ? 1 : 0];
    if (auto* t = buyPriceText.get()) t->text = std::to_string(buyPrice);
    // Has to come after the first setting of the button: it overrides enableBuy at the top level,
    // where nothing is left to buy.
    if (currlevel >= maxlevel) templeDetailSetShown(buyBtn, false);
    // Relies on the enum's order: the types up to MgDmg are stats, and their values index the name
    // tables in showStatTexts.
    if (int(node->templeType) <= int(TempleType::MgDmg))
        showStatTexts(node->templeType);
    else
        showSkillTexts(node->careerType, node->templeType, node->skillIndex);
    if (auto* t = UpgradeHintText.get()) t->text = GM::T("C7Knight30");
}

void KVTempleDetail::showStatTexts(TempleType type) {
    // Indexed by the enum's value, so the entries must keep its order. The MgDmg test in
    // showTempleDetail is what bounds the index.
    static constexpr const char* kNames[] = {"C7Knight19", "C7Knight20", "C7Knight21",
                                             "C7Knight22", "C7Knight23", "C7Knight24"};
    static constexpr const char* kDes[] = {"dodge_DES", "criDamage_DES", "cri_DES",
                                           "C7Knight25", "C7Knight27", "C7Knight26"};
    ZNDataManager& dm = ZNDataManager::Instance();
    const size_t i = size_t(type);
    const int value = dm.getSkillBuffByType(templeItem->careerType, type);
    const int step = mapValue(dm.propBuffs, type);
    if (auto* t = itemName.get()) t->text = GM::T(kNames[i]);
    if (auto* t = itemDes.get()) t->text = Utility::ReplaceAll(GM::T(kDes[i]), "{0}", std::to_string(value));
    if (auto* t = itemNextDes.get())
        t->text = Utility::ReplaceAll(GM::T("C7Knight28"), "{0}", step > 0 ? "+" + std::to_string(step) : std::to_string(step));
}

void KVTempleDetail::showSkillTexts(ZNConstants::CareerType career, TempleType type, int skillIndex) {
    ZNDataManager& dm = ZNDataManager::Instance();
    const std::string number = std::to_string(skillIndex);
    const int value = dm.getSkillBuffByType(career, type);
    auto per = dm.skillBuffs.find(career);
    const int step = per == dm.skillBuffs.end() ? 0 : mapValue(per->second, type);
    std::string shown = std::to_string(value);
    // The bracket holds the part gained by levels: a step of 5 at level 3 adds "(15)". At level 0
    // it is left out.
    if (currlevel > 0) shown += "<color=#68C26CFF>(" + std::to_string(step * currlevel) + ")</color>";
    if (auto* t = itemName.get()) t->text = GM::T("Skill_Name_" + number) + getSkilltypeDes(skillIndex);
    if (auto* t = itemDes.get()) t->text = Utility::ReplaceAll(GM::T("Skill_DES_" + number), "{0}", shown);
    if (auto* t = itemNextDes.get()) t->text = Utility::ReplaceAll(GM::T("C7Knight29"), "{0}", signedStep(step));
}

// The checks run in this order; nothing is paid or raised unless the last one passes.
void KVTempleDetail::upgradeBtnTapped() {
    KVSingleTemple* node = templeItem.get();
    KVSkillTemple* panel = skillTemple.get();
    if (!node || !panel) return;
    ZNDataManager& dm = ZNDataManager::Instance();
    if (!dm.checkCareerUnlocked(panel->careerType)) return say("unlockCareer");
    if (currlevel >= maxlevel) return say("MAX");
    const Number price(buyPrice);
    if (!paidInCrystals(currlevel)) {
        if (dm.getElfStoneNum() < price) return say("ElfStoneNotEnough");
        dm.subElfStoneNum(price);
    } else {
        if (dm.getCrystalNum() < price) return say("C7StatueText10");
        dm.subCrystalNum(price);
    }
    // Comes after the payment, once the checks on career, level and balance have passed.
    dm.addTempleLevelByType(panel->careerType, node->templeType);
    say("UpgradeSuccess");
    panel->initTemple();
    // Reads the raised level and its price again. Without this, a second tap after buying at level
    // 4 would ask for 800000 elf stones again instead of 50 crystals.
    showTempleDetail(true);
}
