/*
 * Runs the hire screen around its candidate seats: opening it, redrawing the seats, counting down
 * to the next free redraw and leading to other screens. The moment of the last free redraw is kept
 * in the settings, and showEmployers turns it into either a free button or the remaining seconds
 * that Update then counts down. Advert rewards come back through callbacks registered in Awake.
 * Other screens are reached through hooks held by the engine, which the half-hour tavern also uses
 * when it closes.
 */
#include "knights/hire/KVHirePanel.h"

#include "battle/adverts/KVAdsController.h"
#include "foundations/DateTime.h"
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVSingleHireItem.h"
#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <cstdio>

namespace {
using Reward = ZNConstants::AdsRewardType;
void setActive(const platform::Ref<platform::Object>& o, bool on) {
    if (auto* p = o.get()) p->setActive(on);
}
}  // namespace

KVHirePanel::Hooks& KVHirePanel::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

void KVHirePanel::Awake() {
    platform::Ref<KVHirePanel> self(this);
    auto& ads = KVAdsController::Instance();
    // Owned for as long as this panel lives: a reward arriving after it is gone is refused.
    ads.setRewardOwner(Reward::KnightsRefresh, *this, [self] {
        if (auto* p = self.get()) p->refreshKnights();
    });
    ads.setRewardOwner(Reward::AdsHire, *this, [self] {
        if (auto* p = self.get()) p->AdsRare3StarKnight();
    });
}

bool KVHirePanel::open(platform::Engine& engine) {
    auto* panel = engine.findObjectOfType<KVHirePanel>(true);
    if (!panel) return false;
    panel->openHirePanel();
    return true;
}

void KVHirePanel::openHirePanel() {
    // The scene is searched only while no controller is set. Both cards then get the same one,
    // before the panel is shown and filled.
    if (!playerInfoController.get())
        if (auto* bar = engine().findObjectOfType<YWPlayerInfoController>()) playerInfoController = bar;
    for (auto* card : {heroInfo.get(), rareHeroInfo.get()})
        if (card) card->playerInfoController = playerInfoController;
    gameObject().setActive(true);
    UIEffectManager::Instance().showAnimFromTop(gameObject());
    initHirePanel();
}

void KVHirePanel::initHirePanel() {
    auto& dm = ZNDataManager::Instance();
    auto& settings = *dm.settingData;
    // While tut_hire is 0 each opening draws new seats; RefreshEmployersOnce asks for a single
    // draw and is cleared here. Coins are raised to 1000 but never lowered: 300 becomes 1000, 1500
    // stays. The moment is stored before showEmployers reads it, so the wait starts in full.
    if (settings.tut_hire() == 0 || settings.RefreshEmployersOnce() == 1) {
        if (dm.GetCoin() < 1000) dm.SetCoin(Number(1000));
        refreshEmployers();
        settings.set_employersRefreshTime(ZNDataManager::getMyCurrTime().momentText());
        settings.set_RefreshEmployersOnce(0);
    }
    if (auto* dot = redDotController.get()) dot->hideRedDot();
    ZNGameManager::Instance().isHireKnignt = true;
    setActive(employerDetailPanel, false);
    if (auto* hint = clickKnightHintText.get()) hint->text = ZNGameManager::T("clickKnightHintText");
    showEmployers();
    updateEmployersState();
    if (auto* t = mainCastleText.get()) t->text = ZNGameManager::T("KnightsLvHintText2");
    RefreshAdsState();
    // A watched advert whose draw had to wait is honoured here, one for each opening. With two
    // waiting, one draw starts and one stays counted. While another rare draw runs, the count is
    // left alone.
    if (pendingAdsHires_ > 0 && !rareDrawing_) {
        --pendingAdsHires_;
        startRareHire(RareHire::Advert);
    }
}

void KVHirePanel::showEmployers() {
    const std::string stored = ZNDataManager::Instance().settingData->employersRefreshTime();
    const DateTime now = ZNDataManager::getMyCurrTime();
    // With no stored moment the seats count as just drawn, so the full wait applies. Text that
    // cannot be parsed offers the free redraw instead, so a bad setting cannot block it.
    const auto last = stored.empty() ? std::optional<DateTime>(now) : DateTime::parseMoment(stored);
    if (!last) return refreshBtnState(true);
    const double elapsed = (now - *last).totalSeconds();
    if (elapsed >= knightRefreshDuration) return refreshBtnState(true);
    refreshBtnState(false);
    // Elapsed time is cut to whole seconds: after 245.8 s the countdown starts at 600 - 245 = 355.
    remainT = float(knightRefreshDuration - int(elapsed));
}

void KVHirePanel::refreshBtnState(bool freeOffered) {
    setActive(freeRefreshBtn, freeOffered);
    setActive(adsRefreshBtn, !freeOffered);
    setActive(nextRefreshTime, !freeOffered);
    // Zero stops the countdown in Update. When the free redraw is withdrawn, remainT is left for
    // the caller to set.
    if (freeOffered) remainT = 0;
}

void KVHirePanel::updateEmployersState() {
    // Moves the selection marker far off to the side, since no seat is selected after an update.
    if (auto* effect = selectEffect.get()) effect->transform.anchoredPosition.x = -9999;
    for (size_t i = 0; i < hireItems.size(); ++i)
        if (auto* seat = hireItems[i].get()) {
            seat->employerIndex = int(i);
            seat->updateEmployer();
        }
}

