// What the knight sheet's buttons do: the slots, automatic equipping, removing from a
// team, firing, the star-up button and closing, each followed by the refresh of the
// screen that opened the sheet.
#include "knights/roster/KVKnightManagePanel.h"
#include "knights/roster/ZNHeroDetail.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "knights/roster/ZNHeroSelect.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNStatComponents.h"
#include "shell/badges/KVRedDots.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
using K = ZNConstants::KnightSelectType;
using Action = YWPopoutController::ActionType;
constexpr int kAlertOrder = 901;

// Asks with a confirm-or-cancel alert; `onConfirm` runs only on its confirm.
void ask(const std::string& term, std::function<void()> onConfirm) {
    YWPopoutController::CreatePopoutAlert(
        "", ZNGameManager::T(term), kAlertOrder, true, YWPopoutController::AlertType::ConfrimOrCancel,
        [onConfirm = std::move(onConfirm)](YWPopoutController&, Action a) {
            if (a == Action::OnConfirm) onConfirm();
        },
        "con");
}

// One slot's automatic choice: the strongest spare piece of the career, put on when the
// slot is empty or holds a weaker piece.
template <class Stack, class Equip>
void autoSlot(const std::vector<std::shared_ptr<Stack>>& candidates, const std::shared_ptr<GDEEquipmentData>& worn,
              int (ZNDataManager::*force)(int, int), Equip equip) {
    // Only the front candidate is looked at, so the caller's list must have the strongest piece
    // first.
    if (candidates.empty() || !candidates.front()) return;
    auto& dm = ZNDataManager::Instance();
    const Stack& best = *candidates.front();
    const int bestForce = (dm.*force)(best.id(), best.upLv());
    // A tie keeps the worn piece: with 120 worn, a spare of 120 changes nothing and one of 121 is
    // put on. A worn record with equipId 0 counts as an empty slot and takes the spare at any
    // force.
    if (worn && worn->equipId() != 0 && bestForce <= (dm.*force)(worn->equipId(), worn->equipUpLv())) return;
    equip(best, bestForce);
}
}  // namespace

bool ZNHeroDetail::purposeIs(K k) const { return ZNGameManager::Instance().knightSelectType == k; }

// The equipment choice takes the slot's settings and this sheet, and refills it after a change.
void ZNHeroDetail::slotTapped(Slot slot) { hooks(engine()).equipSelect(*this, slot); }

void ZNHeroDetail::autoEquipBtnTapped() {
    if (auto* dot = redDotController.get()) dot->hideRedDot();
    auto& dm = ZNDataManager::Instance();
    const int h = heroHashcode;
    // A knight no longer owned gets no equipment and no refill, though its red dot is already
    // hidden.
    if (!dm.GetHeroOwnedByHashcode(h)) return;
    autoSlot(dm.GetAllUnequipArmorsByCareerType(careerType, true), dm.GetHeroEquipArmor(h),
             &ZNDataManager::getArmorFightForce, [&](const GDEArmorData& s, int f) {
                 // The level handed over is the sum of base and upgrade level, with the upgrade
                 // level passed again by itself: lv 10 and upLv 3 go in as 13 and 3. The handheld
                 // and stone calls do the same.
                 dm.equipArmor(h, s.id(), s.lv() + s.upLv(), s.upLv(), s.armorType(), f);
             });
    // The master hand goes first and so has first pick. The spare list is fetched inside the loop,
    // after the master hand was served, so the slave hand chooses from what is left then.
    for (bool master : {true, false})
        autoSlot(dm.GetAllUnequipHandheldsByCareerType(careerType, true),
                 master ? dm.GetHeroEquipMasterHand(h) : dm.GetHeroEquipSlaveHand(h),
                 &ZNDataManager::getHandheldFightForce, [&](const GDEHandheldData& s, int f) {
                     dm.equipHandheld(h, s.id(), s.lv() + s.upLv(), s.upLv(), s.handheldType(), f, master);
                 });
    // The first stone slot is served for every knight, the second only where canEquipTwoStones
    // allows it. As with the hands, each pass fetches its own list.
    for (bool second : {false, true}) {
        if (second && !canEquipTwoStones) break;
        autoSlot(dm.GetAllUnequipStonesByCareerType(careerType, true), dm.GetHeroEquipStone(h, second),
                 &ZNDataManager::getStoneFightForce, [&](const GDEStoneData& s, int f) {
                     dm.equipStone(h, s.id(), s.lv() + s.upLv(), s.upLv(), s.stoneType(), f, second);
                 });
    }
    // Refilling reads the records again, so the slots, totals and fight force include what was
    // just put on.
    InitHeroDetailPanel(h);
    if (purposeIs(K::Battle))
        if (auto* seats = heroSelect.get()) seats->HeroPanelInit();
    if (purposeIs(K::All))
        if (auto* roster = knightManagePanel.get()) roster->knightsInit(false);
}

