/*
 * Keeps the rebirth widget in step with the records. The balances are written once at start and
 * again on each notification, while initRebornInfoPanel decides from the dimension what is
 * visible. From dimension 1 on, that method also makes at most one introduction per call, the
 * store tutorial before the share card, and marks it in the settings at once so it is not
 * repeated. With a home scene present the introduction joins its queue; otherwise it runs straight
 * away.
 */
#include "town/rebirth/KVRebornInfo.h"

#include "battle/scene/KVShowTopDownAnim.h"
#include "foundations/NotificationCenter.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVElfInfoPanel.h"
#include "town/scene/KVSharePanel.h"
#include "town/scene/ZNHomeScene.h"

KVRebornInfoHooks& KVRebornInfoHooks::of(platform::Engine& engine) { return engine.state<KVRebornInfoHooks>(); }

void KVRebornInfo::Awake() {
    // These names must match the ones Start subscribes to. The message text is ignored, because
    // the handlers read the balance from the data manager.
    answer("CrystalNumberChanged", [this](const std::string&) { CrystalNumberChanged(); });
    answer("ElfStoneNumberChanged", [this](const std::string&) { ElfStoneNumberChanged(); });
}

void KVRebornInfo::Start() {
    auto& center = NotificationCenter::DefaultCenter();
    center.AddObserver(*this, "CrystalNumberChanged");
    center.AddObserver(*this, "ElfStoneNumberChanged");
    // The observers report only later changes, so the first values are written by hand.
    CrystalNumberChanged();
    ElfStoneNumberChanged();
}

void KVRebornInfo::CrystalNumberChanged() {
    if (crystalNumText) crystalNumText->text = ZNDataManager::Instance().getCrystalNum().ToString();
}

void KVRebornInfo::ElfStoneNumberChanged() {
    if (elfStoneNumText) elfStoneNumText->text = ZNDataManager::Instance().getElfStoneNum().ToString();
}

void KVRebornInfo::initRebornInfoPanel() {
    auto& dm = ZNDataManager::Instance();
    auto show = [](const platform::Ref<platform::Object>& o, bool on) {
        if (o) o->setActive(on);
    };
    if (dm.GetDimension() == 0) {
        ElfStoneNumberChanged();
        show(elfStoneStore, false);
        show(crystalTrans, false);
        show(elfStoneTrans, dm.getElfStoneNum() > 0);
        return;
    }
    show(elfStoneStore, true);
    ElfStoneNumberChanged();
    if (rebornTimesText)
        rebornTimesText->text = ZNGameManager::T("RebornTimes") + std::to_string(dm.GetDimension());
    auto& settings = *dm.settingData;
    // In the town each waits its turn behind the other start-up offers.
    ZNHomeScene* home = engine().findObjectOfType<ZNHomeScene>();
    // A queued offer may run after the widget is gone, so the lambdas hold this reference and test
    // it instead of using a bare this.
    platform::Ref<KVRebornInfo> self(this);
    // The else-if spreads the introductions over calls: the first call gives the tutorial, the
    // second the share card, and a third gives nothing.
    if (settings.FirstTimeShowRelicStore() == 0) {
        settings.set_FirstTimeShowRelicStore(1);
        settings.set_IsShowCrossTip(true);
        if (!home) {
            startCoroutine(IEShowRelicStoreTut());
            return;
        }
        home->queueOffer(ZNHomeScene::OfferKind::Tutorial, "relic store tutorial", [self] {
            return self ? self->IEShowRelicStoreTut() : platform::Sequence{};
        });
    } else if (settings.FirstTimeShowShare() == 0) {
        settings.set_FirstTimeShowShare(1);
        auto open = [self] {
            if (auto* info = self.get())
                if (KVSharePanel* card = info->sharePanel.get()) card->showSharePanel();
        };
        if (!home) {
            open();
            return;
        }
        // The queue expects a sequence; opening the card takes no time, so an empty one is
        // returned.
        home->queueOffer(ZNHomeScene::OfferKind::Offer, "kingdom card", [open] {
            open();
            return platform::Sequence{};
        });
    }
}

platform::Sequence KVRebornInfo::IEShowRelicStoreTut() {
    co_await platform::waitSeconds(1.0f);
    // The button is tapped only while showState is false. The second wait follows either way, so
    // the highlight starts two seconds in.
    if (KVShowTopDownAnim* menu = topDownAnim.get(); menu && !menu->showState) menu->TopDownBtnTapped();
    co_await platform::waitSeconds(1.0f);
    KVRebornInfoHooks::of(engine()).startHighlight("tut_relic_store");
}

void KVRebornInfo::rebornStorebtnTapped() { KVRebornInfoHooks::of(engine()).rebornStorebtnTapped(*this); }

// The flag tells the two calculator buttons apart and goes on to initElfInfoPanel. The scale is
// set back to full size before the fade-in.
void KVRebornInfo::openCalculator(bool crystals) {
    KVElfInfoPanel* panel = rebornInfoPanel.get();
    if (!panel) return;
    panel->gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(panel->gameObject());
    panel->initElfInfoPanel(crystals);
}
