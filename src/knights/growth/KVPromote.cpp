/*
 * Drives the promotion tab from choosing a knight to committing its new star. Choosing notes the
 * star and level, fills the before and after stat blocks and empties the page controller's list.
 * Adding or removing a knight to consume then refreshes the price and the button. The start tap
 * runs the checks and up to two confirmations, after which promote() takes the coins, raises the
 * star and consumes the list before the result coroutine starts. The result reads the star noted
 * at choosing, so trainKnightStarNum must keep the old value until then.
 */
#include "knights/growth/KVPromote.h"

#include "data/GDEHeroData.h"
#include "knights/growth/KVGrowthKnight.h"
#include "knights/growth/KVPromoteResult.h"
#include "knights/growth/KVTrainPageController.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNStatComponents.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
// A reference that resolves to nothing is skipped, so a layout may leave the text out.
void promoteSetText(platform::Ref<platform::Text>& t, const std::string& s) {
    if (auto* p = t.get()) p->text = s;
}
void setActive(platform::Ref<platform::Object>& o, bool on) {
    if (auto* p = o.get()) p->setActive(on);
}
// Hands Number the amount as decimal text, so a 64-bit price is not narrowed to int or float on
// the way.
Number coins(int64_t v) { return Number(std::to_string(v)); }
}  // namespace

// Stars up to 5 take three knights, 6 to 15 two, and 16 upwards one. showPositions uses the same
// limits, so the two must change together.
int KVPromote::reqPromoteKnightsNum(int starNum) {
    if (starNum <= 5) return 3;
    return starNum < 16 ? 2 : 1;
}

int64_t KVPromote::priceOf(int starNum) {
    // The star is widened before the multiplication, because from star 215 the product no longer
    // fits in 32 bits. Star 6 gives 60,000,000 − 40,000,000 = 20,000,000; star 4 and below give 0.
    const int64_t price = int64_t(starNum) * 10'000'000 - 40'000'000;
    return price < 1 ? 0 : price;
}

void KVPromote::greyStart(bool grey) {
    if (auto* g = grayScaleBtn1.get()) g->greyscale = grey;
    if (auto* g = grayScaleBtn2.get()) g->greyscale = grey;
}

void KVPromote::showPositions(int starNum) {
    setActive(pos2, starNum < 16);
    setActive(pos3, starNum < 6);
}

void KVPromote::initPromote() {
    clearChoice();
    initTrainPriceAndExp();
    // Star 5 lies below both hiding limits of PromoteItemsInit, so the slots all show again and
    // the list is emptied.
    if (auto* page = pageController.get()) page->PromoteItemsInit(5);
    for (auto* o : {&hintText, &fire1, &fire2}) setActive(*o, true);
    showPositions(trainKnightStarNum);
}

void KVPromote::chooseKnightToTrainBtnTapped() {
    initPromote();
    if (!pickKnight(ZNHeroesSelect::Purpose::Promote)) return;
    if (auto* page = pageController.get()) page->PromoteItemsInit(trainKnightStarNum);
    initTrainPriceAndExp();
}

void KVPromote::chooseKnightToTrain(int heroHashcode) {
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(heroHashcode);
    // Returns before any field changes, so a knight that is not owned leaves the previous choice
    // in place.
    if (!hero || !view.get()) return;
    traiKnightHashcode = heroHashcode;
    // Both fields hold the star before the promotion: the price, the knight count and the result
    // use trainKnightStarNum, while the level check uses itemLevel.
    trainKnightStarNum = itemLevel = growth::starOf(heroHashcode);
    trainKnightLevel = growth::levelOf(heroHashcode);
    readHeroData(heroHashcode, true);
    readHeroData(heroHashcode, false);
    view->show(heroHashcode);
    setActive(knightStarUpPanel, true);
    setActive(hintText, false);
    setupPropChange(trainKnightStarNum);
    // Empties the list ahead of the refresh below, so knights picked for an earlier choice do not
    // count towards this one.
    if (auto* page = pageController.get()) page->PromoteItemsInit(trainKnightStarNum);
    showPositions(trainKnightStarNum);
    refreshTrainNumAndExp();
}

