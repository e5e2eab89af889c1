/*
 * Runs one training from the choice of a knight to the closing alert. The picker hands a knight to
 * chooseKnightToTrain and helpers to addKnightToTrain; both lead to a new count of price and
 * experience from the page's list. startTrainBtnTapped makes the checks and asks the questions,
 * startTrain changes the records, and IETrainExp then plays the bar and ends in finishAlert.
 * traiKnightHashcode marks the choice, 0 meaning none, and itemExp holds that knight's total
 * experience, from which levels are worked out. busy_ is set from the change of records until the
 * bar has stopped, so a second start cannot fall in between.
 */
#include "knights/growth/KVTrainPanel.h"

#include "data/GDEHeroData.h"
#include "data/GDEPlayerData.h"
#include "knights/growth/KVGrowthKnight.h"
#include "knights/growth/KVTrainPageController.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNStatComponents.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include "knights/growth/KVKnightsUpPanel.h"
#include "foundations/Utility.h"

namespace {
using Action = YWPopoutController::ActionType;
using Alert = YWPopoutController::AlertType;
std::string T(const std::string& term) { return ZNGameManager::T(term); }

// The bar's fill is its horizontal scale. A set at once ends a move still running, so
// the move cannot overwrite it later.
void setBar(platform::Image* bar, float ratio) {
    if (!bar) return;
    platform::tween::kill(bar->gameObject());
    bar->gameObject().transform.localScale.x = ratio;
}

// Ends the running move first, so two moves never pull at the same bar. The target repeats the
// present y scale, so only the width changes.
void moveBar(platform::Image* bar, float ratio, float seconds) {
    if (!bar) return;
    platform::Object& o = bar->gameObject();
    platform::tween::kill(o);
    platform::tween::scale(o, platform::Vec2{ratio, o.transform.localScale.y}, seconds);
}
}  // namespace

// Each bound belongs to the cheaper band: level 30 gives 60 and level 31 gives 100. Through
// priceOf, three listed knights for a knight of level 25 cost 3 × 25 × 60 = 4500 coins.
int64_t KVTrainPanel::priceFactor(int level) {
    if (level <= 19) return 5;
    if (level <= 30) return 60;
    if (level <= 40) return 100;
    if (level <= 50) return 160;
    return 240;
}

// The flag and the covering image change together: the flag stops the methods that test it, the
// image shows over the tab. Change them only through here.
void KVTrainPanel::setBlocked(bool on) {
    busy_ = on;
    if (auto* b = blockImg.get()) b->setActive(on);
}

// Changes the look alone. A greyed button still sends its tap, which startTrainBtnTapped answers
// with the message that fits.
void KVTrainPanel::greyStart(bool grey) {
    if (auto* g = grayScaleBtn1.get()) g->greyscale = grey;
    if (auto* g = grayScaleBtn2.get()) g->greyscale = grey;
}

void KVTrainPanel::initTrainPanel() {
    if (auto* dot = redDotController.get()) dot->hideRedDot();
    setBlocked(false);
    // Zero is the sign for "no knight chosen". itemExp and itemLevel keep their last values here,
    // so test the hashcode before relying on them.
    traiKnightHashcode = 0;
    if (auto* page = pageController.get()) page->ItemsInit();
    initTrainPriceAndExp();
    if (auto* v = view.get()) v->showEmpty();
    for (auto* o : {fire1.get(), fire2.get()})
        if (o) o->setActive(true);
#if VANTORELS_DEV_TOOLS
    if (auto* d = DebugPlanel.get()) d->setActive(ZNDataManager::Instance().settingData->IsDebug());
#else
    if (auto* d = DebugPlanel.get()) d->setActive(false);
#endif
}

void KVTrainPanel::chooseKnightToTrainBtnTapped() {
    // The earlier choice is dropped before the picker opens, so leaving the picker without a pick
    // leaves the tab empty.
    initTrainPanel();
    auto* picker = ZNHeroesSelect::find(engine());
    if (!picker) return;
    picker->openFor(ZNHeroesSelect::Purpose::Train);
    picker->heroesInit();
}

void KVTrainPanel::chooseKnightToTrain(int heroHashcode) {
    auto& dm = ZNDataManager::Instance();
    auto hero = dm.GetHeroOwnedByHashcode(heroHashcode);
    // An unknown knight, or one the view does not show, ends the call before a field of this panel
    // changes.
    if (!hero || !view.get() || !view->show(heroHashcode)) return;
    readHeroData(heroHashcode, true);
    traiKnightHashcode = heroHashcode;
    // Despite its name itemLevel holds the star count. It is the argument for getMaxLvByRarity,
    // while the knight's real level goes to trainKnightLevel.
    trainKnightStarNum = itemLevel = growth::starOf(heroHashcode);
    trainKnightLevel = growth::levelOf(heroHashcode);
    itemExp = Number(hero->n_exp());
    if (auto* page = pageController.get()) page->ItemsInit();
    initTrainPriceAndExp();
    refreshProgressBar(dm.getCurrentLvExp(itemExp), dm.getNextLvExp(itemExp));
    // Must follow refreshProgressBar, which writes the ordinary figures: at the cap they are
    // replaced by a full bar and the maximum text.
    if (checkIfKnightUpToMaxLv(itemExp)) {
        setBar(expForeImg.get(), 1);
        if (auto* t = expText.get()) t->text = T("MAXLevel");
    }
}

