// Knight, equipment and bag pages over grids of cells: which cells show, what each was
// filled with, the free seats, the unlock offer and the counts the hosts read.
#include "platform/engine/object.h"
#include "shell/pages/KVPageController.h"
#include "shell/pages/KVSingleBagGroup.h"
#include "shell/pages/KVSingleBagItem.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNPageController.h"
#include "support/rules_world.h"

#include <map>

namespace {
using Fill = ZNSingleItem::Fill;
using K = ZNConstants::KnightSelectType;

class PagesTest : public SeatedGameTest {
  protected:
    // A knight page: 20 rows of three cells, each cell with its two faces.
    ZNPageController& knightPage(int cells = 60) {
        // The objects belong to the engine; the page and the rows list hold references to them.
        platform::Object& root = engine->createObject("Page");
        auto& page = root.addComponent<ZNPageController>();
        for (int i = 0; i < cells; ++i) {
            // Cells 0, 3, 6 and so on start a row. Rows are named after their first cell, so
            // rows[1] is called Row3.
            if (i % 3 == 0) rows.push_back(&engine->createObject("Row" + std::to_string(i), &root));
            platform::Object& o = engine->createObject("Cell" + std::to_string(i), rows.back());
            auto& c = o.addComponent<ZNSingleItem>();
            c.knightPanel = engine->createObject("Knight", &o);
            c.emptyPanel = engine->createObject("Empty", &o);
            page.items.emplace_back(c);
        }
        return page;
    }
    // The indexes of the shown cells.
    static std::vector<int> shown(const ZNPageController& page) {
        // Uses activeInHierarchy, so a cell counts as hidden when its row is switched off, even if
        // the cell itself is still on.
        std::vector<int> out;
        for (size_t i = 0; i < page.items.size(); ++i)
            if (page.items[i]->gameObject().activeInHierarchy()) out.push_back(int(i));
        return out;
    }
    // ItemsInit reads the purpose from the game manager, so it must be set before each fill.
    void purpose(K k) { ZNGameManager::Instance().knightSelectType = k; }
    // Writes the state directly without seating or sending the knight, which is enough for lists
    // that filter by state.
    void setState(int hash, int state) { knight(hash)->set_state(state); }
    std::vector<platform::Object*> rows;
};

TEST_F(PagesTest, PurposeListsLeaveOutOnlyKnightsAlreadyOnThatPurpose) {
    const int a = hire(5), b = hire(5), c = hire(5);
    setState(a, 1); // in the battle team
    setState(b, 2); // dispatched
    auto& page = knightPage();
    // The battle list drops knight a, which is in the team, but keeps the dispatched b; the
    // dispatch list does the reverse. Knight c, in state 0, is in both, so each list has two
    // entries.
    purpose(K::Battle);
    page.ItemsInit(ZNConstants::ItemsType::Hero);
    EXPECT_EQ(page.itemsCount, 2);
    EXPECT_EQ(shown(page), (std::vector<int>{0, 1}));
    EXPECT_EQ(page.items[0]->hero->hashCode(), b);
    // The same knights are filled in a different way by purpose: as BattleHero here and as Hero
    // for a dispatch.
    EXPECT_EQ(page.items[0]->filledAs, Fill::BattleHero);
    purpose(K::Dispatch);
    page.ItemsInit(ZNConstants::ItemsType::Hero);
    EXPECT_EQ(page.items[0]->hero->hashCode(), a);
    EXPECT_EQ(page.items[1]->hero->hashCode(), c);
    EXPECT_EQ(page.items[1]->filledAs, Fill::Hero);

    purpose(K::NewClass); // no list for this purpose
    // The mark is cleared by hand so that a refill of the cell would show. A purpose without a
    // list sets the count to 0 but must not touch the cells.
    page.items[0]->filledAs = Fill::None;
    page.ItemsInit(ZNConstants::ItemsType::Hero);
    EXPECT_EQ(page.itemsCount, 0);
    EXPECT_EQ(page.items[0]->filledAs, Fill::None) << "the page stays as it was";
}

TEST_F(PagesTest, TheRosterShowsFreeSeatsUpToTheHireLimitAndHidesLaterRows) {
    for (int i = 0; i < 10; ++i) hire(5);
    // Ten knights under a limit of 14 give knight faces in cells 0 to 9 and empty faces in cells
    // 10 to 13. itemsCount stays at 10, as free seats are not items.
    dm().setMaxKnightHireNum(14);
    auto& page = knightPage();
    purpose(K::All);
    page.ItemsInit(ZNConstants::ItemsType::Hero);
    EXPECT_EQ(page.itemsCount, 10);
    for (int i = 0; i < 14; ++i) {
        const bool knightFace = i < 10;
        EXPECT_EQ(page.items[size_t(i)]->knightPanel->activeSelf(), knightFace) << i;
        EXPECT_EQ(page.items[size_t(i)]->emptyPanel->activeSelf(), !knightFace) << i;
    }
    // Rows are hidden as a whole: index 13 lies in row 4, which therefore stays on, and the rows
    // from 5 on go off.
    EXPECT_TRUE(rows[4]->activeSelf()) << "the row of cells 12 to 14 holds seat 14";
    for (size_t r = 5; r < rows.size(); ++r) EXPECT_FALSE(rows[r]->activeSelf()) << r;
}

TEST_F(PagesTest, StarFiltersKeepEachKnightAtItsOwnIndex) {
    hire(40005);
    hire(80005);
    hire(60005); // stars 3, 5, 4
    auto& page = knightPage();
    purpose(K::StarUp);
    page.ItemsInit(ZNConstants::ItemsType::Hero);
    // Filtered knights leave gaps instead of closing up. The five-star knight at index 1 is hidden
    // for StarUp and is the one shown for Promote, while itemsCount still gives 3, the size of the
    // whole roster.
    EXPECT_EQ(shown(page), (std::vector<int>{0, 2}));
    EXPECT_EQ(page.itemsCount, 3);
    purpose(K::Promote);
    page.ItemsInit(ZNConstants::ItemsType::Hero);
    EXPECT_EQ(shown(page), (std::vector<int>{1}));
}

TEST_F(PagesTest, TrainingAndPromotionCandidatesSkipTheKnightAndTheChosenOnes) {
    const int trained = hire(80005), chosen = hire(80005), free5 = hire(80005), four = hire(60005);
    auto& page = knightPage();
    const std::vector<int> picked{chosen};
    // Of four knights, the trained one and the picked one drop out, which leaves two, and these
    // close up from cell 0. A null list means that nothing is picked, so the chosen knight returns
    // and the count is 3.
    page.TrainItemsInit(&picked, trained);
    EXPECT_EQ(page.itemsCount, 2);
    EXPECT_EQ(page.items[0]->hero->hashCode(), free5);
    EXPECT_EQ(page.items[1]->hero->hashCode(), four);
    page.TrainItemsInit(nullptr, trained);
    EXPECT_EQ(page.itemsCount, 3);
    // The last argument asks for five stars, so the four-star knight drops out as well.
    page.PromoteItemsInit(picked, trained, 5);
    EXPECT_EQ(page.itemsCount, 1);
    EXPECT_EQ(page.items[0]->hero->hashCode(), free5);
    // Cells 1 and 2 were filled by the previous call; a shorter list has to hide them again.
    EXPECT_EQ(shown(page), (std::vector<int>{0}));
}

TEST_F(PagesTest, AnEquipmentListOfOnlyTheWornPieceIsEmptyAndSaysSo) {
    const int hash = hire(5);
    // The equipment list is made for the knight in the seat given by currentHeroTeamIndex, so the
    // knight is seated and the seat chosen before the page is filled.
    dm().SetHeroTeam(0, hash);
    ZNGameManager::Instance().currentHeroTeamIndex = 0;
    // Removes the armour the save already holds, so that the stack added next is the whole list.
    player().armors->clear();
    dm().addArmor(40011, 1, 0, 0, 2);
    auto& page = knightPage(100);
    // Starts as true, so the check for false passes only if the page really called back.
    bool empty = true;
    page.refeshEmptyEquipPanel = [&](bool e) { empty = e; };
    page.ItemsInit(ZNConstants::ItemsType::Armor);
    EXPECT_EQ(page.itemsCount, 1);
    EXPECT_FALSE(empty);
    EXPECT_EQ(page.items[0]->filledAs, Fill::Armor);
    EXPECT_EQ(page.items[0]->itemId, 40011);
    EXPECT_EQ(page.items[0]->itemNum, 2);

    dm().equipArmor(hash, 40011, 1, 0, 0, 0); // one of the two is worn now
    // The data layer still returns one entry at this point, so it is the page that leaves the
    // piece out and reports the list as empty.
    ASSERT_EQ(dm().GetAllUnequipArmorsByCareerType(ZNConstants::CareerType::Soldier, true).size(), 1u);
    page.ItemsInit(ZNConstants::ItemsType::Armor);
    EXPECT_EQ(page.itemsCount, 0);
    EXPECT_TRUE(empty);
    EXPECT_TRUE(shown(page).empty());
}

// ---- bag pages -----------------------------------------------------------------------

class BagPagesTest : public SeatedGameTest {
  protected:
    // 27 bag rows of four cells; each row with an unlock offer and a background.
    KVPageController& bagPage() {
        platform::Object& root = engine->createObject("Bag");
        auto& page = root.addComponent<KVPageController>();
        for (int i = 0; i < 108; ++i) {
            // Cells 0, 4, 8 and so on open a new row, which gives 108 / 4 = 27 rows; row r starts
            // at cell r * 4.
            if (i % 4 == 0) {
                platform::Object& r = engine->createObject("Row" + std::to_string(i), &root);
                auto& row = r.addComponent<KVSingleBagGroup>();
                row.unlockOffer = engine->createObject("Offer", &r);
                row.bgImage = engine->createObject("Bg", &r);
                groups.push_back(&row);
            }
            platform::Object& o = engine->createObject("Cell" + std::to_string(i), &groups.back()->gameObject());
            page.items.emplace_back(o.addComponent<KVSingleBagItem>());
        }
        return page;
    }
    // Rows are appended on each bagPage call, so a test that builds several pages has to clear the
    // list for the indexes to fit the latest page.
    std::vector<KVSingleBagGroup*> groups;
};

TEST_F(BagPagesTest, ArmourTabFillsItsStacksAndOffersTheRowAtTheUnlockedCount) {
    for (int id : {40011, 40012, 40021}) dm().addArmor(id, 1, 0, 0, 1);
    ASSERT_EQ(dm().GetAllUnequipArmors(true).size(), 3u);
    auto& page = bagPage();
    page.type = ZNConstants::BagItemsType::Armor;
    page.ItemsInit();
    int filled = 0, empty = 0;
    // The conditional picks which of the two counters is raised. The loop covers the first 100
    // cells, so three stacks leave 97 empty.
    for (int i = 0; i < 100; ++i)
        (page.items[size_t(i)]->filledAs == KVSingleBagItem::Fill::Armor ? filled : empty) += 1;
    EXPECT_EQ(filled, 3);
    EXPECT_EQ(empty, 97);
    for (size_t r = 0; r < 25; ++r) {
        // Row 3 starts at cell 3 * 4 = 12, the unlocked count, and so carries the offer; -1 stands
        // for no offer. Backgrounds show on the unlocked rows 0 to 2 and on the offered row.
        EXPECT_EQ(groups[r]->offeredNum, r == 3 ? 12 : -1) << r;
        EXPECT_EQ(groups[r]->bgImage->activeSelf(), r <= 3) << r;
    }

    // The offer needs a row whose first cell equals the number. 13 lies inside row 3, so no row
    // matches, and the offer made there earlier has to be withdrawn.
    page.showUnlockItem(13, ZNConstants::UnlockItemType::Armor);
    for (size_t r = 0; r < 25; ++r) EXPECT_EQ(groups[r]->offeredNum, -1) << "13 starts no row";
}

TEST_F(BagPagesTest, KeysTabShowsOwnedKeysOnlyInTheFirstSevenCellsEvenWithAShortList) {
    auto& page = bagPage();
    page.type = ZNConstants::BagItemsType::Keys;
    // The list has three entries for seven key cells. Missing entries count as keys not owned, so
    // cells 0 and 2 are filled and the rest are empty, without a read past the end.
    player().bossKeys = std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 1}); // an old save's short list
    page.ItemsInit();
    for (int i = 0; i < 108; ++i) {
        const bool key = i == 0 || i == 2;
        EXPECT_EQ(page.items[size_t(i)]->filledAs,
                  key ? KVSingleBagItem::Fill::Key : KVSingleBagItem::Fill::Empty) << i;
    }
    // A list that is too long is cut: of ten owned entries the first seven show, so cell 6 is a
    // key and cell 7 is empty.
    player().bossKeys = std::make_shared<std::vector<int>>(10, 1);
    page.ItemsInit();
    EXPECT_EQ(page.items[6]->filledAs, KVSingleBagItem::Fill::Key);
    EXPECT_EQ(page.items[7]->filledAs, KVSingleBagItem::Fill::Empty);
    for (auto* g : groups) EXPECT_EQ(g->offeredNum, -1);
}