// A refused knight still ends in a refresh. addTrainKnight turns down duplicates and a full page
// by itself, and its result can be ignored because the refresh asks for the count again.
void KVPromote::addKnightToTrain(int hashcode) {
    auto* page = pageController.get();
    // Only as many as the promotion consumes, each of the promoted knight's star.
    if (!page || page->getAllTraiNum() >= reqPromoteKnightsNum() || growth::starOf(hashcode) != trainKnightStarNum ||
        hashcode == traiKnightHashcode)
        return refreshTrainNumAndExp();
    page->addTrainKnight(hashcode);
    refreshTrainNumAndExp();
}

void KVPromote::initTrainPriceAndExp() {
    // The refresh has to run first: it writes the real price and may enable the button, and the
    // steps after it force both back to a grey 0.
    refreshTrainNumAndExp();
    trainPrice = 0;
    promoteSetText(trainPriceText, std::string(growth::kGrey) + "0" + growth::kEnd);
    greyStart(true);
}

// At star 5 the price is 10,000,000 and three knights are needed: with two listed, price and
// button are grey, and the third restores them. Coins are not compared here, so the button can
// look enabled with too few; the tap checks them.
void KVPromote::refreshTrainNumAndExp() {
    trainPrice = priceOf(trainKnightStarNum);
    const int n = pageController.get() ? pageController->getAllTraiNum() : 0;
    const bool short_ = n < reqPromoteKnightsNum();
    greyStart(short_);
    const std::string price = coins(trainPrice).ToString();
    promoteSetText(trainPriceText, short_ ? std::string(growth::kGrey) + price + growth::kEnd : price);
}

// Fills one side of the comparison: the origin block with the present star, the other with one
// star more and the same wake count. Both powers come from the unchanged knight, so they are equal
// until promote() reads the second one again.
void KVPromote::readHeroData(int heroHashcode, bool isOrigin) {
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(heroHashcode);
    auto* block = isOrigin ? originTrainHero.get() : afterTrainHero.get();
    if (!hero || !block) return;
    const int star = growth::starOf(heroHashcode);
    growth::readHeroData(*block, heroHashcode, 0, isOrigin ? star : star + 1, hero->wakeNum());
    (isOrigin ? originPower : afterTrainPower) = ZNDataManager::Instance().getFightForceByHashcode(heroHashcode);
}

void KVPromote::setupPropChange(int starNum) {
    auto* a = originTrainHero.get();
    auto* b = afterTrainHero.get();
    if (a && b) {
        promoteSetText(hp1, a->HP.ToString());
        promoteSetText(hp2, b->HP.ToString());
        promoteSetText(mp1, a->MP.ToString());
        promoteSetText(mp2, b->MP.ToString());
        promoteSetText(atk1, a->STR.ToString());
        promoteSetText(atk2, b->STR.ToString());
        promoteSetText(mgDmg1, a->MGDamage.ToString());
        promoteSetText(mgDmg2, b->MGDamage.ToString());
    }
    // The caps depend on the star alone, so they are written even when a stat block is missing.
    // Star 5 shows the caps of stars 5 and 6.
    promoteSetText(maxLvNum1, std::to_string(ZNDataManager::getMaxLvByRarity(starNum)));
    promoteSetText(maxLvNum2, std::to_string(ZNDataManager::getMaxLvByRarity(starNum + 1)));
}

bool KVPromote::checkIfKnightUpToMaxLv(int currLv) const {
    return currLv >= ZNDataManager::getMaxLvByRarity(itemLevel);
}

bool KVPromote::checkConsumedKnightsInBattle() const {
    return pageController.get() && pageController->checkConsumedKnightsInBattle();
}