void KVTrainPanel::addKnightToTrain(int hashcode) {
    // The result is not needed: when the page refuses a knight its list stays as it was, and the
    // refresh below shows the same numbers again.
    if (auto* page = pageController.get()) page->addTrainKnight(hashcode);
    refreshTrainNumAndExp();
}

// Works out price and experience afresh from the whole list instead of adding to the old figures,
// so it can be called after any change of the list. Four listed knights and a knight of level 20
// give 4 × 20 × 60 = 4800.
void KVTrainPanel::refreshTrainNumAndExp() {
    auto* page = pageController.get();
    const int n = page ? page->getAllTraiNum() : 0;
    const int level = ZNDataManager::Instance().getLevelByExp(itemExp);
    trainPrice = priceOf(n, level);
    greyStart(false);
    if (auto* t = trainPriceText.get()) t->text = Number(std::to_string(trainPrice)).ToString();
    // An empty list makes the product 0. The price is then written as a grey 0 over the text set
    // above, and the button is greyed again.
    if (trainPrice < 1) {
        trainPrice = 0;
        if (auto* t = trainPriceText.get()) t->text = std::string(growth::kGrey).append("0").append(growth::kEnd);
        greyStart(true);
    }
    const Number total = page ? page->getAllTraiExp() : Number();
    if (auto* t = trainExpText.get())
        t->text = total > 0 ? T("EXPToGet") + "<color=#DC9B3FFF>" + total.ToString() + growth::kEnd : std::string();
}

// The refresh comes first because it writes the price, its text and the grey state too; the lines
// after it then put the price back to nothing. Only the experience text keeps what the refresh
// found.
void KVTrainPanel::initTrainPriceAndExp() {
    refreshTrainNumAndExp();
    trainPrice = 0;
    if (auto* t = trainPriceText.get()) t->text = std::string(growth::kGrey).append("0").append(growth::kEnd);
    greyStart(true);
}

void KVTrainPanel::refreshProgressBar(const Number& exp, const Number& nextLvExp) {
    if (auto* t = expText.get()) t->text = exp.ToString() + "/" + nextLvExp.ToString();
    setBar(expForeImg.get(), Number::ModTwoNumber(exp, nextLvExp));
}

// The text jumps to the new figures at once while the bar needs EVERY_LEVEL_UP_TIME to reach them.
// refreshProgressBar is the form without a move.
void KVTrainPanel::moveProgressBar(const Number& exp, const Number& nextLvExp) {
    if (auto* t = expText.get()) t->text = exp.ToString() + "/" + nextLvExp.ToString();
    moveBar(expForeImg.get(), Number::ModTwoNumber(exp, nextLvExp), EVERY_LEVEL_UP_TIME);
}

// The level comes from the experience passed in, the cap from itemLevel, so the answer holds only
// for the knight chosen last.
bool KVTrainPanel::checkIfKnightUpToMaxLv(const Number& exp) const {
    return ZNDataManager::Instance().getLevelByExp(exp) >= ZNDataManager::getMaxLvByRarity(itemLevel);
}

bool KVTrainPanel::checkConsumedKnightsInBattle() const {
    auto* page = pageController.get();
    return page && page->checkConsumedKnightsInBattle();
}

void KVTrainPanel::startTrainBtnTapped() {
    if (busy_) return;
    auto& player = *ZNDataManager::Instance().playerData;
    // Counts taps while PugilistLv is 1 and stops at 40: from 39 the sum 40 still passes, from 40
    // the sum 41 does not.
    if (player.PugilistLv() == 1 && player.Pugilist2_3() + 1 <= 40) player.set_Pugilist2_3(player.Pugilist2_3() + 1);
    auto* page = pageController.get();
    if (!page || page->getAllTraiNum() == 0) return growth::message("SelectHelpTrainKnight");
    if (ZNDataManager::Instance().GetCoin() < Number(std::to_string(trainPrice))) return growth::message("CoinsNotEnough");
    if (traiKnightHashcode == 0) return growth::message("SelectTrainKnight");
    if (checkIfKnightUpToMaxLv(itemExp)) return growth::message("MAXLevel");
    // The questions are answered later, when the panel may be gone. The callbacks therefore hold a
    // Ref and test it instead of keeping this.
    platform::Ref<KVTrainPanel> self(*this);
    // Worn items that would not fit the bag are lost with their knight: ask first.
    auto afterTeam = [self] {
        auto* p = self.get();
        if (!p || !p->pageController.get()) return;
        // Reads the list when this step runs, not when the button was tapped.
        if (!growth::anyEquipsOverflow(p->pageController->knightHashcodeArr)) return p->startTrain();
        growth::ask("Inventor_Full_Fire", [self] {
            if (auto* q = self.get()) q->startTrain();
        });
    };
    // The two questions come one after the other: knights in battle first, then, inside afterTeam,
    // the items that do not fit. With no knight in battle the second step runs directly.
    if (checkConsumedKnightsInBattle()) return growth::ask("KnightsInBattle", afterTeam);
    afterTeam();
}