TEST_F(BagPagesTest, DuringALevelThePotionsTabListsOnlyPotionsUsableThere) {
    // The second argument decides where a potion may be used: 10040 is listed during a level and
    // 10041 is not.
    dm().addPotion(10040, true, 2);
    dm().addPotion(10041, false, 1);
    auto& page = bagPage();
    page.type = ZNConstants::BagItemsType::Prop;
    ZNGameManager::Instance().isGaming = true;
    page.ItemsInit();
    EXPECT_EQ(page.items[0]->id, 10040);
    EXPECT_EQ(page.items[0]->itemNum, 2);
    EXPECT_EQ(page.items[1]->filledAs, KVSingleBagItem::Fill::Empty);
    // The flag is read while the page fills, so switching it needs another ItemsInit before the
    // second potion appears.
    ZNGameManager::Instance().isGaming = false;
    page.ItemsInit();
    EXPECT_EQ(page.items[1]->filledAs, KVSingleBagItem::Fill::Props);
}

TEST_F(BagPagesTest, MountainPotionsComeByTheirWeights) {
    auto& page = bagPage();
    std::map<int, int> seen;
    const int draws = 36000;
    // The expected numbers take the weights to add up to 36, so 36000 draws give about 1000 for
    // each unit of weight. For a weight of 1 the allowed range would be 850 to 1150, wide enough
    // for chance and narrow enough to notice a wrong weight.
    for (int i = 0; i < draws; ++i) ++seen[page.getMountainDropItemId()];
    // Twelve different ids must come up. Since the loop below then finds ids 10078 to 10089 well
    // above zero, no other id can have been drawn.
    ASSERT_EQ(seen.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        const double expected = draws * KVPageController::kMountainWeights[k] / 36.0;
        EXPECT_NEAR(seen[10078 + k], expected, expected * 0.15) << 10078 + k;
    }
}