void KVPromote::startTrainBtnTapped() {
    if (busy()) return;
    auto* page = pageController.get();
    // The first check that fails decides the message: listed knights, coins, chosen knight, then
    // level. Nothing has been spent at this point.
    if (!page || page->getAllTraiNum() < reqPromoteKnightsNum()) return growth::message("C7Knight16");
    if (ZNDataManager::Instance().GetCoin() < coins(trainPrice)) return growth::message("CoinsNotEnough");
    if (traiKnightHashcode == 0) return growth::message("SelectTrainKnight");
    if (!checkIfKnightUpToMaxLv(trainKnightLevel)) return growth::message("C7Knight17");
    // The confirmations call back later, when the tab may be gone, so the lambdas hold a Ref and
    // test it instead of capturing the bare pointer.
    platform::Ref<KVPromote> self(*this);
    auto afterTeam = [self] {
        auto* p = self.get();
        if (!p || !p->pageController.get()) return;
        if (!growth::anyEquipsOverflow(p->pageController->knightHashcodeArr)) return p->promote();
        growth::ask("Inventor_Full_Fire", [self] {
            if (auto* q = self.get()) q->promote();
        });
    };
    // The battle question comes first and its callback leads to the equipment question, so a list
    // that raises both needs two confirmations before promote() runs.
    if (checkConsumedKnightsInBattle()) return growth::ask("KnightsInBattle", afterTeam);
    afterTeam();
}

void KVPromote::promote() {
    auto& dm = ZNDataManager::Instance();
    auto hero = dm.GetHeroOwnedByHashcode(traiKnightHashcode);
    auto* page = pageController.get();
    if (busy() || !hero || !page) return;
    // Checked again: a confirmation may come after the coins were spent elsewhere.
    if (dm.GetCoin() < coins(trainPrice)) return growth::message("CoinsNotEnough");
    setBlocked(true);
    dm.SubCoin(coins(trainPrice));
    engine().services().analytics->event("StarUp", std::to_string(itemLevel + hero->starNumUpgradeTimes()));
    hero->set_starNumUpgradeTimes(hero->starNumUpgradeTimes() + 1);
    page->consumeAllKnights();
    // Read after the star has gone up, to replace the figure readHeroData took before the
    // promotion.
    afterTrainPower = dm.getFightForceByHashcode(traiKnightHashcode);
    startCoroutine(IEShowResult());
}

void KVPromote::fillResult(KVPromoteResult& result) {
    // initPromotePanel reads the tab through this reference and returns at once without it, so it
    // is set first.
    result.currPromoteItem = platform::Ref<KVPromote>(*this);
    result.initPromotePanel();
}

void KVPromote::createMaxLvInfoPopout() {
    YWPopoutController::CreateForgeUnlockPopoutAlert("", ZNGameManager::T("C7Knight18"), growth::kInfoOrder, true,
                                                     YWPopoutController::AlertType::ConfrimOrCancel, {},
                                                     "Windows/PopoutForgeUnlockConfirmCon");
}

#if VANTORELS_DEV_TOOLS
// Raises the star without coins, level or knight count being checked, and consumes whatever is
// listed. The argument is ignored, and the star fields of the tab keep their old values.
void KVPromote::DEBUG_AddExp(int) {
    if (traiKnightHashcode == 0) return growth::message("SelectTrainKnight");
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(traiKnightHashcode);
    if (!hero) return;
    hero->set_starNumUpgradeTimes(hero->starNumUpgradeTimes() + 1);
    if (auto* page = pageController.get()) page->consumeAllKnights();
}
#endif

// The list of knights to consume is not cleared here; that happens on the next PromoteItemsInit.
void KVPromote::closeBtnTapped() {
    ZNGameManager::Instance().isSelectKnight = false;
    if (auto* v = view.get())
        if (auto* e = v->emptyKnightPanel.get()) e->setActive(false);
    setActive(fire1, false);
    setActive(fire2, false);
    gameObject().setActive(false);
}