void KVTrainPanel::startTrain() {
    auto& dm = ZNDataManager::Instance();
    auto* page = pageController.get();
    // Tested again because a question may have stood open since the tap, and the choice or the
    // list may have changed meanwhile.
    if (busy_ || !page || traiKnightHashcode == 0 || page->getAllTraiNum() == 0) return;
    setBlocked(true);
    // The stats before the change must be read here, ahead of addKnightExp; finishAlert later sets
    // them against those read afterwards.
    readHeroData(traiKnightHashcode, true);
    dm.SubCoin(Number(std::to_string(trainPrice)));
    // The experience and both levels are taken before the records change. consumeAllKnights
    // empties the list, after which getAllTraiExp would have nothing to add up.
    const Number added = page->getAllTraiExp();
    const int lastLv = dm.getLevelByExp(itemExp);
    const int newLv = dm.getLevelByExp(itemExp + added);
    dm.addKnightExp(traiKnightHashcode, added);
    // Reads the stored total back instead of adding, so the bar follows the record itself.
    if (auto hero = dm.GetHeroOwnedByHashcode(traiKnightHashcode)) itemExp = Number(hero->n_exp());
    engine().services().analytics->event("TrainKnights", std::to_string(page->getAllTraiNum()));
    page->consumeAllKnights();
    dm.addTrainKnightNum();
    startCoroutine(IETrainExp(added, lastLv, newLv));
}

// Takes its values as copies, since the sequence runs on after the caller has returned. From level
// 5 to 7 it plays two rounds of 0.15 + 0.15 seconds, then 0.5 for the last move and 0.3 of rest,
// 1.4 seconds in all; without a new level it takes 0.8.
platform::Sequence KVTrainPanel::IETrainExp(Number added, int lastLv, int newLv) {
    auto& dm = ZNDataManager::Instance();
    const int maxLv = ZNDataManager::getMaxLvByRarity(itemLevel);
    if (lastLv < newLv) {
        // The level worked out from the sum can lie above the star's cap. The smaller value bounds
        // the rounds below and is also what finishAlert receives.
        newLv = std::min(newLv, maxLv);
        // Hidden while the bar runs through the levels, because its figures would not match the
        // bar; shown again after the last move.
        if (auto* t = expText.get()) t->gameObject().setActive(false);
        for (int i = lastLv; i < newLv; ++i) {
            moveBar(expForeImg.get(), 1, kLevelStep);
            co_await platform::waitSeconds(kLevelStep);
            moveBar(expForeImg.get(), 0, kLevelStep);
            co_await platform::waitSeconds(kLevelStep);
            if (auto* t = view.get() ? view->levelText.get() : nullptr)
                t->text = T("LV.") + std::to_string(i + 1) + "/" + std::to_string(maxLv);
        }
        // itemExp is already the new total, so this move goes from the emptied bar to the share
        // reached in the final level.
        moveProgressBar(dm.getCurrentLvExp(itemExp), dm.getNextLvExp(itemExp));
        co_await platform::waitSeconds(EVERY_LEVEL_UP_TIME);
        if (auto* t = expText.get()) t->gameObject().setActive(true);
        co_await platform::waitSeconds(0.3f);
    } else {
        moveProgressBar(dm.getCurrentLvExp(itemExp), dm.getNextLvExp(itemExp));
        co_await platform::waitSeconds(EVERY_LEVEL_UP_TIME + 0.3f);
    }
    // The block is lifted before the alert is made, so the tab is usable again once the alert is
    // closed.
    setBlocked(false);
    finishAlert(added, lastLv, newLv);
}