TEST_F(BagPagesTest, ARunWithoutDropsHidesTheWholeDropList) {
    platform::Object& holder = engine->createObject("Holder");
    auto& page = bagPage();
    // showDropMaterials switches the page's parent on or off, so the page needs one before the
    // call.
    page.gameObject().setParent(&holder);
    ZNGameManager::Instance().dropMaterials.assign(108, 0);
    EXPECT_FALSE(page.showDropMaterials());
    EXPECT_FALSE(holder.activeSelf()) << "the page's parent goes";
    // Checks activeSelf, because with the holder off activeInHierarchy would be false for all
    // cells and prove nothing about them.
    for (int i = 0; i < 108; ++i) EXPECT_FALSE(page.items[size_t(i)]->gameObject().activeSelf()) << i;
}

TEST_F(BagPagesTest, DroppedMaterialsFillTheirOwnCellsWithTheirCounts) {
    platform::Object& holder = engine->createObject("Holder");
    auto& page = bagPage();
    page.gameObject().setParent(&holder);
    auto& drops = ZNGameManager::Instance().dropMaterials;
    drops.assign(108, 0);
    // The index fixes both the cell and the material: entry i fills cell i with id 10001 + i, so
    // entry 107 is 10108. Entries of zero hide their cell instead of moving later ones up.
    drops[0] = 3;
    drops[107] = 1;
    EXPECT_TRUE(page.showDropMaterials());
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_EQ(page.items[0]->filledAs, KVSingleBagItem::Fill::DropMaterial);
    EXPECT_EQ(page.items[0]->id, 10001);
    EXPECT_EQ(page.items[0]->itemNum, 3);
    EXPECT_EQ(page.items[107]->id, 10108);
    EXPECT_FALSE(page.items[1]->gameObject().activeSelf());
}

