/*
 * Runs the star-up tab: choosing a knight fills the comparison, the skills of the next star and
 * the badge cost, and the start tap pays that cost. chooseKnightToTrain sets itemLevel, and
 * through setupBadgeByCurrStarNum the badge id and amount, which startTrainBtnTapped later relies
 * on. The star on display stays the old one after the tap, because the result view derives the new
 * one from it.
 */
#include "knights/growth/KVStarUpPanel.h"

#include "battle/turns/ZNSkillPanelController.h"
#include "battle/turns/ZNSkillRegistry.h"
#include "data/GDEHeroData.h"
#include "knights/growth/KVGrowthKnight.h"
#include "knights/roster/KVKnightManagePanel.h"
#include "knights/growth/KVPromoteResult.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNStatComponents.h"
#include "shell/game/ZNGameManager.h"

namespace {
void starUpPanelSetText(platform::Ref<platform::Text>& t, const std::string& s) {
    if (auto* p = t.get()) p->text = s;
}
void setActive(platform::Ref<platform::Object>& o, bool on) {
    if (auto* p = o.get()) p->setActive(on);
}
}  // namespace

// The default covers star 1 as well as values outside the table. Star 5 and above would also give
// 20, but the tap refuses those stars before the cost is used.
int KVStarUpPanel::badgesFor(int starNum) {
    switch (starNum) {
    case 2: return 80;
    case 3: return 150;
    case 4: return 300;
    default: return 20;
    }
}

// The second reference is a label here, so it is recoloured, while the first one is switched to
// greyscale.
void KVStarUpPanel::greyStart(bool grey) {
    if (auto* g = grayScaleBtn1.get()) g->greyscale = grey;
    if (auto* t = grayScaleBtn2.get())
        t->color = grey ? platform::Color::rgba8(201, 201, 201, 255) : platform::Color::rgba8(255, 213, 34, 255);
}

void KVStarUpPanel::initStarUpPanel() {
    clearChoice();
    for (auto* o : {&hintText, &fire1, &fire2}) setActive(*o, true);
    greyStart(true);
}

void KVStarUpPanel::chooseKnightToTrainBtnTapped() {
    initStarUpPanel();
    pickKnight(ZNHeroesSelect::Purpose::StarUp);
}

void KVStarUpPanel::chooseKnightToTrain(int heroHashcode) {
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(heroHashcode);
    // Leaves the previous choice untouched when the knight is not owned or there is no view to
    // show it in.
    if (!hero || !view.get()) return;
    skills.clear();
    // Both readings take the hashcode as an argument, so they can run before the tab's own fields
    // are set. They must come before the skill row and setupPropChange, which use the blocks.
    readHeroData(heroHashcode, true);
    readHeroData(heroHashcode, false);
    traiKnightHashcode = heroHashcode;
    itemLevel = growth::starOf(heroHashcode);
    view->show(heroHashcode);
    // From star 5 there is nothing to buy here: the knight is shown, but the upgrade panel is
    // hidden. The badge fields keep their earlier values, which does no harm because
    // startTrainBtnTapped stops at itemLevel 5 before reading them.
    if (itemLevel > 4) {
        setActive(knightStarUpPanel, false);
        setActive(hintText, true);
        greyStart(true);
        return;
    }
    const int career = ZNDataManager::normalizeCareerCode(ZNDataManager::getHeroCareerById(hero->id()));
    // Asks for the skills of the star to be reached, so a star 2 knight is shown the star 3
    // skills.
    skills = ZNSkillRegistry::careerSkills(career, itemLevel + 1);
    setActive(knightStarUpPanel, true);
    if (auto* row = skillPanelController.get()) row->initSkillPanel(skills, afterTrainHero.get(), hero->id());
    // The markers belong to the steps from star 2 to 3 and from star 4 to 5; on the other steps
    // both are hidden.
    setActive(newSkill2, itemLevel == 2);
    setActive(newSkill3, itemLevel == 4);
    setActive(hintText, false);
    setupBadgeByCurrStarNum(itemLevel);
    setupPropChange();
}

