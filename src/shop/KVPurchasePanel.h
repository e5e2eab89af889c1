#pragma once
// The purchase panel: the buy operations of every paid product (the checks made before
// the store is asked, then a started entry in the ledger and the store's purchase) and
// the delivery operation of each, which the store path and the host path call once the
// purchase is verified and charged. It registers itself as the game manager's store panel.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/HXHook.h"
#include "shop/KVPurchaseLedger.h"

#include <array>
#include <optional>
#include <string>

namespace platform {
class Engine;
class Object;
class Text;
}  // namespace platform
class KVBasicRedDotController;
class Purchaser;
class ZNHomeScene;
class KVDoubleCoinPanel;

class KVPurchasePanel : public platform::Component {
public:
    using CareerType = ZNConstants::CareerType;
    using GiftType = ZNConstants::NovinceGiftType;

    // Goods that belong to later screens, bound by them at start.
    struct Hooks {
        HXHook<> summonSuccess{"summon pack"};                        // plays and grants a summon pack
        HXHook<CareerType> initNewClassSummonPackage{"new-class pack"};  // shows and grants the career's pack
        HXHook<> getKnightStar5{"five-star knight"};                  // the weekly row's knight reveal
        HXHook<> buyFondSuccess{"chapter fund"};                      // the sign-in panel marks it bought
        HXHook<> initWeeklyReward{"weekly reward"};
        // Asks the player for the career of a paid new-class pack whose choice was lost.
        HXHook<std::string> askNewClassCareer{"new-class career choice"};
    };
    static Hooks& hooks(platform::Engine& engine);

    static constexpr std::array<int, 6> gemDoubleNums = {180, 1000, 2400, 3200, 12000, 28500};
    static constexpr std::array<int, 6> gemAddNums = {16, 86, 296, 366, 1466, 3766};

    platform::Ref<Purchaser> purchaser;
    platform::Ref<platform::Object> loadingPanel, noviceGift;
    platform::Ref<platform::Text> ticketContentText, summonTimesText, vipText;
    platform::Ref<ZNHomeScene> homeScene;
    platform::Ref<KVDoubleCoinPanel> doubleCoinPanelGP;
    platform::Ref<KVBasicRedDotController> rebateReddot;  // the town's rebate badge when unset
    int noviceGoldNum = 5000;
    GiftType giftType = GiftType::NovinceGiftType1;
    int currNoviceGoldNum = 0;
    CareerType newClassGiftType = CareerType::NONE;
    float remainT = -1;

    void Awake() override;

    // ---- buying ------------------------------------------------------------------------
    void buyGem50();
    void buyGem300();
    void buyGem800();
    void buyGem68();
    void buyGem98();
    void buyGem328();
    void buyGem648();
    void buyStar5Knight();
    void buyDoubleCoin();
    void buyFond();
    void buySummon();
    void buyNewClass(CareerType type);
    void buyNoviceGift1();
    void buyNoviceGift2();
    void buyNoviceGift3();
    void buyNoviceGift();
    void buyDailyNoviceGift();
    void VIPBtnTapped();
    void purchaseVip();

    // ---- delivering --------------------------------------------------------------------
    void getGem(int num);
    void buyGem50Success() { deliverPack(0); }
    void buyGem300Success() { deliverPack(1); }
    void buyGem68Success() { deliverPack(2); }
    void buyGem98Success() { deliverPack(3); }
    void buyGem328Success() { deliverPack(4); }
    void buyGem648Success() { deliverPack(5); }
    void buyGem800Success();
    void purchaseNoviceGiftSuccess();
    void purchaseDailyNoviceGiftSuccess();
    void buyDoubleCoinSuccess();
    void buyFondSuccess();
    void buySummonSuccess();
    void buyNewClassSuccess();
    void buyStar5KnightSuccess();
    void purchaseVipSuccess();
    // The month card's restore through the host activity, and its answers.
    void resumeBtnTapped() { resumeSubscirbe(); }
    void resumeSubscirbe();
    void resumeSuccess();
    void resumeSuccessNoMsg();

    // The choices a started purchase carried, put back before its delivery.
    void takeChoices(const KVPurchaseLedger::Started& started);
    // True when a new-class delivery knows its career (from the started entry).
    bool careerFor(const std::optional<KVPurchaseLedger::Started>& started) const { return careerFor(started ? &*started : nullptr); }
    bool careerFor(const KVPurchaseLedger::Started* started) const;
    void askNewClassCareer(const std::string& productId);

    // ---- adverts -----------------------------------------------------------------------
    static constexpr int kAdsMedalsPerDay = 5;
    // Makes this panel the receiver of the advert medal.
    void registerAdvertOwners();
    void exchangeForAdsMedal();
    void watchAdsMedalSuccuess();

    // ---- the panel ---------------------------------------------------------------------
    void initInPurchaseStore();
    void refreshAdsTicketsNum();
    void refreshSummonTimes();
    void showLoading();
    void hideLoading();
    void closeBtnTapped();
    void checkRebateDot();

    // The panel "InPurchaseStore" under the canvas, closed.
    static KVPurchasePanel& build(platform::Object& canvas);

private:
    // Starts a purchase on the store path: refused while another is in flight.
    bool startBuy(std::string_view suffix, int career = -1, int gift = -1);
    void deliverPack(int index);
    int giftCoins() const;
};
