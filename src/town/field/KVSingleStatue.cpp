/*
 * Draws one statue cell from its saved record and routes its taps by state. The big statue asks to
 * be raised, a locked small one offers its unlock, an unlocked one at level 0 opens the activation
 * view, and a higher one opens the upgrade view. initStatue copies the record into the cell's
 * fields, and both views read those copies, so it must run after each change to the record.
 * Spending here waits for a confirm popup, and the balance is checked when the answer comes.
 */
#include "town/field/KVSingleStatue.h"

#include "foundations/Utility.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVElfStorePanel.h"
#include "town/field/KVStatueDetail.h"
#include "town/field/KVStatueSelect.h"

using Alert = YWPopoutController::AlertType;
using Answer = YWPopoutController::ActionType;

namespace {
void singleStatueMessage(const char* term) {
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), KVSingleStatue::kPopoutOrder);
}
std::string fill(const std::string& format, const std::string& value) {
    return Utility::ReplaceAll(format, "{0}", value);
}
} // namespace

// Statue 6 costs 500 gems and statue 9 costs 2000. An index outside 0 to 9 gives 0 instead of
// reading past the table.
int KVSingleStatue::unlockPrice(int i) {
    static constexpr int kPrice[] = {0, 0, 0, 0, 0, 0, 500, 1000, 1500, 2000};
    return i >= 0 && i < 10 ? kPrice[i] : 0;
}

std::string KVSingleStatue::nameTerm(int i) { return i <= 0 ? "{0}" : "C7StatueName" + std::to_string(i); }

std::string KVSingleStatue::statueName(int i, bool special) {
    return fill(ZNGameManager::T(nameTerm(i)), ZNGameManager::T(special ? "C7StatueText1" : "C7StatueText2"));
}

platform::Color KVSingleStatue::tint() const {
    if (index == 0 || colors.empty()) return platform::Color::white();
    // Levels 0 to 9 take the first color and 10 to 19 the second, and the last one serves all
    // higher levels: with three colors, level 45 gives min(4, 2), the third.
    return colors[size_t(std::min(upLv / 10, int(colors.size()) - 1))];
}

void KVSingleStatue::initStatue() {
    auto& dm = ZNDataManager::Instance();
    auto record = dm.getStatueByIndex(index);
    unlockState = record->isUnlocked();
    specialStatue = record->specialType();
    upLv = record->upLv();
    // An index outside the list yields an empty sprite name, which covers a big statue at level 0,
    // where the index is -1.
    auto pick = [](const std::vector<std::string>& list, int i) {
        return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : std::string();
    };
    if (index == 0) {
        maxLv = kBigMaxLv;
        if (statueImg) statueImg->sprite = pick(statueSps, upLv - 1);
    } else {
        // The cap comes from the big statue's record, not from its cell: at big level 3 a small
        // statue stops at 30.
        maxLv = 10 * dm.getStatueByIndex(0)->upLv();
        if (statueImg) {
            statueImg->sprite = pick(statueSps, index - 1);
            statueImg->color = tint();
        }
    }
    if (lockImg) lockImg->setActive(!unlockState);
    if (frameImg) frameImg->sprite = pick(frameSps, 0);
    if (unlockState) {
        // At level 1 both figures agree, 10 for a normal statue and 20 for a special one. Each
        // further level adds 5, so a special one at level 4 gives 35. These numbers must stay in
        // step with the amounts the two views pass to addAllBuffPerc.
        basicPercent = specialStatue ? 20 : 10;
        addPercent = 5 * upLv + (specialStatue ? 15 : 5);
        if (frameImg) frameImg->sprite = pick(frameSps, specialStatue ? 2 : 1);
        if (nameText) nameText->text = statueName(index, specialStatue);
    }
    // Runs after the unlocked branch on purpose: an unlocked statue not yet activated has had its
    // full name set there, and this replaces it.
    if (upLv == 0 && nameText) nameText->text = ZNGameManager::T("C7StatueText3");
    if (levelText) levelText->text = upLv > 0 ? "Lv." + std::to_string(upLv) : std::string();
}

