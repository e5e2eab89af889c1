// The built-in gift codes: the developer codes (developer builds only), the maker's and
// the publisher's. Each code is a salted hash in the setting "redeem.code.<name>", whose
// default ships in the asset "Config/RedeemCodes"; the typed text is never kept.
#include "shop/online/KVRedeem.h"

#include "foundations/DateTime.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/password_hash.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <nlohmann/json.hpp>

namespace {
constexpr int kRedeemCodesPopoutOrder = 901;
constexpr int kFirstReleasePotion = 10067, kFirstReleaseMaterial = 10021;

bool isTorven() { return ZNGameManager::Instance().channelType == ZNConstants::ChannelType::TORVEN; }

bool beforeClosing(std::string_view moment) {
    const auto closing = DateTime::parseMoment(moment);
    // A moment that can't be parsed counts as closed, and so does the closing moment itself, since
    // the time left must be above zero.
    return closing && (*closing - ZNDataManager::getMyCurrTime()).totalSeconds() > 0;
}

void redeemCodesMessage(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), kRedeemCodesPopoutOrder); }
}  // namespace

// What grantPack hands out: one kind of potion with its count, whether it can be used in the game,
// and the coins and gems.
struct KVRedeem::Pack {
    int potionId, potionCount;
    bool canUseInGame;
    int coins, gems;
};

bool KVRedeem::matchesBuiltIn(const std::string& code, const std::string& name) const {
    auto& e = engine();
    // A value in the settings overrides the shipped one. The asset is loaded only when the setting
    // is empty.
    std::string stored = e.settings().getString(name);
    if (stored.empty())
        if (auto shipped = e.resources().loadJson("Config/RedeemCodes"); shipped && shipped->is_object())
            stored = shipped->value(name, std::string());
    // A name with no stored hash matches no code, so a missing entry switches that code off.
    return !stored.empty() && platform::checkPassword(code, stored);
}

// Without VANTORELS_DEV_TOOLS the body is just the final return, and the typed code goes on to the
// maker's codes.
bool KVRedeem::grantDeveloperCode([[maybe_unused]] const std::string& code) {
#if VANTORELS_DEV_TOOLS
    auto& dm = ZNDataManager::Instance();
    if (matchesBuiltIn(code, "redeem.code.dev1")) {
        // Both ranges include their ends: 12 materials here and 5 in the next loop, 300 of each.
        for (int id = 10083; id <= 10094; ++id) dm.addMaterial(id, 300);
        for (int id = 10099; id <= 10103; ++id) dm.addMaterial(id, 300);
        redeemCodesMessage("Recive new class Package");
        return true;
    }
    if (matchesBuiltIn(code, "redeem.code.dev2")) {
        dm.AddCoin(Number("1000000000"));
        dm.addCrystalNum(Number(10000));
        dm.addElfStoneNum(Number(10000));
        dm.addMaterial(10023, 10000);
        dm.addMaterial(10024, 10000);
        getGem(100000);
        return true;
    }
#endif
    return false;
}

// Returns the number of the matching code, or 0. Only code 1 has a separate hash for the
// publisher's edition; codes 2 to 5 are shared by both editions.
int KVRedeem::makerCode(const std::string& code) const {
    if (matchesBuiltIn(code, isTorven() ? "redeem.code.maker1.torven" : "redeem.code.maker1")) return 1;
    for (int n = 2; n <= 5; ++n)
        if (matchesBuiltIn(code, "redeem.code.maker" + std::to_string(n))) return n;
    return 0;
}

int KVRedeem::publisherCode(const std::string& code) const {
    for (int n = 1; n <= 4; ++n)
        if (matchesBuiltIn(code, "redeem.code.publisher" + std::to_string(n))) return n;
    return 0;
}

// Flags 1 to 8 of the settings record; maker code 5 and publisher code 4 share flag 5.
int KVRedeem::flag(int n) const {
    auto& s = *ZNDataManager::Instance().settingData;
    switch (n) {
    case 1: return s.giftCodeRedeemed1() ? 1 : 0;
    case 2: return s.giftCodeRedeemed2();
    case 3: return s.giftCodeRedeemed3();
    case 4: return s.giftCodeRedeemed4();
    case 5: return s.giftCodeRedeemed5();
    case 6: return s.giftCodeRedeemed6();
    case 7: return s.giftCodeRedeemed7();
    case 8: return s.giftCodeRedeemed8();
    default: return 0;
    }
}

void KVRedeem::setFlag(int n, int value) {
    auto& s = *ZNDataManager::Instance().settingData;
    switch (n) {
    case 1: s.set_giftCodeRedeemed1(value != 0); break;
    case 2: s.set_giftCodeRedeemed2(value); break;
    case 3: s.set_giftCodeRedeemed3(value); break;
    case 4: s.set_giftCodeRedeemed4(value); break;
    case 5: s.set_giftCodeRedeemed5(value); break;
    case 6: s.set_giftCodeRedeemed6(value); break;
    case 7: s.set_giftCodeRedeemed7(value); break;
    case 8: s.set_giftCodeRedeemed8(value); break;
    // Writing an unknown flag does nothing, which makes setFlag(0, 0) harmless when enteredFlag_
    // was never set.
    default: break;
    }
}

