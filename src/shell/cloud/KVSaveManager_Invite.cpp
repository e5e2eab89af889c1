// The account page's invitations: the switch read from the cloud's parameters, the
// account's own code, entering a friend's code and collecting the rewards. The counts and
// the entered code are the store's to write ("enterInviteCode", "collectInviteReward",
// see KVInviteRules); gems are granted only after the store has answered.
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/cloud/KVCloudUpload.h"
#include "shell/controls/KVCountDown.h"
#include "shell/cloud/KVInvitePanel.h"
#include "shell/cloud/KVInviteRules.h"
#include "shell/cloud/KVSaveManager.h"
#include "shell/pages/KVSettingPanel.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
// Reads a flag and clears it in one go, so each answer is handled once.
bool take(bool& flag) { return flag ? (flag = false, true) : false; }
} // namespace

std::string KVSaveManager::GetRandomInviteCode() { return KVInviteRules::drawCode(); }

// Returns true when a flag was handled. The else-if chain stops at the first flag that is set, so
// the later ones are not even read and stay set for a later call: with the data flag and the
// switch flag both up, the panel is opened first and the button refreshed next time.
bool KVSaveManager::handleInviteFlag() {
    if (take(inviteDataSuccessFlag)) {
        hideLoading();
        if (auto* panel = invitePanel.get()) {
            UIEffectManager::Instance().showAnimFadeIn(panel->gameObject());
            panel->inviteNum = inviteNum;
            panel->inviteRewardGetNum = inviteRewardGetNum;
            panel->myInviteCode = myInviteCode;
            panel->inviterCode = inviterCode;
            panel->initInvitePanel();
        }
    } else if (take(inviterCodeExistFlag)) {
        // Only raises the next flag, which a later call picks up; the overlay therefore stays up
        // until the gems are granted.
        setInviterCode();
    } else if (take(inviterCodeSuccessFlag)) {
        hideLoading();
        if (auto* panel = invitePanel.get()) {
            panel->inviterCode = inviterCode;
            panel->initInvitePanel();
        }
        // Outside the panel check, so the gems are granted even if the panel no longer exists.
        getGem(inviteRewardGemNum);
    } else if (take(inviteRewardAddNumSuccessFlag)) {
        hideLoading();
        if (auto* panel = invitePanel.get()) {
            // Rows count from 1 and the panel's index from 0, so row 3 becomes index 2. The index
            // has to be set before getRewardGem, and the count is raised before the panel is drawn
            // again.
            panel->currRewarIndex = inviteRewardRow - 1; // the row the store counted
            panel->getRewardGem();
            panel->inviteRewardGetNum += 1;
            panel->initInvitePanel();
        }
    } else if (take(inviteOpenDataSuccess)) {
        // No hideLoading here, because the switch is read without showing the overlay.
        if (auto* b = inviteBtn.get()) b->refreshBtnState(isPlayerLogin() && inviteOpenState);
    } else {
        return false;
    }
    return true;
}

// Reads the switch in the background. On an error, an empty result or an incomplete row nothing is
// handed over, so the page keeps what it had: at first a closed switch and 500 gems.
void KVSaveManager::checkInviteOpenState() {
    Knock knock = knocker();
    try {
        cloud().find("gameParam", "Param", platform::CloudValue(std::string("ALL")),
                     [knock](const platform::CloudResult& r, std::vector<platform::CloudRecord> rows) {
                         if (!r.ok() || rows.empty()) return;
                         const auto& row = rows.front();
                         // Both fields are required, so that the switch and the reward always
                         // change together.
                         if (!row.has("state") || !row.has("inviteRewardGemNum")) return;
                         int gems = static_cast<int>(row.getInt("inviteRewardGemNum"));
                         bool open = row.getInt("state") == 1;
                         knock([gems, open](KVSaveManager& p) {
                             p.inviteRewardGemNum = gems;
                             p.inviteOpenState = open;
                             p.inviteOpenDataSuccess = true;
                         });
                     });
    } catch (const platform::CloudError& err) {
        platform::logWarning("account: the invitation switch cannot be read: ", err.what());
    }
}

