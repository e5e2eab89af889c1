/*
 * Runs the old god's screen from a stored count of unlocked tiers: indices below the count are
 * open, and the index equal to it is next. OpenBtn checks the level and handles the first visit,
 * Refresh draws the marks, and OpenInfoBtn shows a tier and remembers its id and task.
 * unlockTapped relies on that remembered pair, so OpenInfoBtn has to run before it; raising the
 * count then moves the next tier along.
 */
#include "town/field/OldGodPanel.h"

#include "battle/scene/KvTowerAbilityLayer.h"
#include "data/AbilityData.h"
#include "data/AbilityItemData.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/picture_pixel.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/tutorial/KVHomeUIController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/tutorial/YWDialogManager.h"
#include "shell/tutorial/YWDialogsManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rewards/KVRewardReveal.h"
#include "town/field/OldGodItem.h"

#include <algorithm>

namespace {
GDEPlayerData& oldGodPanelPlayer() { return *ZNDataManager::Instance().playerData; }
// A stored level of 0 is shown as 1, and OpenBtn compares StartLevel with the shown number.
int shownKingdomLevel() { return oldGodPanelPlayer().kingdomLv() + 1; }

// The test is strict: for star 4, a hero with lv 3 and two star upgrades counts, one with a single
// upgrade does not.
int knightsOfStarAbove(int star) {
    int n = 0;
    for (const auto& k : owned::heroes(oldGodPanelPlayer()))
        if (k->lv() + k->starNumUpgradeTimes() > star) ++n;
    return n;
}
} // namespace

void OldGodPanel::OnEnable() {
    if (auto* t = CurrentLevel.get()) t->text = "Lv." + std::to_string(shownKingdomLevel());
    if (auto* t = Num.get()) {
        auto data = AbilityData::GetData();
        t->text = std::to_string(data ? KvTowerAbilityLayer::GetAbilityNum(*data, oldGodPanelPlayer().kingdomLv()) : 0);
    }
    Refresh();
}

void OldGodPanel::OpenBtn() {
    auto data = AbilityData::GetData();
    const int start = data ? data->StartLevel : 0;
    if (shownKingdomLevel() < start) return ZNGameManager::Instance().createUnlockPopMsg(start);
    gameObject().setActive(true);
    gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(gameObject());
    if (oldGodPanelPlayer().oldGodFirst()) return;
    oldGodPanelPlayer().set_oldGodUnlock(kFirstTiers);
    Refresh();
    auto* lists = engine().findObjectOfType<YWDialogsManager>(true);
    // The first visit ends when done sets the flag. It is handed to the dialogue, and called
    // directly below if that cannot play, so a missing box does not make every opening a first
    // visit.
    auto done = [] { oldGodPanelPlayer().set_oldGodFirst(true); };
    if (!lists || !YWDialogManager::play(engine(), lists->get("dialogs_oldGod_start"), "dialogs_oldGod_start", done)) {
        platform::logWarning("old god: no dialogue box for the first visit");
        done();
    }
}

void OldGodPanel::Refresh() {
    const int unlocked = oldGodPanelPlayer().oldGodUnlock();
    // With 3 tiers unlocked, items 0 to 2 get the full mark, item 3 is the next one and later
    // items get none.
    for (size_t i = 0; i < OldGodItems.size(); ++i)
        if (auto* item = OldGodItems[i].get()) item->InitItem(int(i) < unlocked, int(i) == unlocked);
}

void OldGodPanel::InfoBtn() {
    auto data = AbilityData::GetData();
    const std::string text = rewardgrants::fill(ZNGameManager::T("divinePowerInfo"),
                                                {data ? data->StartLevel : 0, data ? data->IntervalLevel : 0});
    YWPopoutController::CreatePopoutAlert("", text, rewardgrants::kPopoutOrder, true,
                                          YWPopoutController::PopoutWindowAlertType::ConfrimMessage, {}, "");
}

