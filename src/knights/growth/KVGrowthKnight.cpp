/*
 * Looks knights up by hashcode in ZNDataManager and turns them into what the growth tabs draw, ask
 * and consume. The growth functions keep no state of their own, so a call sees the knight as it is
 * at that moment, and a hashcode no owned knight has gives zero, an untouched block or the empty
 * view. anyEquipsOverflow lets a caller ask about item loss beforehand; fireAll does not ask and
 * goes straight to firing and discarding.
 */
#include "knights/growth/KVGrowthKnight.h"

#include "battle/figures/CharacterModelController.h"
#include "battle/effects/YWEffectManager.h"
#include "data/GDEHeroData.h"
#include "foundations/ResourceTable.h"
#include "foundations/Utility.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNBasicProperty.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

namespace growth {
namespace {
using Action = YWPopoutController::ActionType;
using Career = ZNConstants::CareerType;
}  // namespace

int starOf(int hashcode) {
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(hashcode);
    return hero ? hero->lv() + hero->starNumUpgradeTimes() : 0;
}

int levelOf(int hashcode) {
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(hashcode);
    return hero ? ZNDataManager::Instance().getLevelByExp(Number(hero->n_exp())) : 0;
}

void message(const std::string& term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), kAlertOrder); }

void ask(const std::string& term, std::function<void()> onConfirm) {
    YWPopoutController::CreatePopoutAlert(
        "", ZNGameManager::T(term), kAlertOrder, true, YWPopoutController::AlertType::ConfrimOrCancel,
        [onConfirm = std::move(onConfirm)](YWPopoutController&, Action a) {
            // Cancelling or any other action simply drops the callback.
            if (a == Action::OnConfirm) onConfirm();
        },
        "con");
}

std::string textColor(int addNum, const std::string& num) {
    return addNum > 0 ? std::string(kGreen) + num + kEnd : num;
}

void readHeroData(ZNBasicProperty& block, int hashcode, int starUps, int star, int wakeNum) {
    auto& dm = ZNDataManager::Instance();
    auto hero = dm.GetHeroOwnedByHashcode(hashcode);
    if (!hero) return;
    const int career = ZNDataManager::normalizeCareerCode(ZNDataManager::getHeroCareerById(hero->id()));
    // The row is chosen by total star upgrades: a knight with one upgrade and starUps 1 gets the
    // row for two. Potion gains are kept on the knight and added on top, so they carry over to the
    // previewed star. star only goes into the block, so the caller has to pass one that fits
    // starUps.
    const auto d = dm.GetHeroDataByID(hero->id(), hero->starNumUpgradeTimes() + starUps);
    const Number zero;
    block.initHeroData(Career(career), levelOf(hashcode), star, d.hp + Number(hero->n_hpPotionAdd()),
                       d.str + Number(hero->n_strPotionAdd()), 0, 0, 0, 0, 0, 0, 0, zero,
                       d.mgDamage + Number(hero->n_mgDamagePotionAdd()), 0, d.mp + Number(hero->n_mpPotionAdd()),
                       zero, hero->id(), "", wakeNum);
    block.addRelicEffect();
}

namespace {
// The result points into the given table, so the caller must keep that table alive while using the
// row; both callers hold it in a local.
const TableRow* materialRow(const ResourceTable& table, int id) {
    for (const auto& row : table)
        if (ZNDataManager::getInteger(row["id"]) == id) return &row;
    return nullptr;
}
}  // namespace

bool showBadge(int id, int needed, platform::Image* img, platform::Text* name, platform::Text* reqText,
               platform::Text* ownText) {
    auto& dm = ZNDataManager::Instance();
    const ResourceTable table = dm.ReadFromCSV("material");
    const TableRow* row = materialRow(table, id);
    if (!row) return false;
    if (img) img->sprite = "Sprites/Material_assets/material" + std::to_string(id);
    if (reqText) reqText->text = "X" + std::to_string(needed);
    if (ownText)
        ownText->text = Utility::ReplaceAll(ZNGameManager::T("MaterialNumOwned"), "{0}",
                                            kGreen + std::to_string(dm.getMaterialNum(id)) + kEnd);
    if (name) name->text = ZNGameManager::T((*row)["name"]);
    return true;
}

void materialDropHint(int id) {
    auto& dm = ZNDataManager::Instance();
    const ResourceTable table = dm.ReadFromCSV("material");
    const TableRow* row = materialRow(table, id);
    // Without a row the message still appears, with level 0.
    const int minLv = row ? ZNDataManager::getInteger((*row)["minLV"]) : 0;
    YWPopoutController::CreatePopoutMessage(
        Utility::ReplaceAll(ZNGameManager::T("BADGE_DROP_HINT"), "{0}", std::to_string(minLv)), kAlertOrder);
}

