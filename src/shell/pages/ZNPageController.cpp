// The knight and equipment lists. A knight page has 60 cells and an equipment page
// 100; rows hold three cells, and a cell's parent is its row.
#include "shell/pages/ZNPageController.h"

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/scroll_rect.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

namespace {
// The loops that clear or rebuild a knight page run to this fixed count, not to items.size();
// cell() returns null for indexes the page does not have.
constexpr int kKnightCells = ZNConstants::korvaleHeroesNumPerPage;

// Returns a copy of the list, with a missing list read as an empty one. The knight records
// themselves are shared, not copied.
ZNPageController::Heroes owned() {
    const auto& list = ZNDataManager::Instance().GetHeroOwned();
    return list ? *list : ZNPageController::Heroes{};
}
} // namespace

// Level and star upgrades add up, so a knight with lv 3 and two upgrades counts as 5. The star
// filter and the promotion candidates both compare this sum.
int ZNPageController::starCount(const GDEHeroData& hero) { return hero.lv() + hero.starNumUpgradeTimes(); }

bool ZNPageController::checkKnightInTrainTeam(int hashcode, const std::vector<int>& arrs) {
    return std::find(arrs.begin(), arrs.end(), hashcode) != arrs.end();
}

// Null past the last item, so a fill may count more knights than there are cells and simply draw
// nothing for the rest. Only the upper end is checked: i must not be negative.
ZNSingleItem* ZNPageController::cell(int i) const { return i < int(items.size()) ? items[size_t(i)].get() : nullptr; }

void ZNPageController::setCellActive(int i, bool active) const {
    if (ZNSingleItem* c = cell(i)) c->gameObject().setActive(active);
}

void ZNPageController::hideFrom(int first) const {
    for (int i = first; i < kKnightCells; ++i) setCellActive(i, false);
}

// The integer division plus one leaves room for a partly filled row: 7 cells at height 250 give 3
// rows, 750. A full multiple gets one row more, so 6 cells also give 750.
void ZNPageController::setHeight(int rowHeight, int count) const {
    if (!scrollRect || !scrollRect->content) return;
    auto& size = scrollRect->content->transform.sizeDelta;
    size.y = float(rowHeight * (count / 3 + 1));
}

void ZNPageController::ItemsInit(ZNConstants::ItemsType type) {
    using K = ZNConstants::KnightSelectType;
    using I = ZNConstants::ItemsType;
    // Cleared before the switch so that a purpose without a list reports 0; such a purpose leaves
    // the cells as they are.
    itemsCount = 0;
    switch (type) {
    case I::Hero:
        switch (ZNGameManager::Instance().knightSelectType) {
        case K::Battle: return showHeroesOwnedToBattle();
        case K::Dispatch: return showHeroesOwnedToDispatch();
        case K::Mission: return showHeroesOwnedToMission();
        case K::Recruit: return showHeroesOwnedToRecruit();
        case K::All: return showHeroesOwned();
        case K::UsePotion: return showHeroesToUsePotion();
        case K::Train: return showHeroesOwnedToTrain();
        case K::StarUp: return showHeroesOwnedToStarUp();
        case K::Wake:
        case K::Replace:
        case K::Promote: return showHeroesOwnedToReplace();
        default: return;
        }
    case I::Armor: return showArmorsUnequiped();
    // Both hands share one list. Which worn piece is taken out of it depends on isMasterHand, not
    // on the type passed here.
    case I::Sword:
    case I::Shield: return showHandheldsUnequiped();
    case I::Stone: return showStonesUnequiped();
    }
}

// Lists the knights who are not yet in the given state, so the battle list leaves out those
// already in battle (state 1). Matches are packed from cell 0 without gaps.
void ZNPageController::purposeList(int state, CellFill fill) {
    int filled = 0;
    for (const auto& hero : owned()) {
        if (!hero || hero->state() == state) continue;
        if (ZNSingleItem* c = cell(filled)) {
            c->gameObject().setActive(true);
            (c->*fill)(hero);
        }
        ++filled;
        // Added to rather than set, so the total relies on the zero ItemsInit wrote before calling
        // the fill.
        ++itemsCount;
    }
    setHeight(singleKnightHeight, filled);
    // Cells left over from a longer earlier list would otherwise stay visible.
    hideFrom(filled);
}

void ZNPageController::showHeroesOwned() { roster(owned()); }
void ZNPageController::showHeroesOwnedByLevel() { roster(ZNDataManager::Instance().GetHeroOwnedByLevel()); }
void ZNPageController::showHeroesOwnedByFightForce() {
    roster(ZNDataManager::Instance().GetHeroOwnedByFightForce());
}