void KVStarUpPanel::setupBadgeByCurrStarNum(int starNum) {
    // The badge id follows the star: star 3 gives 10023 and a cost of 150.
    badgeId = 10020 + starNum;
    badgeReqNum = badgesFor(starNum);
    // The owned count is updated only if showBadge returns true. It decides just the colour of the
    // button, since the tap counts the bag again.
    if (growth::showBadge(badgeId, badgeReqNum, badgeImg.get(), badgeName.get(), badgeReqNumText.get(),
                          badgeOwnNumText.get()))
        badgeOwnNum = ZNDataManager::Instance().getMaterialNum(badgeId);
    greyStart(badgeOwnNum < badgeReqNum);
}

void KVStarUpPanel::setupPropChange() {
    auto* a = originTrainHero.get();
    auto* b = afterTrainHero.get();
    // The texts are written in before and after pairs, so with either block missing none of them
    // changes.
    if (!a || !b) return;
    starUpPanelSetText(hp1, a->HP.ToString());
    starUpPanelSetText(hp2, b->HP.ToString());
    starUpPanelSetText(mp1, a->MP.ToString());
    starUpPanelSetText(mp2, b->MP.ToString());
    starUpPanelSetText(atk1, a->STR.ToString());
    starUpPanelSetText(atk2, b->STR.ToString());
    starUpPanelSetText(mgDmg1, a->MGDamage.ToString());
    starUpPanelSetText(mgDmg2, b->MGDamage.ToString());
}

void KVStarUpPanel::readHeroData(int heroHashcode, bool isOrigin) {
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(heroHashcode);
    auto* block = isOrigin ? originTrainHero.get() : afterTrainHero.get();
    if (!hero || !block) return;
    const int star = growth::starOf(heroHashcode);
    growth::readHeroData(*block, heroHashcode, isOrigin ? 0 : 1, isOrigin ? star : star + 1, hero->wakeNum());
    // Only the earlier power is read here. The later one cannot be read until the star has really
    // gone up, so startTrainBtnTapped sets it.
    if (isOrigin) originPower = ZNDataManager::Instance().getFightForceByHashcode(heroHashcode);
}

void KVStarUpPanel::startTrainBtnTapped() {
    if (busy()) return;
    if (traiKnightHashcode == 0) return growth::message("SelectTrainKnight2");
    // Has to come before the badge test, because for such a knight the badge id and amount may
    // still belong to an earlier choice.
    if (itemLevel >= 5) return growth::message("C7Knight15");
    auto& dm = ZNDataManager::Instance();
    auto hero = dm.GetHeroOwnedByHashcode(traiKnightHashcode);
    // The bag as it is now, not as it was when the cost was shown.
    badgeOwnNum = dm.getMaterialNum(badgeId);
    if (!hero || badgeOwnNum < badgeReqNum) {
        greyStart(true);
        return growth::message("ResourcesNotEnough");
    }
    // The tab is blocked before anything is spent, so that a second tap meets the busy() test and
    // does not pay twice.
    setBlocked(true);
    engine().services().analytics->event("StarUp", std::to_string(itemLevel + hero->starNumUpgradeTimes()));
    dm.consumeMaterial(badgeId, badgeReqNum);
    hero->set_starNumUpgradeTimes(hero->starNumUpgradeTimes() + 1);
    // Must follow the new star count, or the result would show the old power on both sides.
    afterTrainPower = dm.getFightForceByHashcode(traiKnightHashcode);
    startCoroutine(IEShowResult());
}

void KVStarUpPanel::fillResult(KVPromoteResult& result) {
    // initStarUpPanel returns without drawing if this reference is not set first.
    result.currStarUpItem = platform::Ref<KVStarUpPanel>(*this);
    result.initStarUpPanel();
}

void KVStarUpPanel::createBadgeMaterialDropHint() { growth::materialDropHint(badgeId); }

void KVStarUpPanel::closeBtnTapped() {
    if (auto* v = view.get()) v->showEmpty();
    // Switched off after showEmpty, so the panel ends up hidden whatever that call did to it.
    if (auto* v = view.get())
        if (auto* e = v->emptyKnightPanel.get()) e->setActive(false);
    setActive(fire1, false);
    setActive(fire2, false);
    // Puts the selection back to all knights, so the purpose of the last pick does not carry over
    // to the next screen.
    auto& gm = ZNGameManager::Instance();
    gm.isSelectKnight = true;
    gm.knightSelectType = ZNConstants::KnightSelectType::All;
    gameObject().setActive(false);
    // The roster is reloaded only while it is on screen; it may still show the knight's old star.
    if (auto* roster = knightManagePanel.get(); roster && roster->gameObject().activeInHierarchy())
        roster->knightsInit(true);
}