void KVHirePanel::showHeroDetail() {
    auto* detail = employerDetailPanel.get();
    auto* card = heroInfo.get();
    if (!detail || !card) return;
    // The fade plays only when the card was hidden; picking another seat while it is open just
    // refills it.
    if (!detail->activeSelf()) {
        detail->setActive(true);
        UIEffectManager::Instance().showAnimFadeIn(*detail);
    }
    card->initHeroInfoPanel(0, "0", "0", "0", "0");
}

// The advert's reward ends here. Unlike the free button, it neither stores a new moment nor
// restarts the countdown.
void KVHirePanel::refreshKnights() { refreshEmployers(); }

void KVHirePanel::freeRefreshKnightsBtnTapped() {
    // The stored moment lets a later opening resume the wait, while remainT drives the countdown
    // on the screen now.
    ZNDataManager::Instance().settingData->set_employersRefreshTime(ZNDataManager::getMyCurrTime().momentText());
    refreshEmployers();
    refreshBtnState(false);
    remainT = float(knightRefreshDuration);
}

void KVHirePanel::refreshByGemBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (dm.GetGem() >= kGemRefreshPrice) {
        dm.ChangeGem(-kGemRefreshPrice);
        refreshEmployers();
        return;
    }
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T("DiamondNotEnough"), 901);
    ZNGameManager::Instance().goToStore(playerInfoController.get(), true, false);
}

void KVHirePanel::adsRefreshBtnTapped() { KVAdsController::Instance().watchAdsForKnightsRefresh(); }

// Hires seat by seat through the candidate card, as if each were picked and confirmed by hand. The
// seat's index and knight must be set first, because hireBtnTapped takes no arguments. Seats with
// itemId 0 are skipped, and the outcome of one hire does not stop the loop.
void KVHirePanel::autoHireBtnTapped() {
    auto* card = heroInfo.get();
    if (!card) return;
    auto& gm = ZNGameManager::Instance();
    for (auto& ref : hireItems) {
        auto* seat = ref.get();
        if (!seat || seat->itemId == 0) continue;
        gm.currentEmployerIndex = seat->hireBtnIndex;
        card->currentSelectHeroId = seat->itemId;
        card->currentSelectHeroExp = seat->itemExp;
        card->currentSelectHeroLv = seat->itemLevel;
        card->initHeroInfoPanel(0, "0", "0", "0", "0");
        card->hireBtnTapped();
    }
}

std::string KVHirePanel::clockText(float seconds) {
    // Fractions are dropped and negatives held to zero: 3725.9 gives 01:02:05, and -0.3 gives
    // 00:00:00.
    const int s = seconds > 0 ? int(seconds) : 0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

void KVHirePanel::Update() {
    const float dt = engine().time().deltaTime();
    if (remainT > 0) {
        remainT -= dt;
        if (auto* t = cdTimeText.get()) t->text = clockText(remainT);
        // The call sets remainT to 0, so this block stays idle until a new wait begins.
        if (remainT <= 0) refreshBtnState(true);
    }
    // remainTAdsHire starts at -1, so the advert state is refreshed on each frame until a positive
    // wait is set.
    if (remainTAdsHire <= 0) {
        RefreshAdsState();
    } else {
        remainTAdsHire -= dt;
        if (auto* t = adsHireCdTimeText.get()) t->text = clockText(remainTAdsHire);
    }
}

void KVHirePanel::closeBtnTapped() {
    auto& gm = ZNGameManager::Instance();
    gm.isHireKnignt = false;
    if (gm.isFromKnightManagerPanel) {
        hooks(engine()).knightManagePanel();
        // Cleared so that the next close re-lists the roster only if the panel was again entered
        // from there.
        gm.isFromKnightManagerPanel = false;
    }
    UIEffectManager::Instance().hideAnimToTop(gameObject());
    // This is the hook for the screen behind, not the panel's own showEmployers.
    hooks(engine()).showEmployers();
}

void KVHirePanel::knightInfoBtnTapped() { hooks(engine()).knightInfoPanel(); }

void KVHirePanel::showHeroesSelectPanel(int index) {
    // The filter is set before the picker opens, as the hook passes only the index.
    ZNGameManager::Instance().knightSelectType = ZNConstants::KnightSelectType::All;
    hooks(engine()).heroesSelectPanel(index);
}

void KVHirePanel::goToStoreBuyStar5Knight() {
    ZNGameManager::Instance().goToStoreWithoutPopoutWindow(playerInfoController.get(), false, false);
}

void KVHirePanel::KnightBtnTapped() {
    engine().services().analytics->event("ClickEvent", "Train");
    // The growth panel is called before this one starts to hide; closeBtnTapped also resets the
    // hire flags.
    hooks(engine()).knightTrainPanel();
    closeBtnTapped();
}

void KVHirePanel::LevelBtnTapped() {
    engine().services().analytics->event("ClickEvent", "EvilTower");
    hooks(engine()).levelSelectPanel();
    closeBtnTapped();
}

#ifdef VANTORELS_DEV_TOOLS
void KVHirePanel::Debug_FireAllKnight() { ZNDataManager::Instance().fireAllKnights(); }
#endif