void KVSaveManager::inviteBtnTapped() {
    if (requestRunning()) return;
    if (!isPlayerLogin()) return popOutMsg(ZNGameManager::T("NOT_LOGIN"));
    ZNGameManager::Instance().DEBUG_SHOW_INVITE = false;
    // The badges go out on the tap itself, before the request, whatever the answer turns out to
    // be.
    if (auto* dot = redDotController.get()) dot->hideRedDot();
    if (auto* s = settingPanel.get())
        for (auto* dot : {s->inviteRedDot1.get(), s->inviteRedDot2.get()})
            if (dot) dot->hideRedDot();
    if (auto* t = loadingText.get()) t->text = ZNGameManager::T("LOADING");
    showLoading();
    Knock knock = knocker();
    std::string account = getUserUniqId();
    // Once the overlay is up, each way out has to raise some flag. An exit without one would leave
    // the overlay up, and further taps would be ignored.
    auto fail = [knock] { knock([](KVSaveManager& p) { p.downloadDataFailFlag = true; }); };
    auto found = [knock, fail, account](const platform::CloudResult& r, std::vector<platform::CloudRecord> records) {
        if (!r.ok()) return fail();
        platform::CloudRecord record("gameData");
        // An account without a record gets one with zero counts, made only in memory here; it
        // reaches the store together with its code in storeInviteCode.
        if (records.empty()) {
            record.set("userName", account);
            record.set("inviterCode", "");
            record.set("inviteCodeNum", 0);
            record.set("inviteCodeGetNum", 0);
        } else {
            record = std::move(records.front());
        }
        knock([record](KVSaveManager& p) {
            p.inviteNum = static_cast<int>(record.getInt("inviteCodeNum"));
            p.inviteRewardGetNum = static_cast<int>(record.getInt("inviteCodeGetNum"));
            p.myInviteCode = record.getString("inviteCode");
            // The friend's code counts only in a record that has an own code as well; otherwise it
            // is taken as not entered.
            p.inviterCode = record.has("inviteCode") ? record.getString("inviterCode") : std::string();
            // The length alone decides whether the account already has a code. A code of the right
            // length is shown without any write; an empty one or one of another length is replaced
            // by a new one.
            if (p.myInviteCode.size() == KVInviteRules::kCodeLength) {
                p.inviteDataSuccessFlag = true;
                return;
            }
            p.storeInviteCode(record, kCodeDraws);
        });
    };
    KVCloudUpload::findAccountRecords(cloud(), engine().services().games, account, found, [fail](const std::string& why) {
        platform::logWarning("account: the invitation record cannot be read: ", why);
        fail();
    });
}

// Gives the record a fresh code and saves it; a code that another record holds is drawn
// again, up to `drawsLeft` times in all.
void KVSaveManager::storeInviteCode(platform::CloudRecord record, int drawsLeft) {
    std::string code = GetRandomInviteCode();
    record.set("inviteCode", code);
    Knock knock = knocker();
    try {
        // The callback carries its own copy of the record, so a retry can reuse it and just
        // overwrite the code.
        cloud().save(record, [knock, record, code, drawsLeft](const platform::CloudResult& r, platform::CloudRecord) {
            if (r.ok())
                return knock([code](KVSaveManager& p) {
                    // The page learns the code only after the store has accepted it, so a code
                    // that lost to another record is never shown.
                    p.myInviteCode = code;
                    p.inviteDataSuccessFlag = true;
                });
            bool taken = KVInviteRules::isCodeTaken(r.error);
            // The retry goes through the knocker because storeInviteCode makes a new knocker
            // itself, which must happen on the main thread. Only a taken code is drawn again, any
            // other error ends at once. Starting from 5, the saves run with 5, 4, 3, 2 and 1 draws
            // left, and a fifth clash raises the failure flag.
            knock([record, taken, drawsLeft](KVSaveManager& p) {
                if (taken && drawsLeft > 1) return p.storeInviteCode(record, drawsLeft - 1);
                p.downloadDataFailFlag = true;
            });
        });
    } catch (const platform::CloudError& err) {
        platform::logWarning("account: the invite code cannot be saved: ", err.what());
        // Set directly, as this branch still runs on the main thread within the call.
        downloadDataFailFlag = true;
    }
}