// Grants a maker's code once for each flag. The flag is set before the grant, so a pack that can't
// be delivered has to clear it again.
void KVRedeem::checkQuillfenRedeem(int code) {
    if (code == 5) {
        if (beforeClosing("20190703000000") && flag(5) == 0) {
            setFlag(5, 1);
            hideLoading();
            setStatus(kRedeemed);
            CheckRedeemSuccessGem(200);
        } else {
            // A closed offer and a used flag share this answer, so both show the text for a used
            // code.
            CheckRedeemFailWithResultCode("2");
        }
        return;
    }
    if (code < 1 || code > 4) return;
    if (flag(code) == 1) return CheckRedeemFailWithResultCode("2");
    setFlag(code, 1);
    // Outside the publisher's edition, codes 1 to 4 each give 50 gems and need no room in the
    // potion bag.
    if (!isTorven()) return CheckRedeemSuccessGem50();
    // grantPack clears this flag when the bag is full, so it has to be set before the pack is
    // granted.
    enteredFlag_ = code;
    if (code == 1) CheckRedeemSuccessTVGift1();
}

// Each branch tests its flag, and codes 3 and 4 their closing moment too. A branch that is entered
// counts as granted even if its pack is then refused for a full bag, so the player sees the
// full-bag message alone.
void KVRedeem::checkTorVenRedeem(int code) {
    bool granted = false;
    if (code == 1 && flag(6) != 1) {
        granted = true;
        setFlag(6, 1);
        // This pack clears flag 6 itself and leaves enteredFlag_ untouched.
        firstReleasePack();
    } else if (code == 2 && flag(7) != 1) {
        granted = true;
        setFlag(7, 1);
        enteredFlag_ = 7;
        CheckRedeemSuccessTVGift2();
    } else if (code == 3 && beforeClosing("20190524000000") && flag(8) != 1) {
        granted = true;
        setFlag(8, 1);
        hideLoading();
        setStatus(kRedeemed);
        getGem(200);
    } else if (code == 4 && beforeClosing("20190601000000") && flag(5) == 0) {
        // Setting flag 5 here also uses up maker's code 5, and the reverse holds.
        granted = true;
        setFlag(5, 1);
        hideLoading();
        setStatus(kRedeemed);
        enteredFlag_ = 5;
        CheckRedeemSuccessTVGift0513();
    }
    // Used, closed and unknown codes all end here. Result code "3" gives the general failure
    // message with 3 after the status text, not the text for a used code.
    if (!granted) CheckRedeemFailWithResultCode("3");
}

void KVRedeem::refuseFull() {
    hideLoading();
    redeemCodesMessage("Inventory_Full_Buy");
}

void KVRedeem::firstReleasePack() {
    auto& dm = ZNDataManager::Instance();
    // The bag is checked before anything is handed out, so the pack is given whole or not at all.
    // On a refusal flag 6 goes back to 0 and the code can be entered again.
    if (dm.checkPotionUpToMaxNum(0)) {
        refuseFull();
        setFlag(6, 0);
        return;
    }
    hideLoading();
    setStatus(kRedeemed);
    dm.addPotion(kFirstReleasePotion, true, 10);
    dm.AddCoin(10000);
    dm.addMaterial(kFirstReleaseMaterial, 10);
    YWPopoutController::CreateTVGif1PopoutAlert("", kRedeemCodesPopoutOrder, true,
                                                YWPopoutController::PopoutWindowAlertType::ConfrimMessage, {}, "con");
}

// The fields follow the order of Pack: here 8 of potion 10090, not usable in the game, with 88888
// coins and 188 gems.
void KVRedeem::CheckRedeemSuccessTVGift1() { grantPack({10090, 8, false, 88888, 188}); }
void KVRedeem::CheckRedeemSuccessTVGift2() { grantPack({10068, 8, false, 50000, 150}); }
void KVRedeem::CheckRedeemSuccessTVGift0513() { grantPack({10090, 5, false, 99999, 188}); }

// A full potion bag grants nothing and leaves the code redeemable.
void KVRedeem::grantPack(const Pack& pack) {
    auto& dm = ZNDataManager::Instance();
    if (dm.checkPotionUpToMaxNum(0)) {
        refuseFull();
        // The caller set this flag before granting. With publisher's code 2, flag 7 goes to 1
        // there and back to 0 here.
        setFlag(enteredFlag_, 0);
        return;
    }
    hideLoading();
    setStatus(kRedeemed);
    // Stays empty when the potion table has no row with this id; the grant goes ahead anyway.
    std::string image;
    const ResourceTable table = dm.ReadFromCSV("potion");
    for (const TableRow& row : table)
        if (row.getInteger("id") == pack.potionId) {
            image = std::string(row["image"]);
            break;
        }
    const std::string name = ZNGameManager::T("POTION_NAME_" + std::to_string(pack.potionId));
    dm.addPotion(pack.potionId, pack.canUseInGame, pack.potionCount);
    // The window only reports the pack. The coins and gems are added right after it is created,
    // without waiting for the player to close it.
    YWPopoutController::CreateDailyNoviceGiftBuySuccessPopoutAlert(
        pack.potionCount, pack.gems, image, name, ZNGameManager::T("YouGot"), "X" + std::to_string(pack.coins),
        kRedeemCodesPopoutOrder, true, YWPopoutController::PopoutWindowAlertType::ConfrimOrCancel, {},
        "Windows/PopoutNoviceGiftPurchaseSuccessConfirmCon");
    dm.AddCoin(pack.coins);
    dm.ChangeGem(pack.gems);
}
