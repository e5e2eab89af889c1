/*
 * Prices a wake, shows what it would change, and carries it out. Choosing a knight fills one stat
 * block as the knight is and one with a wake more, then opens the cost area only if the knight is
 * at its level cap. The start tap counts price and balances again, pays, raises the record and
 * starts the inherited IEShowResult. While the hint is visible the start tap does nothing, so hint
 * and cost area must be switched together.
 */
#include "knights/growth/KVWakePanel.h"

#include "data/GDEHeroData.h"
#include "knights/growth/KVGrowthKnight.h"
#include "knights/growth/KVPromoteResult.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "foundations/Utility.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNStatComponents.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>
#include <climits>

namespace {
void wakePanelSetText(platform::Ref<platform::Text>& t, const std::string& s) {
    if (auto* p = t.get()) p->text = s;
}
void wakePanelSetActive(platform::Ref<platform::Object>& o, bool on) {
    if (auto* p = o.get()) p->setActive(on);
}
// Writes the number out by hand, as std::to_string has no form for 128 bits. Digits come off the
// low end and go in at the front; the loop runs at least once, so 0 gives "0".
std::string decimal(unsigned __int128 v) {
    std::string s;
    do {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    } while (v != 0);
    return s;
}
}  // namespace

// A negative count is taken as 0. The sum is made in 64 bits and cut to INT_MAX before it becomes
// an int. Three wakes give 101 × 3 + 200 = 503.
int KVWakePanel::badgesFor(int wakeNum) {
    const int64_t w = std::max(wakeNum, 0);
    return int(std::min<int64_t>(101 * w + 200, INT_MAX));
}

// Adding 1 as unsigned keeps the largest int from overflowing, and 128 bits are needed since its
// square times 50 no longer fits in 64. No wakes give 1 × 50 + 1950 = 2000, three give 16 × 50 +
// 1950 = 2750.
Number KVWakePanel::elfStonesFor(int wakeNum) {
    const unsigned __int128 w1 = unsigned(std::max(wakeNum, 0)) + 1u;
    return Number(decimal(w1 * w1 * 50 + 1950));
}

void KVWakePanel::greyStart(bool grey) {
    if (auto* g = grayScaleBtn1.get()) g->greyscale = grey;
    // The second part is a text here, so it is recoloured instead of set to greyscale.
    if (auto* t = grayScaleBtn2.get())
        t->color = grey ? platform::Color::rgba8(201, 201, 201, 255) : platform::Color::rgba8(255, 213, 34, 255);
}

void KVWakePanel::initStarUpPanel() {
    clearChoice();
    for (auto* o : {&hintText, &fire1, &fire2}) wakePanelSetActive(*o, true);
    greyStart(true);
}

void KVWakePanel::chooseKnightToTrainBtnTapped() {
    initStarUpPanel();
    pickKnight(ZNHeroesSelect::Purpose::Wake);
}

// Uses both traiKnightHashcode and itemLevel, the star count; chooseKnightToTrain must set them
// before it calls this.
bool KVWakePanel::checkIfKnightUpToMaxLv() const {
    return growth::levelOf(traiKnightHashcode) >= ZNDataManager::getMaxLvByRarity(itemLevel);
}

void KVWakePanel::chooseKnightToTrain(int heroHashcode) {
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(heroHashcode);
    if (!hero || !view.get()) return;
    readHeroData(heroHashcode, true);
    readHeroData(heroHashcode, false);
    traiKnightHashcode = heroHashcode;
    itemLevel = growth::starOf(heroHashcode);
    view->show(heroHashcode);
    const bool atMax = checkIfKnightUpToMaxLv();
    // Exactly one of the two is shown. Below the cap the call ends with the button grey, and the
    // costs are not worked out.
    wakePanelSetActive(knightStarUpPanel, atMax);
    wakePanelSetActive(hintText, !atMax);
    if (!atMax) return greyStart(true);
    setupBadgeByCurrWakeNum(hero->wakeNum());
    setupPropChange(hero->wakeNum());
}

void KVWakePanel::setupBadgeByCurrWakeNum(int wakeNum) {
    auto& dm = ZNDataManager::Instance();
    badgeId = kBadgeId;
    badgeReqNum = badgesFor(wakeNum);
    // The owned count is read only when showBadge succeeds; otherwise the former number stays.
    if (growth::showBadge(badgeId, badgeReqNum, badgeImg.get(), badgeName.get(), badgeReqNumText.get(),
                          badgeOwnNumText.get()))
        badgeOwnNum = dm.getMaterialNum(badgeId);
    badgeReqNum2 = elfStonesFor(wakeNum);
    wakePanelSetText(badgeReqNum2Text, "X" + badgeReqNum2.ToString());
    badgeOwnNum2 = dm.getElfStoneNum();
    wakePanelSetText(badgeOwnNum2Text, Utility::ReplaceAll(ZNGameManager::T("MaterialNumOwned"), "{0}",
                                                  growth::kGreen + badgeOwnNum2.ToString() + growth::kEnd));
    // Both balances must reach their price; being short of one keeps the button grey.
    greyStart(!(badgeOwnNum >= badgeReqNum && badgeOwnNum2 >= badgeReqNum2));
}

