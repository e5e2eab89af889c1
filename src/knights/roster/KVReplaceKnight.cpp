/*
 * Swaps an owned knight for a new one of a random or chosen career. Opening passes the kingdom
 * gate, clears the choice and starts in random mode. The player then picks a knight through the
 * shared picker, which is stored here by hash code, and may switch mode, which also switches the
 * price. The start button checks the request and may ask for confirmation; replace then does the
 * exchange in one go through the knight card. A coroutine plays the animation afterwards and
 * changes no player data.
 */
#include "knights/roster/KVReplaceKnight.h"

#include "data/GDEHeroData.h"
#include "data/GDEPlayerData.h"
#include "foundations/RandomEx.h"
#include "knights/growth/KVGrowthKnight.h"
#include "knights/roster/KVHeroInfo.h"
#include "knights/roster/KnightPanelShow.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/HXKingdomGate.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
constexpr int kReplaceFlag = 5;
void replaceKnightSetText(platform::Ref<platform::Text>& t, const std::string& s) {
    if (auto* p = t.get()) p->text = s;
}
}  // namespace

// Careers 0 to 8 are open from the start. Careers 9 and 10 need their level above 2, while 11 and
// 12 need just 1. Any other number, including a negative one, counts as locked.
bool KVReplaceKnight::careerUnlocked(int career) {
    const auto& p = *ZNDataManager::Instance().playerData;
    switch (career) {
    case 9: return p.AssassinLv() > 2;
    case 10: return p.PugilistLv() > 2;
    case 11: return p.DancerLv() > 0;
    case 12: return p.TamerLv() > 0;
    default: return career >= 0 && career <= 8;
    }
}

std::vector<int> KVReplaceKnight::careerPool() {
    std::vector<int> pool;
    for (int c = 0; c <= 12; ++c)
        if (careerUnlocked(c)) pool.push_back(c);
    return pool;
}

// With r = 85,000, career 3 gives 385,000, career 9 gives 900,000 + 85,000 + 1,400,000 =
// 2,385,000, and career 11 gives 1,100,000 + 85,000 + 1,700,000 = 2,885,000.
int KVReplaceKnight::replaceIdOf(int career, int r) {
    const int offset = career >= 11 ? 1'700'000 : career >= 9 ? 1'400'000 : 0;
    return career * 100'000 + r + offset;
}

bool KVReplaceKnight::open(platform::Engine& engine) {
    auto* panel = engine.findObjectOfType<KVReplaceKnight>(true);
    // The gate is asked only when the scene has the panel, and the feature is marked as seen only
    // once the gate lets the player in.
    if (!panel || !HXKingdomGate::check(HXKingdomGate::Feature::Replacement)) return false;
    HXKingdomGate::markSeen(kReplaceFlag);
    showKnightPanel(panel->gameObject());
    panel->initKnightPanel();
    panel->ReplaceRandomBtnTapped();
    return true;
}

// Renewed on every showing, so that a career unlocked meanwhile enters the pool.
void KVReplaceKnight::OnEnable() {
    const size_t n = careerPool().size();
    // Both lists need one entry for each career in the pool, because replace draws from that pool
    // under this same name.
    RandomEx::RandomValueFormListDataList()[kPickName] =
        RandomEx::RandomValueFormListData(int(n), std::vector<int>(n, 5), std::vector<int>(n, 35));
}

void KVReplaceKnight::initKnightPanel() {
    // Hash code 0 stands for no knight chosen; startReplaceBtnTapped refuses to go on while it is
    // 0.
    traiKnightHashcode = 0;
    if (auto* v = view.get()) v->showEmpty();
}

void KVReplaceKnight::chooseKnightToReplaceBtnTapped() {
    initKnightPanel();
    auto* picker = ZNHeroesSelect::find(engine());
    if (!picker) return;
    picker->openFor(ZNHeroesSelect::Purpose::Replace);
    picker->heroesInit();
}

void KVReplaceKnight::chooseKnightToReplace(int heroHashcode) {
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(heroHashcode);
    // The choice is stored only after the view accepts the knight, so what is shown and what would
    // be replaced stay the same.
    if (!hero || !view.get() || !view->show(heroHashcode)) return;
    traiKnightHashcode = heroHashcode;
    trainKnightStarNum = itemLevel = growth::starOf(heroHashcode);
    trainKnightLevel = growth::levelOf(heroHashcode);
    itemExp = Number(hero->n_exp());
    // The new knight starts at star 5, so the stars above that are carried as star-ups: a star 7
    // knight brings 2, a star 5 knight 0.
    starUpNum = itemLevel - 5;
}

void KVReplaceKnight::ReplaceRandomBtnTapped() {
    isRandomKnight = true;
    replaceKnightSetText(hintText, ZNGameManager::T("C7Knight43"));
    if (auto* c = careerSelectPanel.get()) c->setActive(false);
    if (btns.size() >= 2) {
        // The button of the mode in use is switched off and the other one on.
        if (auto* b = btns[0].get()) b->interactable = false;
        if (auto* b = btns[1].get()) b->interactable = true;
    }
    replaceKnightSetText(priceText, std::to_string(kRandomPrice));
}