// Ends in one of three alerts: the gained experience when the level stayed, the maximum text at
// the cap, or the table of stats before and after. The hook in train3 goes with the first and the
// last only, and fires on a confirm.
void KVTrainPanel::finishAlert(const Number& added, int lastLv, int newLv) {
    auto& kn = KVKnightsUpPanel::hooks(engine());
    auto train3 = [&kn](YWPopoutController&, Action a) {
        if (a == Action::OnConfirm) kn.showDiaTrain3();
    };
    if (lastLv >= newLv) {
        YWPopoutController::CreatePopoutAlert("", T("EXP") + "+" + added.ToString(), growth::kAlertOrder, true,
                                              Alert::ConfrimMessage, train3, "");
        return;
    }
    if (newLv >= ZNDataManager::getMaxLvByRarity(itemLevel)) {
        YWPopoutController::CreatePopoutAlert("", T("MAXLevel"), growth::kAlertOrder, true, Alert::ConfrimMessage, {},
                                              "");
        setBar(expForeImg.get(), 1);
        if (auto* t = expText.get()) t->text = T("MAXLevel");
        return;
    }
    // The record was raised in startTrain, so reading it now gives the stats after the change.
    readHeroData(traiKnightHashcode, false);
    auto* a = originTrainHero.get();
    auto* b = afterTrainHero.get();
    if (!a || !b) return;
    auto line = [](const Number& after, const Number& before) {
        return after > before ? std::string(growth::kGreen) + after.ToString() + growth::kEnd : after.ToString();
    };
    // Both columns are plain lines joined by breaks. They must list the same stats in the same
    // order, or the rows no longer face each other.
    const std::string before = a->HP.ToString() + "\n" + a->MP.ToString() + "\n" + a->STR.ToString() + "\n" +
                               a->MGDamage.ToString() + "\n" + originPower.ToString();
    const std::string after = line(b->HP, a->HP) + "\n" + line(b->MP, a->MP) + "\n" + line(b->STR, a->STR) + "\n" +
                              line(b->MGDamage, a->MGDamage) + "\n" + growth::kGreen + afterTrainPower.ToString() +
                              growth::kEnd;
    YWPopoutController::CreateTrainLvUpPopoutAlert("", before, after, growth::kAlertOrder, true, Alert::ConfrimMessage,
                                                   train3, "Windows/PopoutTrainConfirmCon");
}

// Fills the block and the power for before or after, depending on isOrigin. With no such knight or
// no block both keep their former values.
void KVTrainPanel::readHeroData(int heroHashcode, bool isOrigin) {
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(heroHashcode);
    auto* block = isOrigin ? originTrainHero.get() : afterTrainHero.get();
    if (!hero || !block) return;
    growth::readHeroData(*block, heroHashcode, 0, growth::starOf(heroHashcode), hero->wakeNum());
    (isOrigin ? originPower : afterTrainPower) = ZNDataManager::Instance().getFightForceByHashcode(heroHashcode);
}

void KVTrainPanel::createMaxLvInfoPopout() {
    std::string text;
    // These caps are text for the player only. The checks take theirs from getMaxLvByRarity, so a
    // change of the caps must be made in both places. For i = 3 the line names star 3 and 40.
    const char* caps[] = {" 20", " 30", " 40", " 50", " 60"};
    for (int i = 1; i <= 5; ++i) {
        std::string line = T("KNIGHT_MAXLV_HINT");
        line = Utility::ReplaceAll(line, "{0}", std::to_string(i));
        line = Utility::ReplaceAll(line, "{1}", std::string("<color=#e59223>") + caps[i - 1] + growth::kEnd);
        text += line + "\n";
    }
    text += "\n" + std::string(growth::kGrey) + T("HigherStarHINT") + growth::kEnd;
    YWPopoutController::CreateForgeUnlockPopoutAlert(T(""), text, growth::kInfoOrder, true, Alert::ConfrimOrCancel, {},
                                                     "Windows/PopoutForgeUnlockConfirmCon");
}

#if VANTORELS_DEV_TOOLS
// Follows startTrain from the block to the sequence, but takes no coins and uses up no knights.
void KVTrainPanel::DEBUG_AddExp(int num) {
    if (traiKnightHashcode == 0) return growth::message("SelectTrainKnight");
    if (busy_) return;
    auto& dm = ZNDataManager::Instance();
    setBlocked(true);
    const int lastLv = dm.getLevelByExp(itemExp);
    const int newLv = dm.getLevelByExp(itemExp + Number(num));
    dm.addKnightExp(traiKnightHashcode, Number(num));
    if (auto hero = dm.GetHeroOwnedByHashcode(traiKnightHashcode)) itemExp = Number(hero->n_exp());
    startCoroutine(IETrainExp(Number(num), lastLv, newLv));
}
#endif

void KVTrainPanel::closeBtnTapped() {
    if (auto* v = view.get())
        if (auto* e = v->emptyKnightPanel.get()) e->setActive(false);
    // The fires go out with the tab; initTrainPanel lights them again.
    for (auto* o : {fire1.get(), fire2.get()})
        if (o) o->setActive(false);
    ZNGameManager::Instance().isSelectKnight = false;
    gameObject().setActive(false);
}
