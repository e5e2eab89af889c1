// The invitation panel reached from the account page: the own code made on first
// opening, a friend's code entered once, and the rewards collected in row order, with
// the counts kept by the cloud store's own rules.
#include "foundations/Utility.h"
#include "platform/engine/object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "rules/ZNDataManager.h"
#include "shell/cloud/KVInvitePanel.h"
#include "shell/cloud/KVInviteRules.h"
#include "shell/cloud/KVSaveManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/identity.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
const std::string kAccount = "SettingCanvas/SettingPanel/Account/";
const std::string kInvitePanel = kAccount + "InvitePanel/";
const char* kInvitePanelOkay = "PopoutConfirm/AlertWindow/OkayButton";

// The account page opened for a signed-in player, with helpers that act on the cloud store as
// other accounts. Those helpers change who is logged in to the store, so the tests run them before
// the invitation panel is opened.
struct Invites {
    PlayWorld world;
    platform::FakeServices fakes = world.fakes();
    // Borrowed from openAccountPanel and set in the constructor; panel() must not be used before
    // that.
    KVSaveManager* page = nullptr;

    Invites() {
        ZNDataManager::Instance();
        world.advance(0.5f);
        // The sign-in comes before the page opens, so the page starts with a known player.
        fakes.games->signIn({});
        page = &KVSaveManager::openAccountPanel(world.engine());
        settle();
    }
    // A reply may lead to a further request once frames are played, so the wait for the store is
    // repeated between short advances.
    void settle() {
        for (int i = 0; i < 6; ++i) {
            fakes.cloud->waitIdle();
            world.advance(0.2f);
        }
    }
    void openInvites() {
        world.tap(kAccount + "SavePanel/InviteBtn");
        settle();
    }
    // Another account's record holding `code`, and `entered` accounts that entered it.
    void friendWithCode(const std::string& id, const std::string& code, int entered = 0) {
        logInAs(id);
        save(id, code);
        // The function call carries only the code, so each guest logs in first to be the one who
        // enters it. Guest names are built from the friend's id, as in friend-1-guest0, which
        // keeps them apart between friends. On return the store is still logged in as the last
        // account used.
        for (int i = 0; i < entered; ++i) {
            std::string other = id + "-guest" + std::to_string(i);
            logInAs(other);
            save(other, "");
            fakes.cloud->callFunction("enterInviteCode", {{"code", code}}, [](const auto&, nlohmann::json) {});
            fakes.cloud->waitIdle();
        }
    }
    void logInAs(const std::string& id) {
        // The player's own account is its installation's; others are installations of their own.
        auto games = fakes.games;
        // Captures games by value, so the proof does not depend on this method's locals when the
        // store calls it.
        auto own = [games](const std::string& nonce) { return games->identityToken(nonce); };
        fakes.cloud->logInWith("games", id, id == games->userId() ? platform::CloudStore::IdentityProof(own) : proofOf(id),
                               [](const platform::CloudResult& r, platform::CloudUser) { EXPECT_TRUE(r.ok()) << r.error; });
        fakes.cloud->waitIdle();
    }
    // An empty code leaves the field out of the record instead of storing an empty text. Callers
    // log in as the same id first.
    void save(const std::string& id, const std::string& code) {
        platform::CloudRecord r("gameData");
        r.set("userName", id);
        if (!code.empty()) r.set("inviteCode", code);
        fakes.cloud->save(r, [](const auto&, platform::CloudRecord) {});
        fakes.cloud->waitIdle();
    }
    KVInvitePanel& panel() { return *page->invitePanel.get(); }
    std::string message() { return world.text("PopoutConfirm/AlertWindow/MessageText"); }
    // Pasted into the field, as a player would.
    void enter(const std::string& code) {
        world.tap(kInvitePanel + "Tabs/InputTab");
        auto* field = world.object(kInvitePanel + "InputPanel/CodeInput").getComponent<platform::InputField>();
        // insert adds to what the field holds, so without clearing it the codes tried one after
        // another would run together.
        field->setText("");
        field->insert(code);
        world.tap(kInvitePanel + "InputPanel/ConfirmBtn");
        settle();
    }
};
} // namespace

