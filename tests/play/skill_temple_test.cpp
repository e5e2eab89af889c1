// The skill temple, opened from its town button: prices and currencies by level, locks and
// arrows, the detail texts, and a purchase paid to the last elf stone.
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using Career = ZNConstants::CareerType;
using Node = ZNTempleType;
// Both prefixes end in a slash, so node, career and detail names are appended as they are.
const std::string kTemple = "SkillTempleCanvas/SkillTemple/";
const std::string kDetail = kTemple + "TempleDetail/";

class TemplePlay : public ::testing::Test {
  protected:
    // The world is already built when this body runs. The share flag and the two career unlocks
    // are written before the scene loads, the kingdom level after it has run for three seconds,
    // and a test raises its first temple levels before open().
    TemplePlay() {
        dm().settingData->set_FirstTimeShowShare(1);
        dm().playerData->league()->set_unlockLvSoldier(1);
        dm().playerData->league()->set_unlockLvMage(1);
        w.load("HomeScene");
        w.advance(3);
        dm().playerData->set_kingdomLv(16); // the temple opens at kingdom level 17
    }
    static ZNDataManager& dm() { return ZNDataManager::Instance(); }
    // Levels are added one at a time to what the node already has, so the count is a step and not
    // a target.
    void raise(Career c, Node n, int levels) {
        for (int i = 0; i < levels; ++i) dm().addTempleLevelByType(c, n);
    }
    // The town button sits off the first screen of the map: pressed from code.
    void open() {
        w.object("HomeCanvas/Map/Content/Ground/SkillTempleButton").getComponent<platform::Button>()->click();
        w.advance(0.5f);
    }
    void tapNode(int i) {
        w.tap(kTemple + "Nodes/Node" + std::to_string(i));
        w.advance(0.2f);
    }
    bool buyShown() { return w.shows(kDetail + "BuyButton"); }
    std::string coin() { return w.object(kDetail + "coinTypeImg").getComponent<platform::Image>()->sprite; }
    // An arrow shows its state by its alpha alone: 1 when lit, 150/255 or about 0.59 when dim.
    float arrowAlpha(int node, int arrow) {
        return w.object(kTemple + "Nodes/Node" + std::to_string(node) + "/arrow" + std::to_string(arrow))
            .getComponent<platform::Image>()->color.a;
    }
    // The text of the newest message pop-out.
    std::string lastMessage() {
        // Each match overwrites the one before, so the last pop-out in the engine's order wins.
        // The result is empty when no message is open.
        std::string out;
        for (auto* p : w.engine().findObjectsOfType<YWPopoutController>())
            if (p->gameObject().name() == "PopoutMessage" && p->alertWindow)
                if (auto* t = p->alertWindow->getComponentInChildren<platform::Text>()) out = t->text;
        return out;
    }

    PlayWorld w;
};

TEST_F(TemplePlay, PricesCurrenciesAndAPurchaseWithTheExactBalance) {
    raise(Career::Soldier, Node::Dodge, 4);
    // The balance is exactly the price of the step from level 4 to 5, which tests the edge where
    // the balance equals the price and ends at zero.
    dm().addElfStoneNum(Number(800000));
    open();
    // No node was tapped yet: the temple opens on the soldier's Dodge, so its price and level are
    // already in the detail.
    EXPECT_EQ(w.text(kDetail + "buyPriceText"), "800000");
    EXPECT_EQ(coin(), "Sprites/Currency/elfStone");
    EXPECT_EQ(w.text(kDetail + "levelText"), "Lv.4");
    w.tap(kDetail + "BuyButton");
    EXPECT_EQ(lastMessage(), ZNGameManager::T("UpgradeSuccess"));
    EXPECT_EQ(dm().getTempleLevelByType(Career::Soldier, Node::Dodge), 5);
    EXPECT_EQ(dm().getElfStoneNum(), Number::Zero) << "a balance equal to the price buys";
    // From level 5 the node is paid in crystals. The second tap therefore fails for want of
    // crystals, and the level has to stay at 5.
    EXPECT_EQ(w.text(kDetail + "buyPriceText"), "50");
    EXPECT_EQ(coin(), "Sprites/Currency/crystal");
    w.tap(kDetail + "BuyButton");
    EXPECT_EQ(lastMessage(), ZNGameManager::T("C7StatueText10")) << "no crystals";
    EXPECT_EQ(dm().getTempleLevelByType(Career::Soldier, Node::Dodge), 5);

    raise(Career::Soldier, Node::Cri, 10);
    tapNode(2);
    // At the top level the price text stays filled, so the missing buy button is what tells that
    // nothing more can be bought.
    EXPECT_EQ(w.text(kDetail + "buyPriceText"), "30000");
    EXPECT_EQ(coin(), "Sprites/Currency/crystal");
    EXPECT_FALSE(buyShown()) << "level 10 is the top";
}

TEST_F(TemplePlay, LocksArrowsAndTexts) {
    // CriDmg stops at 4, one level short of what Hp waits for, so Node3 shows its lock with one
    // arrow lit and the other dim.
    raise(Career::Soldier, Node::Dodge, 5);
    raise(Career::Soldier, Node::CriDmg, 4);
    open();
    EXPECT_TRUE(w.object(kTemple + "Nodes/Node3/lockImg").activeSelf()) << "Hp waits for CriDmg 5";
    EXPECT_FLOAT_EQ(arrowAlpha(3, 1), 1.0f);
    EXPECT_FLOAT_EQ(arrowAlpha(3, 2), 150.0f / 255.0f);
    tapNode(3);
    EXPECT_EQ(lastMessage(), ZNGameManager::T("C7Knight33"));
    EXPECT_FALSE(buyShown());

    tapNode(6);
    EXPECT_NE(w.text(kDetail + "itemNextDes").find("-5"), std::string::npos) << "the taunt's step falls";

    // The mage's level is raised while the temple is open on the soldier. Tapping the career
    // afterwards makes the detail show the new level.
    raise(Career::Mage, Node::Skill3, 3);
    w.tap(kTemple + "Careers/Career1");
    w.advance(0.2f);
    tapNode(8);
    EXPECT_NE(w.text(kDetail + "itemDes").find("295<color=#68C26CFF>(45)</color>"), std::string::npos)
        << w.text(kDetail + "itemDes");
    EXPECT_NE(w.text(kDetail + "itemName").find(ZNGameManager::T("C7Knight31")), std::string::npos);

    // The stones are added so that the refusal has to come from the locked career and not from an
    // empty purse.
    dm().addElfStoneNum(Number(1000000));
    w.tap(kTemple + "Careers/Career11");
    w.advance(0.2f);
    w.tap(kDetail + "BuyButton");
    EXPECT_EQ(lastMessage(), ZNGameManager::T("unlockCareer")) << "the dancer is locked";
    EXPECT_EQ(dm().getTempleLevelByType(Career::Dancer, Node::Dodge), 0);
}
} // namespace
