/*
 * Fills and switches the store screen. initElfStorePanel is the refresh the rest leans on: it
 * copies id, level and ownership from the relic records into the cells and rewrites the bonus
 * line, and a cell calls it again after a purchase. The rides and tools and the statues are filled
 * only when their tab is tapped open, behind a gate check that must pass first. Each of those two
 * tabs also starts its tutorial once, guarded by a flag in the settings.
 */
#include "town/rebirth/KVElfStorePanel.h"

#include "foundations/Utility.h"
#include "knights/hire/KVHireTenDiaKnights.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/HXKingdomGate.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVRebornInfo.h"
#include "town/rebirth/KVSingleElfStoneItem.h"
#include "town/rebirth/KVSingleRide.h"
#include "town/rebirth/KVSingleSpecialTool.h"
#include "town/field/KVSingleStatue.h"
#include "town/scene/ZNHomeScene.h"

KVElfStoreHooks& KVElfStoreHooks::of(platform::Engine& engine) { return engine.state<KVElfStoreHooks>(); }

namespace {
// The cast turns a negative index into a huge one, so the one comparison rejects both ends of the
// range. With too short a list the image keeps its old sprite.
void setSprite(const platform::Ref<platform::Image>& img, const std::vector<std::string>& sps, int i) {
    if (img && size_t(i) < sps.size()) img->sprite = sps[size_t(i)];
}
void setActive(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

std::string KVElfStorePanel::effectLine() {
    auto& dm = ZNDataManager::Instance();
    // One flag decides for all five parts whether the origin value is added in brackets: effective
    // 12 with origin 10 reads "12(10)" with a bonus and plain "12" without.
    const bool scaled = dm.getAllBuffPerc() > 0;
    struct Part {
        const char* term;
        const char* colour;
        int effective, origin;
        const char* after;
    };
    // The last field lays out the text: parts 1 and 2 share the first row, 3 and 4 the second, and
    // gold stands on the third.
    const Part parts[] = {
        {"Relic_DES_1", "<color=#fb2c2c>", dm.getHpPerc(), dm.getHpPercOrigin(), " "},
        {"Relic_DES_2", "<color=#fc00e8>", dm.getStrPerc(), dm.getStrPercOrigin(), "\n"},
        {"Relic_DES_3", "<color=#2c74fb>", dm.getMpPerc(), dm.getMpPercOrigin(), ""},
        {"Relic_DES_4", "<color=#21ffae>", dm.getMgDmgPerc(), dm.getMgDmgPercOrigin(), "\n"},
        {"Relic_DES_5", "<color=#ffd629>", dm.getGoldPerc(), dm.getGoldPercOrigin(), ""},
    };
    std::string line;
    for (const Part& p : parts) {
        std::string value = p.colour + std::to_string(p.effective);
        if (scaled) value += "(" + std::to_string(p.origin) + ")";
        value += "</color>";
        line += Utility::ReplaceAll(ZNGameManager::T(p.term), "{0}", value) + p.after;
    }
    return line;
}

void KVElfStorePanel::initElfStorePanel() {
    auto& list = ZNDataManager::Instance().getRelics();
    // The static empty list takes the place of a null record list, so the reference below stays
    // valid and the loop runs zero times.
    static const std::vector<std::shared_ptr<GDERelicData>> kNone;
    const auto& relics = list ? *list : kNone;
    // Cells and records are paired by position up to the shorter list; a cell beyond the records
    // keeps what it showed.
    for (size_t i = 0; i < elfstoneItems.size() && i < relics.size(); ++i) {
        KVSingleElfStoneItem* cell = elfstoneItems[i].get();
        if (!cell || !relics[i]) continue;
        // These three fields must be set before InitElfStoneItem, which finds its table row by
        // itemId and picks the level text and the price from the other two.
        cell->itemId = relics[i]->id();
        cell->itemUpLv = relics[i]->upLv();
        cell->isSold = relics[i]->isOwned();
        cell->InitElfStoneItem();
    }
    refreshCurrEffect();
    auto& settings = *ZNDataManager::Instance().settingData;
    // KVRebornInfo raises this flag along with its store tutorial. It is cleared before the
    // highlight starts, so the refresh after a purchase does not start it again.
    if (settings.IsShowCrossTip()) {
        settings.set_IsShowCrossTip(false);
        KVRebornInfoHooks::of(engine()).startHighlight("tut_cross_tip");
    }
}

void KVElfStorePanel::refreshCurrEffect() {
    if (currElfStoneEffectText) currElfStoneEffectText->text = effectLine();
    if (effectHintText)
        effectHintText->text = ZNDataManager::Instance().getAllBuffPerc() > 0 ? ZNGameManager::T("C7DiaHero3") : "";
}

// Sprite 1 marks the selected sub-tab, and the button of the open one is hidden so that only the
// other can be tapped. Only tab2Panel is switched; the relic list has no switch of its own here.
void KVElfStorePanel::selectSubTab(bool relics) {
    setSprite(tab1, sps1, relics ? 1 : 0);
    setSprite(tab2, sps1, relics ? 0 : 1);
    setActive(btn1, !relics);
    setActive(btn2, relics);
    setActive(tab2Panel, !relics);
}

void KVElfStorePanel::tap1BtnTapped() {
    selectSubTab(true);
    resetScollViewPosition();
}

void KVElfStorePanel::tab2BtnTapped() {
    // A refused check leaves everything as it was: the lock is not marked as seen and the sub-tab
    // does not change.
    if (!HXKingdomGate::check(HXKingdomGate::Feature::RidesAndTools)) return;
    HXKingdomGate::markSeen(kRidesLock);
    selectSubTab(false);
    for (auto& r : rideItems)
        if (KVSingleRide* ride = r.get()) ride->initRide();
    for (auto& t : toolItems)
        if (KVSingleSpecialTool* tool = t.get()) tool->initTool();
    auto& settings = *ZNDataManager::Instance().settingData;
    auto& tuts = settings.newTuts;
    // Index 5 needs at least six entries, so a null or shorter list skips the tutorial. The flag
    // is set and handed to Set_newTuts before the hook runs, which keeps a later visit from
    // starting it again.
    if (tuts && tuts->size() > 5 && !(*tuts)[5]) {
        (*tuts)[5] = true;
        settings.Set_newTuts();
        KVElfStoreHooks::of(engine()).showTutSpecialItem();
    }
}

void KVElfStorePanel::tab3BtnTapped() {
    if (!HXKingdomGate::check(HXKingdomGate::Feature::DimensionAltar)) return;
    HXKingdomGate::markSeen(kAltarLock);
    openTab3();
    auto& settings = *ZNDataManager::Instance().settingData;
    auto& tuts = settings.newTuts;
    if (tuts && tuts->size() > 8 && !(*tuts)[8]) {
        (*tuts)[8] = true;
        settings.Set_newTuts();
        KVElfStoreHooks::of(engine()).showTutDimensionAltar();
    }
}

// Changes the view only. The gate check, the seen mark and the tutorial belong to tab3BtnTapped,
// so a direct caller gets none of them.
void KVElfStorePanel::openTab3() {
    if (LeftText) LeftText->color = HideColor;
    if (RightText) RightText->color = platform::Color::white();
    for (auto* img : {&tab1, &tab2})
        if (*img) (*img)->gameObject().setActive(false);
    if (titleText) titleText->text = ZNGameManager::T("C7DimensionAltar");
    setSprite(tab3, sps2, 1);
    setActive(btn3, false);
    setActive(btn4, true);
    setActive(tab3Panel, true);
    for (size_t i = 0; i < statueItems.size(); ++i)
        if (KVSingleStatue* s = statueItems[i].get()) {
            // A statue is known by its place in the list, counted from 0, and gets that number
            // before it is set up.
            s->index = int(i);
            s->initStatue();
        }
}

// Mirrors openTab3 step by step; a change to one needs its counterpart in the other. The sub-tab
// state is not touched, so the store comes back with the sub-tab that was open before.
void KVElfStorePanel::tab4BtnTapped() {
    if (RightText) RightText->color = HideColor;
    if (LeftText) LeftText->color = platform::Color::white();
    for (auto* img : {&tab1, &tab2})
        if (*img) (*img)->gameObject().setActive(true);
    if (titleText) titleText->text = ZNGameManager::T("RebornStore");
    setSprite(tab3, sps2, 0);
    setActive(btn4, false);
    setActive(btn3, true);
    setActive(tab3Panel, false);
}

void KVElfStorePanel::infoBtn1Tapped() {
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("C7ElfStore1"), kPopoutOrder, true,
                                          YWPopoutController::AlertType::ConfrimMessage, {}, "");
}

void KVElfStorePanel::infoBtn2Tapped() {
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("C7ElfStore2"), kPopoutOrder, true,
                                          YWPopoutController::AlertType::ConfrimMessage, {}, "");
}

void KVElfStorePanel::closeBtnTapped() {
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    if (ZNHomeScene* home = homeScene.get()) home->refreshKnightsNum();
    // Medals bought here show at once on the medal hire.
    if (auto* medal = engine().findObjectOfType<KVHireTenDiaKnights>(true)) medal->refreshMedalNum();
}

void KVElfStorePanel::resetScollViewPosition() {
    if (scrollRect) ZNGameManager::Instance().resetScollViewPosition(*scrollRect);
}
