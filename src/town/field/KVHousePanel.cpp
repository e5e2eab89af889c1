/*
 * Runs the entry panel of the three side modes from one table. HOUSETAG picks a row, and the row's
 * member pointers reach that mode's own entry counter, day stamp and intro flag in the settings,
 * so the methods need almost no branches by mode. initHouse fills the requirement, the drops and
 * the entries left, then plays the first-visit dialogue. A tap on enter goes through the daily
 * limit to startRun, which does its checks, counts the entry, resets the run state and loads the
 * battle scene.
 */
#include "town/field/KVHousePanel.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/text.h"
#include "knights/roster/KVSingleDrop.h"
#include "rules/ZNDataManager.h"
#include "shell/game/HXKingdomGate.h"
#include "shell/tutorial/KVTutsController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
using GT = ZNConstants::GameType;
using S = GDESettingData;
// Rows are found by tag, so their order is free. The third value is a team power for the hut and
// the mountain but a kingdom level for the circus; that 102 is held apart from
// KVFieldPanel::kCircusLevel, so a change to one needs the other.
const KVHousePanel::Mode kModes[] = {
    {"HUT", GT::Hut, 50000, &S::EnterTimeHUT, &S::set_EnterTimeHUT, &S::lastRefreshTimeHUT,
     &S::set_lastRefreshTimeHUT, &S::tut_introHUT, &S::set_tut_introHUT, &KVTutsController::showDiaHut},
    {"MOUNTAIN", GT::Mountain, 2000000, &S::EnterTimeMOUNTAIN, &S::set_EnterTimeMOUNTAIN, &S::lastRefreshTimeMOUNTAIN,
     &S::set_lastRefreshTimeMOUNTAIN, &S::tut_introMOUNTAIN, &S::set_tut_introMOUNTAIN,
     &KVTutsController::showDiaMountain},
    {"CIRCUS", GT::Circus, 102, &S::EnterTimeCIRCUS, &S::set_EnterTimeCIRCUS, &S::lastRefreshTimeCIRCUS,
     &S::set_lastRefreshTimeCIRCUS, &S::tut_introCIRCUS, &S::set_tut_introCIRCUS, &KVTutsController::showDiaCircus},
};
S& settings() { return *ZNDataManager::Instance().settingData; }
void message(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), 901); }
} // namespace

// The match is exact and case-sensitive. The result points into the static table, so callers may
// keep it; an unknown tag gives null.
const KVHousePanel::Mode* KVHousePanel::modeOf(const std::string& tag) {
    for (const Mode& m : kModes)
        if (tag == m.tag) return &m;
    return nullptr;
}

const KVHousePanel::Mode* KVHousePanel::mode() const {
    const Mode* m = modeOf(HOUSETAG);
    if (!m) platform::logWarning("side mode: unknown tag \"", HOUSETAG, "\"");
    return m;
}

// Returns the counter as stored, without looking at the day, so checkLastRefreshTime has to run
// before the number is shown. An unknown tag reads as 0 and is then refused in startRun.
int KVHousePanel::enteredToday() const {
    const Mode* m = mode();
    return m ? (settings().*m->enterTime)() : 0;
}

void KVHousePanel::initHouse() {
    initEnterCondition();
    initDrops();
    initChallengeTimes();
    checkDia();
}

void KVHousePanel::initEnterCondition() {
    const Mode* m = mode();
    if (!m) return;
    // The circus compares kingdom levels, so it uses other label terms and prints plain integers
    // instead of Number's own format.
    if (m->gameType == GT::Circus) {
        const int k = HXKingdomGate::kingdomLevel();
        reqPower = Number(m->reqValue);
        currPower = Number(k);
        if (auto* t = reqPowerText.get()) t->text = ZNGameManager::T("reqLevel") + std::to_string(m->reqValue);
        if (auto* t = currPowerText.get()) t->text = ZNGameManager::T("CurrLevelText") + std::to_string(k);
        return;
    }
    reqPower = Number(m->reqValue);
    currPower = GetHeroTeamPower();
    if (auto* t = reqPowerText.get()) t->text = ZNGameManager::T("reqPower") + reqPower.ToString();
    if (auto* t = currPowerText.get()) t->text = ZNGameManager::T("CurrPowerText") + currPower.ToString();
}