void KVSingleStatue::statueBtnTapped() {
    if (index == 0) return bigStatueBtnTapped();
    if (!unlockState) return unlockTapped();
    if (upLv > 0) {
        if (KVStatueDetail* d = detailPanel.get()) {
            // The view reads everything from statueItem, so the cell is handed over before
            // initStoreItemDetail.
            d->statueItem = *this;
            UIEffectManager::Instance().showAnimFadeIn(d->gameObject());
            d->initStoreItemDetail();
        }
    } else if (KVStatueSelect* s = statueSelectPanel.get()) {
        s->statueItem = *this;
        UIEffectManager::Instance().showAnimFadeIn(s->gameObject());
        s->initSelect();
    }
}

void KVSingleStatue::unlockTapped() {
    // The popup text and the later charge use this one value. The callback keeps a Ref to the cell
    // and resolves it on confirm, so an answer that comes when the cell is gone does nothing.
    const int price = unlockPrice(index);
    YWPopoutController::CreatePopoutAlert(
        "", fill(ZNGameManager::T("C7StatueText4"), std::to_string(price)), kPopoutOrder, true, Alert::ConfrimOrCancel,
        [self = platform::Ref<KVSingleStatue>(*this), price](YWPopoutController&, Answer a) {
            if (a == Answer::OnConfirm)
                if (auto* s = self.get()) s->unlock(price);
        },
        "con");
}

void KVSingleStatue::unlock(int price) {
    auto& dm = ZNDataManager::Instance();
    if (dm.GetGem() < price) return singleStatueMessage("DiamondNotEnough");
    dm.ChangeGem(-price);
    dm.getStatueByIndex(index)->set_isUnlocked(true);
    singleStatueMessage("UnlockSuccess");
    // The cell redraws from the record just changed, which clears the lock image and sends the
    // next tap to activation.
    initStatue();
    refreshEffect();
}

bool KVSingleStatue::checkSmallStatueMaxLv() const {
    return ZNDataManager::Instance().chekAllSmallStatueMaxLv(upLv);
}

void KVSingleStatue::bigStatueBtnTapped() {
    if (upLv >= maxLv) return singleStatueMessage("MAXLevel");
    // The price follows the current level: going from 2 to 3 costs 6 crystals.
    const int price = upLv * 3;
    YWPopoutController::CreatePopoutAlert(
        "", fill(ZNGameManager::T("C7StatueText5"), std::to_string(price)), kPopoutOrder, true, Alert::ConfrimOrCancel,
        [self = platform::Ref<KVSingleStatue>(*this), price](YWPopoutController&, Answer a) {
            if (a == Answer::OnConfirm)
                if (auto* s = self.get()) s->raiseBigStatue(price);
        },
        "con");
}

void KVSingleStatue::raiseBigStatue(int price) {
    auto& dm = ZNDataManager::Instance();
    // Both conditions are tested before any crystals are taken, so a refusal costs nothing.
    if (!checkSmallStatueMaxLv()) return singleStatueMessage("C7StatueText7");
    if (dm.getCrystalNum() < price) return singleStatueMessage("C7StatueText10");
    dm.subCrystalNum(price);
    auto record = dm.getStatueByIndex(0);
    record->set_upLv(record->upLv() + 1);
    // Small cells keep a copied maxLv and hold the old cap until their own initStatue runs, so the
    // store panel is called when there is one. Without it only this cell is redrawn.
    if (KVElfStorePanel* store = elfStorePanel.get()) store->tab3BtnTapped();
    else initStatue();
}

void KVSingleStatue::refreshEffect() {
    if (KVElfStorePanel* store = elfStorePanel.get()) store->refreshCurrEffect();
}
