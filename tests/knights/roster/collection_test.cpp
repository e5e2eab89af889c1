// The special-knight collection: locked, still figures until owned, and the hint of a
// locked cell with its stone and knight.
#include "knight_world.h"

#include "battle/figures/CharacterModel.h"
#include "battle/figures/CharacterModelController.h"
#include "foundations/Utility.h"
#include "knights/roster/KVIllustarionPanel.h"
#include "platform/anim/armature.h"

namespace {
struct Collection : KnightWorld, ::testing::Test {
    KVIllustarionPanel& panel() { return *world.engine().findObjectOfType<KVIllustarionPanel>(true); }
    KVSingleIllustration& cell(int i) { return *panel().items[size_t(i)].get(); }
    // Still means that the animation's time scale is 0. A cell without a figure or armature counts
    // as not still, so the locked cells must really have a figure to pass.
    bool still(int i) {
        auto* figure = cell(i).characterModel->currentCharacterModel();
        return figure && figure->_armatureComp && figure->_armatureComp->timeScale == 0;
    }
    bool locked(int i) { return cell(i).lockState->activeSelf(); }
};

TEST_F(Collection, OwningAKnightUnlocksOnlyItsCell) {
    ASSERT_TRUE(KVIllustarionPanel::open(world.engine()));
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(locked(i)) << i;
        EXPECT_TRUE(still(i)) << i;
    }
    join(10000004);
    // The cells do not follow the roster by themselves. The panel is set up again after the knight
    // joins, and only then does the cell change.
    panel().initIllustrationPanel();
    // Knight 10000004 belongs to cell 3. The loop checks the other eight as well, so unlocking one
    // must not open a neighbour.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(locked(i), i != 3) << i;
    EXPECT_FALSE(still(3));
    // The tenth cell holds no knight: its item id is 0, it shows a fixed hint and it has no lock.
    // That is why the loops stop at 9.
    EXPECT_EQ(cell(9).itemId, 0);
    EXPECT_EQ(cell(9).hintText->text, ZNGameManager::T("C5_Collect4"));
    EXPECT_FALSE(locked(9));
}

TEST_F(Collection, ALockedCellTellsItsStoneAndKnight) {
    ASSERT_TRUE(KVIllustarionPanel::open(world.engine()));
    auto expect = [](const char* term, const char* stone, const char* knight) {
        // The stone's name fills both {0} and {2}, and the knight's name fills {1}. Filling only
        // the first two would leave a bare {2} in the text.
        std::string s = Utility::ReplaceAll(ZNGameManager::T(term), "{0}", ZNGameManager::T(stone));
        s = Utility::ReplaceAll(s, "{1}", ZNGameManager::T(knight));
        return Utility::ReplaceAll(s, "{2}", ZNGameManager::T(stone));
    };
    EXPECT_EQ(KVSingleIllustration::lockedHint(10000008), expect("C5_Collect6", "舞娘卡特琳娜召唤石", "卡特琳娜"));
    EXPECT_EQ(KVSingleIllustration::lockedHint(10000007), expect("C5_Collect5", "涅罗召唤石", "Fighter Nairo"));
    // Cell 7 belongs to knight 10000008, whose hint must appear as the message of a popout.
    cell(7).BtnTapped();
    world.frames(2);
    bool shown = false;
    for (auto* p : world.engine().findObjectsOfType<YWPopoutController>())
        shown = shown || p->message() == KVSingleIllustration::lockedHint(10000008);
    EXPECT_TRUE(shown);
}
}  // namespace
