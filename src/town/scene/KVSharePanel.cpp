/*
 * Fills the kingdom card and carries out its level upgrade. The upgrade turns on one number, the
 * drift: the player's best level minus 20 for each stored kingdom level. It sets the progress bar,
 * greys or frees the upgrade button and fixes how many levels a tap adds or takes away. Opening
 * the card and finishing an upgrade both end in initSharePanel, which reads the player data
 * afresh, so data must change before that call.
 */
#include "town/scene/KVSharePanel.h"

#include "foundations/Utility.h"
#include "platform/anim/frame_cycler.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/tutorial/KVTutsController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kPopoutOrder = 901;

// Best levels not yet turned into kingdom levels, in 64 bits so that 20 times the level cannot
// overflow. Best level 65 with stored level 1 gives 45; best level 10 with stored level 2 gives
// -30.
long long drift() {
    auto& player = *ZNDataManager::Instance().playerData;
    return (long long)player.newBestLevel() - 20LL * player.kingdomLv();
}

// Capped at a full bar while an upgrade waits: a drift of 45 gives 1, a drift of 5 gives 0.25.
float progressScale() { return float(std::min(20LL, drift())) / 20.0f; }

void message(const std::string& text) { YWPopoutController::CreatePopoutMessage(text, kPopoutOrder); }
} // namespace

void KVSharePanel::showSharePanel() {
    gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(gameObject());
    initSharePanel();
    auto& settings = *ZNDataManager::Instance().settingData;
    auto& tuts = settings.newTuts;
    // The share tutorial uses slot 1, so a shorter list is left alone. The flag is set before the
    // tutorial switch is read, so opening the card with tutorials off uses it up too.
    if (tuts && tuts->size() > 1 && !(*tuts)[1]) {
        (*tuts)[1] = true;
        settings.Set_newTuts();
        // Feature tutorials follow the run's tutorial switch, as the others do.
        KVTutsController* t = tutsController ? tutsController.get() : KVTutsController::Instance();
        if (t && KVTutsHooks::of(engine()).firstRunStages) t->showTutShare();
    }
}

void KVSharePanel::closeBtnTapped() {
    if (ZNHomeScene* home = homeScene.get()) {
        home->refreshKindomName();
        home->refreshAllLockState();
    }
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
}

bool KVSharePanel::CheckUpgradeLv() {
    const long long d = drift();
    return d > -20 && d < 20;
}

void KVSharePanel::upgradeKindomLvBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    auto& player = *dm.playerData;
    const long long d = drift();
    if (d > -20 && d < 20) {
        message(ZNGameManager::T("C7ShareText14"));
        return;
    }
    // Division drops the fraction toward zero: a drift of 45 gives 2 levels and 20 gems, a drift
    // of -30 takes 1 level. The drift left over is d % 20, which is inside the not-due range, so
    // one tap settles it.
    const int a = int(d / 20);
    // Lowering takes what it can: never more gems than the player holds.
    const int gems = a > 0 ? kGemsPerLevel * a : -std::min(kGemsPerLevel * -a, std::max(0, dm.GetGem()));
    if (gems != 0) dm.ChangeGem(gems);
    const int k = player.kingdomLv();
    player.set_kingdomLv(k + a);
    if (upgradeRewardText) upgradeRewardText->text = std::to_string(gems);
    const std::string& language = platform::currentLanguage();
    if (headlineImg)
        headlineImg->sprite = headlineSps[language == "English" ? 2 : language == "Chinese (Traditional)" ? 1 : 0];
    if (upgradePanel) UIEffectManager::Instance().showAnimFadeIn(*upgradePanel);
    if (d >= 20) grantPotions(a, k + a + 1);
    initSharePanel();
}

// One draw of 1 to 3 potions per level gained, once the new level is 10 or more.
void KVSharePanel::grantPotions(int levels, int newShownLevel) {
    // The test looks at the level reached, not at each level passed. Going from shown level 8 to
    // 11 gains 3 levels, so it makes 3 draws and gives 3 to 9 potions.
    if (newShownLevel < 10) return;
    int potions = 0;
    for (int i = 0; i < levels; ++i) potions += engine().random().Range(1, 4);
    if (potions <= 0) return;
    auto& dm = ZNDataManager::Instance();
    message(dm.getPotionNameById(kPotionId) + "+" + std::to_string(potions));
    dm.addPotion(kPotionId, false, potions);
}

void KVSharePanel::SetUpgradeBtn() {
    const bool notDue = CheckUpgradeLv();
    if (auto* anim = upgradeBtnAnim.get()) {
        // The cycler starts from frame 0 when an upgrade is due and is switched off otherwise.
        // Below, the due case only clears the grey tint and leaves the picture to the cycler.
        if (!notDue) anim->setFrame(0);
        anim->setEnabled(!notDue);
    }
    if (auto* img = upgradeBtnImg.get()) {
        if (notDue) img->sprite = upgradeBtnGreySp;
        img->greyscale = notDue;
    }
}