std::optional<std::pair<int, int>> OldGodPanel::GetItemTaskProgress(int id) {
    const auto& p = oldGodPanelPlayer();
    // Ids are tier indices. Tiers 0 to 2 fall to default, as the first visit opens them without a
    // task.
    switch (id) {
    case 3: return std::pair{knightsOfStarAbove(4), 6};
    case 4: return std::pair{p.maxPassLevel(), 200};
    case 5: return std::pair{p.maxPassLevel(), 300};
    case 6: return std::pair{p.dimension(), 3};
    case 7: return std::pair{p.maxPassLevel(), 400};
    case 8: return std::pair{knightsOfStarAbove(5), 6};
    case 9: return std::pair{p.maxPassLevel(), 500};
    case 10: return std::pair{p.killDimensionBoss(), 1};
    case 11: return std::pair{p.maxPassLevel(), 750};
    case 12: return std::pair{p.maxPassLevel(), 1000};
    case 13: return std::pair{p.killDimensionBoss(), 2};
    default: return std::nullopt;
    }
}

void OldGodPanel::OpenInfoBtn(int id) {
    const int unlocked = oldGodPanelPlayer().oldGodUnlock();
    if (id > unlocked) return rewardgrants::message("unlockLastAttr");
    if (auto* info = InfoPanel.get()) info->setActive(true);
    const std::string icon = id >= 0 && size_t(id) < OldGodItemIcon.size() ? OldGodItemIcon[size_t(id)] : "";
    if (auto* i = Icon.get()) i->sprite = icon;
    if (auto* bg = IconBg.get()) bg->color = AbilityItemData::darker(platform::picturePixel(engine(), icon, 13, 2));
    if (auto* t = ItemName.get()) t->text = ZNGameManager::T("Ability_name_" + std::to_string(id));
    if (auto* t = ItemDescription.get()) t->text = ZNGameManager::T("Ability_description_" + std::to_string(id));
    const auto task = id == unlocked ? GetItemTaskProgress(id) : std::nullopt;
    if (!task) {
        // An unlocked tier, or a next tier without a task: nothing to unlock here.
        if (id == unlocked) platform::logWarning("old god: tier ", id, " has no task; it offers no unlock");
        if (auto* t = TaskPanel.get()) t->setActive(false);
        // -1 makes unlockTapped return, so a listener left from an earlier tier cannot unlock
        // anything.
        shownId_ = -1;
        return;
    }
    shownId_ = id;
    shownTask_ = *task;
    const auto [count, goal] = *task;
    if (auto* t = ItemNeed.get())
        t->text = ZNGameManager::T("Ability_need_" + std::to_string(id)) +
                  rewardgrants::fill("({0}/{1})", {count, goal});
    // Progress past the goal just fills the bar: 250 of 200 is held at 1. The goals in the table
    // are all above 0, so the division is defined.
    if (auto* bar = Progress.get()) bar->fillAmount = std::min(1.0f, float(count) / float(goal));
    if (auto* t = TaskPanel.get()) t->setActive(true);
    if (auto* b = unlockBtn.get()) {
        // The button outlives this call, so without the removal each opening would add a listener
        // and one tap would run unlockTapped several times.
        b->onClick.removeAllListeners();
        b->onClick.addListener([self = platform::Ref<OldGodPanel>(*this)] {
            if (auto* p = self.get()) p->unlockTapped();
        });
    }
}

void OldGodPanel::unlockTapped() {
    // The count is the one read when the info was shown.
    if (shownId_ < 0 || shownId_ != oldGodPanelPlayer().oldGodUnlock()) return;
    if (shownTask_.first < shownTask_.second) return rewardgrants::message("needFinishTask");
    oldGodPanelPlayer().set_oldGodUnlock(shownId_ + 1);
    Refresh();
    // The tier now lies below the count, so this call hides its task panel and sets shownId_ to
    // -1; a second tap does nothing.
    OpenInfoBtn(shownId_);
}

void OldGodPanel::CloseInfoBtn() {
    if (auto* info = InfoPanel.get()) info->setActive(false);
}

void OldGodPanel::CloseBtn() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