void KVReplaceKnight::ReplaceCareerBtnTapped() {
    isRandomKnight = false;
    replaceKnightSetText(hintText, ZNGameManager::T("C7Knight44"));
    if (auto* c = careerSelectPanel.get()) c->setActive(true);
    for (size_t i = 0; i < careerItems.size(); ++i)
        if (auto* cell = careerItems[i].get()) {
            cell->career = CareerType(int(i));
            cell->initCareer();
        }
    // No cell has index -1, so this unselects them all. It leaves careerType alone, which is why
    // the next line resets it; otherwise a career picked earlier would still count as chosen.
    selectCareer(-1);
    careerType = CareerType::NONE;
    if (btns.size() >= 2) {
        if (auto* b = btns[0].get()) b->interactable = true;
        if (auto* b = btns[1].get()) b->interactable = false;
    }
    replaceKnightSetText(priceText, std::to_string(kCareerPrice));
}

void KVReplaceKnight::selectCareer(CareerType career) { selectCareer(int(career)); }

void KVReplaceKnight::selectCareer(int type) {
    for (size_t i = 0; i < careerItems.size(); ++i) {
        auto* cell = careerItems[i].get();
        if (!cell) continue;
        if (int(i) == type) {
            careerType = CareerType(type);
            cell->initSelectState();
        } else {
            cell->initUnSelectState();
        }
    }
}

void KVReplaceKnight::startReplaceBtnTapped() {
    const int c = int(careerType);
    // Only a chosen career needs this check, as the random pool holds unlocked careers alone.
    if (!isRandomKnight && c >= 9 && c <= 12 && !careerUnlocked(c)) return growth::message("unlockCareer");
    if (ZNDataManager::Instance().GetGem() < price()) return growth::message("DiamondNotEnough");
    if (!isRandomKnight && careerType == CareerType::NONE) return growth::message("Replace7");
    if (traiKnightHashcode == 0) return growth::message("SelectTrainKnight");
    // When the fired knight's equipment might not fit, the player must confirm first. The callback
    // holds a reference and does nothing if the panel is gone by then.
    if (ZNDataManager::Instance().checkFireHeroEquipsUnequipedUpToMaxNum(traiKnightHashcode)) {
        platform::Ref<KVReplaceKnight> self(*this);
        return growth::ask("Inventor_Full_Fire", [self] {
            if (auto* p = self.get()) p->replace();
        });
    }
    replace();
}

void KVReplaceKnight::replace() {
    auto& dm = ZNDataManager::Instance();
    auto old = dm.GetHeroOwnedByHashcode(traiKnightHashcode);
    auto* card = rareHeroInfo.get();
    // Checked again because a confirmation can come much later than the tap, when the knight or
    // the gems may have gone.
    if (!old || !card || dm.GetGem() < price()) return;
    // Everything the new knight inherits is copied out here, before fireAll removes the old one.
    const int wake = old->wakeNum();
    const std::string hp = old->n_hpPotionAdd(), mp = old->n_mpPotionAdd(), str = old->n_strPotionAdd(),
                      mg = old->n_mgDamagePotionAdd();
    const Number exp(old->n_exp());
    // The draw counts for the pick's streaks in both modes.
    const int drawn = RandomEx::GetRandomValueFormList(careerPool(), kPickName);
    // In career mode the drawn value is thrown away and the player's choice is used.
    const int career = isRandomKnight ? drawn : int(careerType);
    const int r = engine().random().Range(80'000, 100'000);
    dm.ChangeGem(-price());
    growth::fireAll({traiKnightHashcode});
    card->currentSelectHeroId = replaceIdOf(career, r);
    card->currentSelectHeroExp = exp;
    card->currentSelectHeroLv = 5;
    card->currentSelectHeroStarUpNum = starUpNum;
    // The card is filled with the inherited wakes and gains before the grant, so the knight shown
    // matches the record that the next line writes.
    card->initHeroInfoPanel(wake, hp, mp, str, mg);
    card->getRareReplaceKnigts(wake, hp, mp, str, mg);
    // Clears the chosen hash code, so another tap on start asks for a knight instead of using the
    // fired one.
    initKnightPanel();
    startCoroutine(IENewKnight());
}

platform::Sequence KVReplaceKnight::IENewKnight() {
    if (auto* anim = getKnightAnim.get()) {
        // The scale is put back to full size before each showing.
        anim->transform.localScale = {1, 1};
        showKnightPanel(*anim);
    }
    if (auto* sound = YWSoundManager::Instance()) sound->PlayButtonSound(7);
    co_await platform::waitSeconds(1.1f);
    if (auto* anim = getKnightAnim.get()) anim->setActive(false);
    co_await platform::waitSeconds(0.3f);
    // The card appears 1.4 seconds after the sound, once the animation is hidden; the waits run
    // even if the animation part is missing.
    if (auto* card = rareHeroInfoPanel.get()) showKnightPanel(*card);
}

void KVReplaceKnight::closeBtnTapped() {
    if (auto* v = view.get())
        if (auto* e = v->emptyKnightPanel.get()) e->setActive(false);
    ZNGameManager::Instance().isSelectKnight = false;
    // The card keeps this number until someone resets it, so closing clears what the last
    // replacement left there.
    if (auto* card = rareHeroInfo.get()) card->currentSelectHeroStarUpNum = 0;
    gameObject().setActive(false);
}
