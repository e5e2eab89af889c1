// One battle seat: its knight, or the invitation to add one, or the price to open it.
#include "battle/figures/CharacterModelController.h"
#include "battle/effects/YWEffectManager.h"
#include "knights/roster/KVHeroInfo.h"
#include "knights/roster/ZNHeroSelect.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVKnightGemController.h"
#include "shell/badges/KVKnightWakeNum.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNSingleItem.h"

#include <algorithm>

namespace {
constexpr int kMessageOrder = 901;

void singleHeroTeamItemSetText(const platform::Ref<platform::Text>& t, const std::string& s) {
    if (auto* p = t.get()) p->text = s;
}
void singleHeroTeamItemSetActive(const platform::Ref<platform::Object>& o, bool on) {
    if (auto* p = o.get()) p->setActive(on);
}
}  // namespace

// Seats 2 to 5 rise from 1000 to 100000. Index 1, and any index without a case of its own, costs
// 200.
Number KVSingleHeroTeamItem::priceOf(int index) {
    switch (index) {
    case 2: return Number(1000);
    case 3: return Number(5000);
    case 4: return Number(20000);
    case 5: return Number(100000);
    default: return Number(200);
    }
}

// Searches the parents only while the reference is empty, then keeps what it found. It can still
// return null, so callers check the result.
ZNHeroSelect* KVSingleHeroTeamItem::owner() {
    if (!_heroSelect)
        if (auto* s = gameObject().getComponentInParent<ZNHeroSelect>()) _heroSelect = s;
    return _heroSelect.get();
}

void KVSingleHeroTeamItem::refreshUnlockBtn() {
    const auto& flags = ZNDataManager::Instance().settingData->seatUnlocked;
    // Seat 0 is open whatever the flags hold. For the others a missing list, a list too short for
    // the index, or a value other than 1 counts as locked, and the size is checked before the
    // element is read.
    isSeatUnlocked = index == 0 || (flags && size_t(index) < flags->size() && (*flags)[size_t(index)] == 1);
    singleHeroTeamItemSetActive(unlockBtn, !isSeatUnlocked);
    singleHeroTeamItemSetActive(addImg, isSeatUnlocked);
    singleHeroTeamItemSetText(unlockPrice, "<color=#FFFFFF>①</color>" + getUnlockPrice().ToString());
}

// Undoes what initHero shows, so that a seat which loses its knight keeps no old text, figure or
// badge. It reads `isSeatUnlocked`, so refreshUnlockBtn has to run first; a locked seat then shows
// no add picture.
void KVSingleHeroTeamItem::initEmptyHero() {
    singleHeroTeamItemSetText(levelText, "");
    singleHeroTeamItemSetText(nameText, "");
    singleHeroTeamItemSetText(fightForceText, "");
    if (auto* t = levelText.get()) t->gameObject().setActive(false);
    if (auto* m = heroModel.get()) m->setEmptyCharacterModel();
    if (auto* f = frameImg.get(); f && !rarityFrameSps.empty()) f->sprite = rarityFrameSps[0];
    if (auto* icon = careerImg.get()) {
        icon->sprite = "Sprites/empty";
        ZNDataManager::addRareKnightTag(*icon, 0, 1);
    }
    singleHeroTeamItemSetActive(addImg, isSeatUnlocked);
    if (auto* w = knightWakeNum.get()) w->initWakeNum(0);
    if (auto* g = knightPromoteNum.get()) g->initDiaNum(0);
}

void KVSingleHeroTeamItem::initHero(int hashcode) {
    // Kept even when no knight is found, because unlockBtnTapped fills the seat again from it.
    heroHashcode = hashcode;
    refreshUnlockBtn();
    auto& dm = ZNDataManager::Instance();
    const auto hero = hashcode != 0 ? dm.GetHeroOwnedByHashcode(hashcode) : nullptr;
    // A hashcode of 0 and one that matches no owned knight both end in the empty face.
    if (!hero) return initEmptyHero();
    singleHeroTeamItemSetActive(addImg, false);
    const int id = hero->id();
    const auto def = dm.GetHeroDataByID(id, hero->starNumUpgradeTimes());
    if (auto* m = heroModel.get())
        m->initCharacterModel(hashcode, ZNConstants::CharacterAnimType(ZNDataManager::getHeroCareerById(id)),
                              ZNConstants::KNIGHTS_MODLE_RATIO);
    singleHeroTeamItemSetText(fightForceText, dm.getHeroWithEquipFightForce(hashcode).ToString());
    if (auto* t = levelText.get()) t->gameObject().setActive(true);
    const int frame = ZNSingleItem::starFrameIndex(def.starNum);
    // A frame index outside the list leaves the sprite that was there before.
    if (auto* f = frameImg.get(); f && frame >= 0 && size_t(frame) < rarityFrameSps.size())
        f->sprite = rarityFrameSps[size_t(frame)];
    if (auto* w = knightWakeNum.get()) w->initWakeNum(hero->wakeNum());
    if (auto* g = knightPromoteNum.get()) g->initDiaNum(def.starNum);
    if (auto* icon = careerImg.get()) {
        const auto& icons = YWEffectManager::Instance().careerIconSps;
        const int career = ZNSingleItem::careerIconIndex(id);
        if (career >= 0 && size_t(career) < icons.size()) icon->sprite = icons[size_t(career)];
        ZNDataManager::addRareKnightTag(*icon, id, 0.64f);
    }
    singleHeroTeamItemSetText(levelText, std::to_string(dm.getLevelByExp(Number(hero->n_exp()))));
    singleHeroTeamItemSetText(nameText, ZNGameManager::T(def.name));
}

void KVSingleHeroTeamItem::heroBtnTapped() {
    if (!isSeatUnlocked) return;
    if (auto* s = owner()) s->heroBtnTapped(index);
}

// Both refusals return before any coins are taken. The price is checked first, so a player short
// of coins gets that message even if the previous seat is locked too.
void KVSingleHeroTeamItem::unlockBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    const Number price = getUnlockPrice();
    if (dm.GetCoin() < price) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("CoinsNotEnough"), kMessageOrder);
        return;
    }
    auto& flags = dm.settingData->seatUnlocked;
    if (!flags) flags = std::make_shared<std::vector<int>>();
    // Old flags are kept and new places start at 0, which lets the subscripts below reach seats 0
    // to 5 in a list that was absent or short.
    if (flags->size() < 6) flags->resize(6, 0);
    // Seats open in order. Seat 1 is exempt because seat 0 is open without a flag, so its entry
    // may well be 0. With flags {0, 1, 0, 0, 0, 0}, seat 2 can be bought and seat 3 is refused,
    // since entry 2 is 0.
    if (index != 1 && index > 0 && (*flags)[size_t(index - 1)] == 0) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("UnlockPreFirst"), kMessageOrder);
        return;
    }
    dm.SubCoin(price);
    if (index >= 0 && size_t(index) < flags->size()) (*flags)[size_t(index)] = 1;
    // The list was changed in place through its pointer, so this call has to follow the write of
    // the new flag.
    dm.settingData->Set_seatUnlocked();
    // Filling the seat again swaps the price button for the add picture.
    initHero(heroHashcode);
}