void KVHousePanel::initDrops() {
    // Stops at the shorter list: five cards with three ids fill the first three and leave the
    // others as they are.
    for (size_t i = 0; i < drops.size() && i < dropsId.size(); ++i)
        if (auto* card = drops[i].get()) {
            // InitDropMaterial is not passed the id, so the card must hold it before the call.
            card->itemId = dropsId[i];
            card->InitDropMaterial(false, false);
        }
}

void KVHousePanel::initChallengeTimes() {
    // The day change comes first, or the label would count yesterday's entries: with 2 used
    // yesterday it must read 3/3, not 1/3.
    checkLastRefreshTime();
    if (auto* t = enterTimeText.get())
        t->text = std::to_string(enterSumTime - enteredToday()) + "/" + std::to_string(enterSumTime);
}

// Zeroes the counter when the stored day differs from today. The days are compared as text, which
// follows the calendar only while dayText keeps a fixed width with the larger units first. A stamp
// of another length, such as an empty one, counts as old and is replaced.
void KVHousePanel::checkLastRefreshTime() {
    const Mode* m = mode();
    if (!m) return;
    auto& s = settings();
    const std::string today = ZNDataManager::getMyCurrTime().dayText();
    const std::string& stamp = (s.*m->stamp)();
    if (stamp == today) return;
    // A stamp ahead of the clock (set back) restores no entries until the day comes.
    if (stamp.size() == today.size() && stamp > today) {
        platform::logWarning("side mode ", m->tag, ": the entry day ", stamp, " is ahead of the clock (", today,
                             "); no entries restored");
        return;
    }
    (s.*m->setStamp)(today);
    (s.*m->setEnterTime)(0);
}

void KVHousePanel::checkDia() {
    const Mode* m = mode();
    if (!m) return;
    auto& s = settings();
    // Any value but 0 means the dialogue has had its turn. The flag is set before the dialogue
    // starts, so reopening the panel does not repeat it.
    if ((s.*m->introFlag)() != 0) return;
    (s.*m->setIntroFlag)(1);
    KVTutsController* tuts = tutsController.get();
    // A controller wired to the panel is preferred; the scene is searched only when there is none.
    if (!tuts) tuts = engine().findObjectOfType<KVTutsController>(true);
    if (tuts) (tuts->*m->dialogue)();
    else platform::logWarning("side mode ", m->tag, ": no tutorial controller for the first-visit dialogue");
}

Number KVHousePanel::GetHeroTeamPower() { return ZNDataManager::Instance().GetHeroTeamFightForce(); }

void KVHousePanel::enterBtnTapped() {
    // With the default limit of 3, counts 0, 1 and 2 start a run and 3 shows the message.
    if (enteredToday() < enterSumTime) enterGame();
    else message("ChallengeFinish");
}

void KVHousePanel::startRun(const std::string& tag) {
    const Mode* m = modeOf(tag);
    if (!m) return platform::logWarning("side mode: unknown tag \"", tag, "\"");
    auto& gm = ZNGameManager::Instance();
    auto& dm = ZNDataManager::Instance();
    gm.gameType = m->gameType;
    if (m->gameType == GT::Mountain && dm.checkPotionUpToMaxNum(true)) return message("Mountain_Condition");
    // Both refusals return before the counter is raised, so a full potion store or an empty team
    // costs no entry.
    if (dm.checkIFHeroTeamEmpty()) return message("Select1Knight");
    auto& s = settings();
    (s.*m->setEnterTime)((s.*m->enterTime)() + 1);
    // From here the state left by the previous run is replaced before the scene loads: the coins
    // held now become the starting amount, and the drop list gets one zero per material type.
    gm.gameStartGoldNum = dm.GetCoin();
    gm.isGameFinished = false;
    gm.dropMaterials.assign(ZNConstants::materialTypeNum, 0);
    gm.freeCoinGetTimes = 0;
    gm.startLevel = 1;
    gm.currentLevel = 1;
    YWLoadingSceneController::loadingScenePreAnimationName() = "";
    YWLoadingSceneController::LoadScene("GameScene");
}

void KVHousePanel::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