// Acts on heroState, the state last shown on the sheet, so showState must be kept in step with the
// records.
void ZNHeroDetail::removeFromTeamBtnTapped(bool ifCloseDetailPanel) {
    auto& dm = ZNDataManager::Instance();
    switch (heroState) {
    case 1: dm.removeHeroFromBattleTeam(heroHashcode); break;
    case 2: dm.removeHeroFromDispatchTeam(heroHashcode); break;
    case 4: dm.removeHeroFromEmployeeTeam(heroHashcode); break;
    default: return;  // idle, or on a mission, which only its quest ends
    }
    if (purposeIs(K::Battle))
        if (auto* seats = heroSelect.get()) seats->HeroPanelInit();
    if (purposeIs(K::Dispatch)) hooks(engine()).initDispatchPanel();
    if (ifCloseDetailPanel) return closeBtnTapped();
    // When the sheet stays open, only the state's line, picture and remove button are updated; the
    // slots and totals are left as filled.
    showState(0);
}

// Up to two questions come before the firing: one for a knight of high rarity, then one when the
// inventory check reports that the knight's pieces would not fit. A knight that meets neither
// condition is fired at once.
void ZNHeroDetail::fireBtnTapped() {
    const int star = _hero ? _hero->LEVEL : 0;
    platform::Ref<ZNHeroDetail> self(this);
    // The alerts are answered later, when the sheet may be gone. The callbacks hold a Ref and look
    // it up again, and an empty one ends the firing without a change.
    auto goOn = [self] {
        auto* sheet = self.get();
        if (!sheet) return;
        if (!ZNDataManager::Instance().checkFireHeroEquipsUnequipedUpToMaxNum(sheet->heroHashcode))
            return sheet->fireHero();
        ask("Inventor_Full_Fire", [self] {
            if (auto* s = self.get()) s->checkEquipsToAddBeforeFiredKnight();
        });
    };
    if (isHighRarity(star, _id)) return ask("FIRE_HIGH_RARITY_KNIGHT", goOn);
    goOn();
}

// Fires the knight after the full-inventory question was confirmed, then lets the data manager
// deal with the pieces it wore.
void ZNHeroDetail::checkEquipsToAddBeforeFiredKnight() {
    auto& dm = ZNDataManager::Instance();
    const int h = heroHashcode;
    auto idOf = [](const std::shared_ptr<GDEEquipmentData>& e) { return e ? e->equipId() : 0; };
    auto upOf = [](const std::shared_ptr<GDEEquipmentData>& e) { return e && e->equipId() != 0 ? e->equipUpLv() : 0; };
    const auto a = dm.GetHeroEquipArmor(h), m = dm.GetHeroEquipMasterHand(h), s = dm.GetHeroEquipSlaveHand(h);
    const auto s1 = dm.GetHeroEquipStone(h, false), s2 = dm.GetHeroEquipStone(h, true);
    // The ids and upgrade levels are copied into plain ints before fireHero, because afterwards
    // the knight can no longer be asked what it wore. Both arrays keep the order armor, master
    // hand, slave hand, first stone, second stone, and an empty slot gives 0 in both.
    const int ids[] = {idOf(a), idOf(m), idOf(s), idOf(s1), idOf(s2)};
    const int ups[] = {upOf(a), upOf(m), upOf(s), upOf(s1), upOf(s2)};
    fireHero();
    dm.checkEquipsToDiscard(ids[0], ups[0], ids[1], ups[1], ids[2], ups[2], ids[3], ups[3], ids[4], ups[4]);
}

void ZNHeroDetail::fireHero() {
    ZNDataManager::Instance().fireHeroOwned(heroHashcode);
    const K purpose = ZNGameManager::Instance().knightSelectType;
    // For the two consume purposes an open picker is closed after the firing; for the other picker
    // purposes it stays and is filled again without the fired knight.
    const bool consume = purpose == K::TrainConsume || purpose == K::PromoteConsume;
    const bool pickerPurpose = consume || purpose == K::Battle || purpose == K::UsePotion || purpose == K::Train ||
                               purpose == K::StarUp || purpose == K::Wake || purpose == K::Replace ||
                               purpose == K::Promote;
    if (pickerPurpose)
        if (auto* picker = heroesSelect.get(); picker && picker->isOpen())
            consume ? picker->closeBtnTapped() : picker->heroesInit();
    if (purpose == K::Battle)
        if (auto* seats = heroSelect.get(); seats && seats->isOpen()) seats->HeroPanelInit();
    if (purpose == K::Dispatch) hooks(engine()).initDispatchPanel();
    if (purpose == K::All)
        if (auto* roster = knightManagePanel.get()) roster->knightsInit(true);
    // Comes last, after the data and the opening screens are up to date, and does its own
    // refreshes as well.
    closeBtnTapped();
}

void ZNHeroDetail::closeBtnTapped() {
    // A sheet already hidden starts no second fade, but the refreshes below run either way.
    if (gameObject().activeSelf()) UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    if (purposeIs(K::All))
        if (auto* roster = knightManagePanel.get()) roster->knightsInit(false);
    if (purposeIs(K::Dispatch)) hooks(engine()).initDispatchPanel();
    auto& h = hooks(engine());
    // The ten-knight panel is filled again only while it is open; an unset hireTenOpen counts as
    // closed.
    if (h.hireTenOpen && h.hireTenOpen()) h.initHireTenKnights();
}

void ZNHeroDetail::altarBtnTapped() {
    if (auto* dot = redDotController.get()) dot->hideRedDot();
    hooks(engine()).starUp(*this);
}