// Draws one cell per hire place, knights first and then free seats. With 10 places and 4 knights,
// cells 0 to 3 show knights, 4 to 9 the empty face, and the rows starting at cell 12 and later are
// hidden. itemsCount is the number of knights, not of places.
void ZNPageController::roster(const Heroes& heroes) {
    itemsCount = int(heroes.size());
    // The hire limit may exceed the page, so a limit of 70 still draws 60 cells.
    const int capacity = std::min(ZNDataManager::Instance().getMaxKnightHireNum(), kKnightCells);
    auto rowOf = [this](int i) -> platform::Object* {
        ZNSingleItem* c = cell(i);
        return c ? c->gameObject().parent() : nullptr;
    };
    // An earlier roster with fewer places may have hidden rows, and a cell in an inactive row
    // would not show even when active itself.
    for (int i = 0; i < kKnightCells; i += 3)
        if (platform::Object* row = rowOf(i)) row->setActive(true);
    for (int i = 0; i < capacity; ++i) {
        ZNSingleItem* c = cell(i);
        if (!c) continue;
        c->gameObject().setActive(true);
        const bool knight = i < itemsCount;
        if (c->knightPanel) c->knightPanel->setActive(knight);
        if (c->emptyPanel) c->emptyPanel->setActive(!knight);
        if (knight) c->InitKnight(heroes[size_t(i)]);
    }
    setHeight(singleKnightHeight, capacity);
    // A row is judged by its first cell: with 10 places the row of cells 9 to 11 stays, since 9 is
    // below 10.
    for (int i = 0; i < kKnightCells; i += 3)
        if (i >= capacity)
            if (platform::Object* row = rowOf(i)) row->setActive(false);
}

// Every owned knight is offered whatever his state, each at his own index in the owned list.
void ZNPageController::showHeroesToUsePotion() {
    const Heroes heroes = owned();
    itemsCount = int(heroes.size());
    for (int i = 0; i < itemsCount; ++i)
        if (ZNSingleItem* c = cell(i)) {
            c->gameObject().setActive(true);
            c->InitSelectKnight(heroes[size_t(i)]);
        }
    setHeight(singleKnightHeight, itemsCount);
    hideFrom(itemsCount);
}

void ZNPageController::showHeroesOwnedToTrain() {
    const Heroes heroes = owned();
    itemsCount = int(heroes.size());
    // Walking the whole page switches surplus cells off in the same pass, so no hideFrom is
    // needed.
    for (int i = 0; i < kKnightCells; ++i) {
        setCellActive(i, i < itemsCount);
        if (i < itemsCount)
            if (ZNSingleItem* c = cell(i)) c->InitSelectKnight(heroes[size_t(i)]);
    }
    setHeight(singleKnightHeight, itemsCount);
}

// Splits the knights at 4 and 5 stars, so each one belongs to exactly one of the two lists. A
// shown knight keeps his index in the owned list: with stars 3, 5 and 6, the upper list shows
// cells 1 and 2 and cell 0 is off. itemsCount and the height follow all owned knights, here 3.
void ZNPageController::starFilter(bool fiveOrMore) {
    const Heroes heroes = owned();
    itemsCount = int(heroes.size());
    for (int i = 0; i < kKnightCells; ++i) {
        // The order matters: the index is checked before the list is read, and the record before
        // it is dereferenced.
        const bool shown = i < itemsCount && heroes[size_t(i)] &&
                           (fiveOrMore ? starCount(*heroes[size_t(i)]) >= 5 : starCount(*heroes[size_t(i)]) <= 4);
        setCellActive(i, shown);
        if (shown)
            if (ZNSingleItem* c = cell(i)) c->InitSelectKnight(heroes[size_t(i)]);
    }
    setHeight(singleKnightHeight, itemsCount);
}

// Packs the knights that pass every filter from cell 0. With A, B, C and D owned, B skipped and D
// in arrs, A lands in cell 0, C in cell 1 and itemsCount is 2. A null arrs excludes nobody, and a
// negative starNum accepts any star count.
void ZNPageController::candidates(const std::vector<int>* arrs, int skipHashcode, int starNum, bool log) {
    itemsCount = 0;
    const Heroes heroes = owned();
    for (size_t i = 0; i < heroes.size(); ++i) {
        const auto& hero = heroes[i];
        if (!hero) continue;
        if (log) platform::logInfo("train candidate ", hero->id(), " at ", i);
        if (hero->hashCode() == skipHashcode) continue;
        if (arrs && checkKnightInTrainTeam(hero->hashCode(), *arrs)) continue;
        if (starNum >= 0 && starCount(*hero) != starNum) continue;
        // itemsCount doubles as the index of the next free cell, so it may only advance after the
        // cell is filled.
        if (ZNSingleItem* c = cell(itemsCount)) {
            c->gameObject().setActive(true);
            c->InitBattleHero(hero);
        }
        ++itemsCount;
    }
    setHeight(singleKnightHeight, itemsCount);
    hideFrom(itemsCount);
}

void ZNPageController::TrainItemsInit(const std::vector<int>* arrs, int trainKnightHashcode) {
    candidates(arrs, trainKnightHashcode, -1, true);
}

void ZNPageController::PromoteItemsInit(const std::vector<int>& arrs, int trainKnightHashcode, int starNum) {
    candidates(&arrs, trainKnightHashcode, starNum, false);
}

// Seats map one to one to cells, so an empty seat keeps its place and shows the empty face.
// Neither itemsCount nor the height is touched.
void ZNPageController::showHeroesToShare() {
    auto& dm = ZNDataManager::Instance();
    const auto& team = dm.GetHeroTeam();
    for (int seat = 0; seat < ZNConstants::maxKnightBattleNum; ++seat) {
        ZNSingleItem* c = cell(seat);
        if (!c) continue;
        // A missing or short team reads as hash 0, the mark of an empty seat.
        const int hash = team && size_t(seat) < team->size() ? (*team)[size_t(seat)] : 0;
        const auto hero = hash != 0 ? dm.GetHeroOwnedByHashcode(hash) : nullptr;
        if (c->knightPanel) c->knightPanel->setActive(hero != nullptr);
        if (c->emptyPanel) c->emptyPanel->setActive(hero == nullptr);
        if (hero) c->InitKnight(hero);
    }
}