// Potions granted and where they show, by the level the mountain run ended at.
TEST_F(BagPagesTest, MountainPotionsFillTheLastCellsAndAreAllGrantedPastAHundred) {
    struct Case {
        int level, granted, firstCell;
    };
    // The cases fit (level - 1) / 10 in whole numbers: level 10 gives 0, 25 gives 2 and 1001 gives
    // 100. The potions fill the end of the 100 cells, so two begin at cell 98. Level 1500 grants
    // 149, more than there are cells, and the surplus is still added to the player's stock.
    for (const Case c : {Case{1, 0, 100}, Case{10, 0, 100}, Case{25, 2, 98}, Case{1001, 100, 0}, Case{1500, 149, 0}}) {
        SCOPED_TRACE(c.level);
        auto& page = bagPage();
        ZNGameManager::Instance().currentLevel = c.level;
        // The stock grows from case to case, so the grant is measured as a difference. The potion
        // list may be null, which counts as zero, and it is fetched again afterwards.
        int before = 0;
        if (dm().getPotions())
            for (auto& p : *dm().getPotions()) before += p->num();
        page.showDropProps();
        int after = 0;
        if (dm().getPotions())
            for (auto& p : *dm().getPotions()) after += p->num();
        EXPECT_EQ(after - before, c.granted);
        for (int i = 0; i < 100; ++i) {
            const bool potion = page.items[size_t(i)]->filledAs == KVSingleBagItem::Fill::Props;
            // Checks both directions: cells before firstCell must not hold a potion, and all from
            // there to 99 must.
            EXPECT_EQ(potion, i >= c.firstCell) << i;
            if (potion) {
                EXPECT_GE(page.items[size_t(i)]->id, 10078);
                EXPECT_LE(page.items[size_t(i)]->id, 10089);
            }
        }
        // Drops the rows of this case's page before the next one is built.
        groups.clear();
    }
}

} // namespace