void KVWakePanel::setupPropChange(int wakeNum) {
    auto* a = originTrainHero.get();
    auto* b = afterTrainHero.get();
    if (a && b) {
        wakePanelSetText(hp1, a->HP.ToString());
        wakePanelSetText(hp2, b->HP.ToString());
        wakePanelSetText(mp1, a->MP.ToString());
        wakePanelSetText(mp2, b->MP.ToString());
        wakePanelSetText(atk1, a->STR.ToString());
        wakePanelSetText(atk2, b->STR.ToString());
        wakePanelSetText(mgDmg1, a->MGDamage.ToString());
        wakePanelSetText(mgDmg2, b->MGDamage.ToString());
    }
    wakePanelSetText(wakeNum1, std::to_string(wakeNum));
    wakePanelSetText(wakeNum2, std::to_string(wakeNum + 1));
}

// The block for after is worked out with one wake more while the record stays untouched. Only the
// power before is read here, because getFightForceByHashcode gets no wake count to preview with.
void KVWakePanel::readHeroData(int heroHashcode, bool isOrigin) {
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(heroHashcode);
    auto* block = isOrigin ? originTrainHero.get() : afterTrainHero.get();
    if (!hero || !block) return;
    growth::readHeroData(*block, heroHashcode, 0, growth::starOf(heroHashcode), hero->wakeNum() + (isOrigin ? 0 : 1));
    if (isOrigin) originPower = ZNDataManager::Instance().getFightForceByHashcode(heroHashcode);
}

void KVWakePanel::startTrainBtnTapped() {
    if (busy()) return;
    if (traiKnightHashcode == 0) return growth::message("SelectTrainKnight3");
    // A visible hint means the chosen knight is below its cap.
    if (hintText.get() && hintText->activeSelf()) return;
    auto& dm = ZNDataManager::Instance();
    auto hero = dm.GetHeroOwnedByHashcode(traiKnightHashcode);
    if (!hero) return;
    // Counted again now: a balance shown earlier may have been spent since.
    badgeReqNum = badgesFor(hero->wakeNum());
    badgeReqNum2 = elfStonesFor(hero->wakeNum());
    badgeOwnNum = dm.getMaterialNum(badgeId);
    badgeOwnNum2 = dm.getElfStoneNum();
    if (badgeOwnNum < badgeReqNum || badgeOwnNum2 < badgeReqNum2) {
        greyStart(true);
        return growth::message("ResourcesNotEnough");
    }
    // Blocked before the payment, so a second tap ends at the busy test and cannot pay twice.
    setBlocked(true);
    dm.consumeMaterial(badgeId, badgeReqNum);
    dm.subElfStoneNum(badgeReqNum2);
    hero->set_wakeNum(hero->wakeNum() + 1);
    // Must follow the raise: the power is looked up by hashcode and so reflects the record as it
    // is now.
    afterTrainPower = dm.getFightForceByHashcode(traiKnightHashcode);
    startCoroutine(IEShowResult());
}

void KVWakePanel::fillResult(KVPromoteResult& result) {
    // The result panel is given this tab first, as initWakePanel takes no argument that would name
    // it.
    result.currWakeItem = platform::Ref<KVWakePanel>(*this);
    result.initWakePanel();
}

void KVWakePanel::wakeInfoBtnTapped() {
    YWPopoutController::CreateForgeUnlockPopoutAlert("", ZNGameManager::T("C7WakeInfo"), growth::kInfoOrder, true,
                                                     YWPopoutController::AlertType::ConfrimOrCancel, {},
                                                     "Windows/PopoutForgeUnlockConfirmCon");
}

void KVWakePanel::createBadgeMaterialDropHint() { growth::materialDropHint(badgeId); }

void KVWakePanel::closeBtnTapped() {
    if (auto* v = view.get())
        if (auto* e = v->emptyKnightPanel.get()) e->setActive(false);
    wakePanelSetActive(fire1, false);
    wakePanelSetActive(fire2, false);
    ZNGameManager::Instance().isSelectKnight = false;
    gameObject().setActive(false);
}