TEST(InvitePanel, FirstOpeningMakesTheCodeAndAFriendsCodeIsTakenOnceForTheGemsGranted) {
    Invites t;
    const std::string friendCode = KVInviteRules::drawCode();
    t.friendWithCode("friend-1", friendCode);
    t.openInvites();
    ASSERT_TRUE(t.world.shows(kInvitePanel + "MyCodeText"));
    const std::string mine = t.panel().myInviteCode;
    EXPECT_TRUE(KVInviteRules::isCode(mine)) << mine;
    EXPECT_EQ(t.world.text(kInvitePanel + "MyCodeText"), ZNGameManager::T("Invite_11") + mine);

    t.world.tap(kInvitePanel + "CopyBtn");
    EXPECT_EQ(t.fakes.device->clipboard(), mine);
    t.world.tap(kInvitePanelOkay);
    t.world.advance(1);

    auto& dm = ZNDataManager::Instance();
    // One level short of the 150 that the message names; at exactly 150 below, the entry is let
    // through.
    dm.playerData->set_newBestLevel(149);
    t.enter(friendCode);
    EXPECT_EQ(t.message(), Utility::ReplaceAll(ZNGameManager::T("PassLevelMsg"), "{0}", "150"));
    t.world.tap(kInvitePanelOkay);
    t.world.advance(1);

    dm.playerData->set_newBestLevel(150);
    struct Case {
        std::string code;
        const char* hint;
    };
    // The friend's code cut to eleven characters, with one character too many, and doubled; then
    // the player's own code, which is well formed but gets the same hint.
    for (const Case& c : {Case{friendCode.substr(0, 11), "Invite_3"}, Case{friendCode + "x", "Invite_3"},
                          Case{friendCode + friendCode, "Invite_3"}, Case{mine, "Invite_3"}}) {
        t.enter(c.code);
        EXPECT_EQ(t.world.text(kInvitePanel + "InputPanel/InputCodeHint"), ZNGameManager::T(c.hint)) << c.code;
    }

    // A well-formed code nobody holds: the store refuses it, nothing is granted.
    const int gems = dm.GetGem();
    t.enter(KVInviteRules::drawCode());
    EXPECT_EQ(t.message(), ZNGameManager::T("OP_FAIL"));
    t.world.tap(kInvitePanelOkay);
    t.world.advance(1);
    EXPECT_EQ(dm.GetGem(), gems);

    // The hint names what the store grants, and that is what arrives.
    EXPECT_NE(t.world.text(kInvitePanel + "InputPanel/InputRewardGemHint").find("500"), std::string::npos);
    t.enter(friendCode);
    EXPECT_EQ(dm.GetGem(), gems + 500);
    EXPECT_EQ(t.panel().inviterCode, friendCode);
    t.world.tap("PopoutGemRewardConfirmCon/AlertWindow/OkayButton");
    t.world.advance(1);
    // A fresh code like this one got OP_FAIL earlier; now that an inviter is recorded, the panel
    // answers with its own hint and the gems stay as they were.
    t.enter(KVInviteRules::drawCode());
    EXPECT_EQ(t.world.text(kInvitePanel + "InputPanel/InputCodeHint"), ZNGameManager::T("Invite_4"));
    EXPECT_EQ(dm.GetGem(), gems + 500);
}

TEST(InvitePanel, RewardsAreTakenInRowOrderOnePerInvitedFriend) {
    Invites t;
    const std::string code = KVInviteRules::drawCode();
    // The player's record gets its code before the panel opens, so the panel takes up this code,
    // the one the guests enter, and does not draw another.
    t.logInAs(t.fakes.games->userId());
    t.save(t.fakes.games->userId(), code);
    for (int i = 0; i < 3; ++i) {
        std::string other = "guest" + std::to_string(i);
        t.logInAs(other);
        t.save(other, "");
        t.fakes.cloud->callFunction("enterInviteCode", {{"code", code}}, [](const platform::CloudResult& r, nlohmann::json) {
            EXPECT_TRUE(r.ok()) << r.error;
        });
        t.fakes.cloud->waitIdle();
    }
    t.openInvites();
    ASSERT_EQ(t.panel().myInviteCode, code);
    ASSERT_EQ(t.panel().inviteNum, 3);
    // Looks the button up anew on each call, so it can be asked again after a claim. Rows count
    // from 1.
    auto claimable = [&](int row) {
        return t.world.object(kInvitePanel + "Rewards/Row" + std::to_string(row) + "/RewardBtn")
            .getComponent<platform::Button>()
            ->interactable;
    };
    // Three friends entered the code, so rows 1 to 3 can be tapped and rows 4 to 6 cannot.
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(claimable(row), row <= 3) << row;

    auto& dm = ZNDataManager::Instance();
    const int gems = dm.GetGem();
    // Row 2 is open, as two friends are enough for it, but row 1 has not been taken: the tap
    // brings a notice and no gems.
    t.world.tap(kInvitePanel + "Rewards/Row2/RewardBtn");
    t.world.advance(0.5f);
    EXPECT_EQ(t.message(), ZNGameManager::T("Invite_10"));
    t.world.tap(kInvitePanelOkay);
    t.world.advance(1);
    EXPECT_EQ(dm.GetGem(), gems);

    t.world.tap(kInvitePanel + "Rewards/Row1/RewardBtn");
    t.settle();
    EXPECT_EQ(dm.GetGem(), gems + 100);
    // A row that was taken closes and changes its label, so it cannot be collected twice.
    EXPECT_FALSE(claimable(1));
    EXPECT_EQ(t.world.text(kInvitePanel + "Rewards/Row1/RewardBtn"), ZNGameManager::T("Invite_9"));
    t.world.tap("PopoutGemRewardConfirmCon/AlertWindow/OkayButton");
    t.world.advance(1);
    // The same tap that was refused before now pays, since row 1 is taken: 100 more gems, 200 in
    // all.
    t.world.tap(kInvitePanel + "Rewards/Row2/RewardBtn");
    t.settle();
    EXPECT_EQ(dm.GetGem(), gems + 200);
}