bool anyEquipsOverflow(const std::vector<int>& hashcodes) {
    auto& dm = ZNDataManager::Instance();
    return std::any_of(hashcodes.begin(), hashcodes.end(),
                       [&](int h) { return dm.checkFireHeroEquipsUnequipedUpToMaxNum(h); });
}

void fireAll(const std::vector<int>& hashcodes) {
    auto& dm = ZNDataManager::Instance();
    for (int h : hashcodes) {
        // Also covers a hashcode listed twice: it is no longer owned when its second turn comes.
        if (!dm.GetHeroOwnedByHashcode(h)) continue;
        // Asked again for each knight, because items returned by the earlier ones may already have
        // filled part of the bag.
        if (!dm.checkFireHeroEquipsUnequipedUpToMaxNum(h)) {
            dm.fireHeroOwned(h);
            continue;
        }
        // An empty slot counts as id 0 and upgrade 0, so all five pairs can be passed on whatever
        // the knight wears.
        auto idOf = [](const auto& e) { return e ? e->equipId() : 0; };
        auto upOf = [](const auto& e) { return e && e->equipId() != 0 ? e->equipUpLv() : 0; };
        const auto a = dm.GetHeroEquipArmor(h), m = dm.GetHeroEquipMasterHand(h), s = dm.GetHeroEquipSlaveHand(h);
        const auto s1 = dm.GetHeroEquipStone(h, false), s2 = dm.GetHeroEquipStone(h, true);
        // Noted before the firing, which empties the knight's slots.
        const int ids[] = {idOf(a), idOf(m), idOf(s), idOf(s1), idOf(s2)};
        const int ups[] = {upOf(a), upOf(m), upOf(s), upOf(s1), upOf(s2)};
        dm.fireHeroOwned(h);
        // Runs after the firing, once the items have left the knight; ids and ups must keep the
        // same slot order, as each id is paired with the upgrade at its index.
        dm.checkEquipsToDiscard(ids[0], ups[0], ids[1], ups[1], ids[2], ups[2], ids[3], ups[3], ids[4], ups[4]);
    }
}
}  // namespace growth

bool KVGrowthKnightView::show(int hashcode) {
    auto& dm = ZNDataManager::Instance();
    auto hero = dm.GetHeroOwnedByHashcode(hashcode);
    if (!hero) {
        showEmpty();
        return false;
    }
    if (auto* o = trainKnightPanel.get()) o->setActive(true);
    if (auto* o = emptyKnightPanel.get()) o->setActive(false);
    const int id = hero->id();
    const int star = growth::starOf(hashcode);
    const int career = ZNDataManager::getHeroCareerById(id);
    if (auto* seat = itemImg.get()) {
        auto* model = seat->getComponent<CharacterModelController>();
        // An existing model controller is reused, so showing another knight does not stack a
        // second one on the seat.
        if (!model) model = &seat->addComponent<CharacterModelController>();
        model->initCharacterModel(hashcode, ZNConstants::CharacterAnimType(career), ZNConstants::KNIGHTS_BIG_MODLE_RATIO);
    }
    auto& fx = YWEffectManager::Instance();
    // Star 4 gives frame 3, star 9 is capped to frame 5 and star 0 is lifted to frame 0; without
    // the lower bound, 0 - 1 would wrap to a huge index.
    const size_t frame = size_t(std::clamp(std::min(star, 6), 1, 6) - 1);
    if (auto* f = frameImg.get(); f && frame < fx.rarityBigFrameSps.size()) f->sprite = fx.rarityBigFrameSps[frame];
    // Icons are indexed by the normalized code, while the model above takes the raw career. A
    // negative code would turn into a huge size_t and fail the size check.
    const size_t c = size_t(ZNDataManager::normalizeCareerCode(career));
    if (auto* icon = careerImg.get()) {
        if (c < fx.careerIconSps.size()) icon->sprite = fx.careerIconSps[c];
        ZNDataManager::addRareKnightTag(*icon, id, 1);
    }
    if (auto* t = levelText.get())
        t->text = ZNGameManager::T("LV.") + std::to_string(growth::levelOf(hashcode)) + "/<color=#DC9B3FFF>" +
                  std::to_string(ZNDataManager::getMaxLvByRarity(star)) + growth::kEnd;
    if (auto* t = nameText.get()) t->text = ZNGameManager::T(hero->name());
    return true;
}

void KVGrowthKnightView::showEmpty() {
    if (auto* o = trainKnightPanel.get()) o->setActive(false);
    if (auto* o = emptyKnightPanel.get()) o->setActive(true);
}