void KVSharePanel::initSharePanel() {
    auto& dm = ZNDataManager::Instance();
    auto& player = *dm.playerData;
    auto& hooks = ZNHomeHooks::of(engine());
    // The stored level counts from 0 and the card shows it from 1; the titles and hints below take
    // the shown level.
    const int L = player.kingdomLv() + 1;
    if (shareHintText) shareHintText->text = ZNGameManager::T("ShareInfo_GP");
    SetUpgradeBtn();
    refershWeiBoWechatMoments();
    if (kingdomNameInfo1) kingdomNameInfo1->text = player.kingdomName();
    if (kingdomLvText) kingdomLvText->text = "LV." + std::to_string(L);
    if (kingdomTitleText) kingdomTitleText->text = ZNHomeScene::getKindomTitleByLv(L, true);
    if (portraitImg) portraitImg->sprite = portraitSps[player.sex() == 1 ? 0 : 1];
    if (nextTitleText)
        nextTitleText->text = ZNHomeScene::getKindomTitleByLv(std::max(L + 1, player.newBestLevel() / 20 + 1 - L), true);
    if (progressImg) progressImg->transform.localScale.x = progressScale();
    if (hintText) hintText->text = getHintTextByKindomLv(L);
    // The best level at which the next upgrade falls due. With stored level 3, L is 4 and the text
    // says 80, where the drift is 80 - 60 = 20.
    if (levelHintText)
        levelHintText->text = Utility::ReplaceAll(ZNGameManager::T("C7Knight42"), "{0}", std::to_string(20 * L));
    if (statsText) statsText->text = statistics();
    hooks.showHeroesToShare(*this);
    if (codeImg) codeImg->sprite = codeSps[platform::currentLanguage() == "Chinese (Simplified)" ? 1 : 0];
}

std::string KVSharePanel::statistics() const {
    auto& dm = ZNDataManager::Instance();
    auto& player = *dm.playerData;
    using G = ZNGameManager;
    return G::T("C7ShareText1") + std::to_string(player.unlockedChapter() + 1) + "\n" + G::T("RebornTimes") +
           std::to_string(player.dimension()) + "\n" + G::T("PlayerGameTime") + ":" +
           playMinutesText(player.onlineTime()) + G::T("MINUTE") + "\n" + G::T("PlayerBattleTimes") + ":" +
           std::to_string(dm.settingData->battleTimes()) + "\n" + G::T("PlayerMaxPassLevel") + ":" +
           std::to_string(dm.GetMaxPassLevel());
}

std::string KVSharePanel::playMinutesText(int seconds) {
    // Hundredths of a minute in whole numbers, so a half is a half and goes to even.
    const long long num = (long long)seconds * 100, den = 60;
    long long q = num / den, r = num % den;
    // Turns toward-zero division into floor division so the rounding also holds below zero: -50 s
    // gives -83 and -20, then -84 and 40, and rounds up to -83.
    if (r < 0) r += den, --q;
    if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
    char buf[32];
    // The format drops trailing zeros, so 90 s reads 1.5, while 100 s goes from 166 remainder 40
    // up to 167 and reads 1.67.
    std::snprintf(buf, sizeof buf, "%.7g", double(q) / 100.0);
    return buf;
}

void KVSharePanel::closeUpgradePanel() {
    if (upgradePanel) UIEffectManager::Instance().hideAnimFadeOut(*upgradePanel);
}

std::string KVSharePanel::getHintTextByKindomLv(int lv) {
    // The first match wins, so each line covers the levels above the one before it; past 101 there
    // is no hint and the text is empty. From 11 on, each range ends one short of a level in
    // KVSingleLock::kLockLevels.
    const char* term = lv <= 1    ? "C7ShareText2"
                       : lv == 2  ? "C7ShareText3"
                       : lv == 3  ? "C7ShareText4"
                       : lv == 4  ? "C7ShareText5"
                       : lv == 5  ? "C7ShareText_oldgod"
                       : lv == 6  ? "C7ShareText6"
                       : lv == 7  ? "C7ShareText7"
                       : lv == 8  ? "C7ShareText8"
                       : lv <= 11 ? "C7ShareText9"
                       : lv <= 16 ? "C7ShareText10"
                       : lv <= 21 ? "C7ShareText11"
                       : lv <= 31 ? "C7ShareText12"
                       : lv <= 101 ? "C7ShareText13"
                                   : nullptr;
    return term ? ZNGameManager::T(term) : std::string();
}