// Logs the account in, calls the store's function and passes its reply to answered on the main
// thread. All failures end in one place, but after a good reply it is up to answered to raise a
// flag.
void KVSaveManager::callInviteFunction(const std::string& name, nlohmann::json params,
                                       std::function<void(KVSaveManager&, const nlohmann::json&)> answered) {
    Knock knock = knocker();
    // May run on the store's thread, so it logs and leaves the page to the knocker.
    auto fail = [knock, name](const std::string& why) {
        platform::logWarning("account: ", name, " failed: ", why);
        knock([](KVSaveManager& p) { p.downloadDataFailFlag = true; });
    };
    // Fetched now, on the main thread, so that the login callback needs no access to the page.
    platform::CloudStore* store = &cloud();
    auto call = [store, name, params, knock, fail, answered](bool loggedIn) {
        if (!loggedIn) return fail("the account could not be logged in");
        // Needs its own try: the callback can run after this method has returned, where the outer
        // one no longer catches anything.
        try {
            store->callFunction(name, params, [knock, fail, answered](const platform::CloudResult& r, nlohmann::json out) {
                if (!r.ok()) return fail(r.error);
                knock([answered, out](KVSaveManager& p) { answered(p, out); });
            });
        } catch (const platform::CloudError& err) {
            fail(err.what());
        }
    };
    try {
        KVCloudUpload::logInAccount(cloud(), engine().services().games, getUserUniqId(), call);
    } catch (const platform::CloudError& err) {
        fail(err.what());
    }
}

void KVSaveManager::inputInviterCode(const std::string& code) {
    if (requestRunning()) return;
    inviterCode = code;
    if (auto* t = loadingText.get()) t->text = ZNGameManager::T("LOADING");
    showLoading();
    callInviteFunction("enterInviteCode", {{"code", code}}, [](KVSaveManager& p, const nlohmann::json& out) {
        // The reply may carry the reward to pay. If it is missing or no whole number, the amount
        // read with the switch, or the default, stays in force.
        if (out.is_object() && out.contains("inviteRewardGemNum") && out["inviteRewardGemNum"].is_number_integer())
            p.inviteRewardGemNum = out["inviteRewardGemNum"].get<int>();
        p.inviterCodeExistFlag = true;
    });
}

// The store has recorded the code with the credit, in one step; nothing is left to write.
void KVSaveManager::setInviterCode() { inviterCodeSuccessFlag = true; }

void KVSaveManager::addInviteNum() {
    if (requestRunning()) return;
    if (auto* t = loadingText.get()) t->text = ZNGameManager::T("LOADING");
    showLoading();
    // No row is sent along: the store picks the row and names it in its reply.
    callInviteFunction("collectInviteReward", nlohmann::json::object(), [](KVSaveManager& p, const nlohmann::json& out) {
        if (!out.is_object() || !out.contains("row") || !out["row"].is_number_integer()) {
            p.downloadDataFailFlag = true;
            return;
        }
        int row = out["row"].get<int>();
        // Guards the index made from the row later: a row of 0 would become -1.
        if (row < 1 || row > KVInviteRules::kMaxRewards) {
            p.downloadDataFailFlag = true;
            return;
        }
        p.inviteRewardRow = row;
        p.inviteRewardAddNumSuccessFlag = true;
    });
}

void KVSaveManager::getGem(int num) { KVInvitePanel::grantGems(num); }
