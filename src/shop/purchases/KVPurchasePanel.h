#pragma once
// The purchase panel: the buy operations of every paid product (the checks made before
// the store is asked, then a started entry in the ledger and the store's purchase) and
// the delivery operation of each, which the store path and the host path call once the
// purchase is verified and charged. It registers itself as the game manager's store panel.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "shell/game/HXHook.h"
#include "shop/purchases/KVPurchaseLedger.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class Engine;
class Image;
class Object;
class ScrollRect;
class Text;
}  // namespace platform
class Purchaser;
class ZNHomeScene;
class KVBasicRedDotController;
class KVChargeGift;
class KVDoubleCoinPanel;
class KVHireTenDiaKnights;
class KVSingleAds;
class KVSinglePurchase;
class KVSpecialHire;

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
    platform::Ref<KVBasicRedDotController> redDotController, rebateReddot;
    platform::Ref<KVChargeGift> chargeGift;
    platform::Ref<KVHireTenDiaKnights> hireTenDiaKnights;
    platform::Ref<KVSpecialHire> specialHire;

    // ---- the store's tabs and offers -----------------------------------------------------
    platform::Ref<platform::Text> gem10ChangeCoinNum, gem100ChangeCoinNum, gem1000ChangeCoinNum;
    Number gem10coinNum, gem100coinNum, gem1000coinNum;  // fixed when the store opens
    platform::Ref<platform::Image> noviceGiftImg, dailyGiftImg;
    std::array<std::string, 3> noviceGiftSps;
    std::array<std::string, 2> dailyGiftSps;  // 0 available, 1 bought today
    platform::Ref<platform::Text> noviceContentText, novicePriceText, cdTimeText, dailyGiftText;
    std::array<platform::Ref<platform::Object>, 3> gifts;                 // all three novice gifts at once
    std::array<platform::Ref<platform::Text>, 3> noviceContentTexts;
    platform::Ref<platform::Button> dailyGiftBtn;
    std::array<platform::Ref<platform::Image>, 3> btnImgs;
    std::array<std::string, 2> btnSps;  // 0 normal, 1 selected
    platform::Ref<platform::Object> storeTab2Panel, storeTab3Panel;
    std::array<platform::Ref<platform::ScrollRect>, 3> scrollRects;
    platform::Ref<platform::Object> adsReddot, adsReddot2;
    platform::Ref<platform::Object> rewardText1, rewardText2, rewardReddot;
    platform::Ref<platform::Object> rewardGold1, rewardGold2, rewardReddot2;
    platform::Ref<platform::Text> AdsGoldNum, rewardHeroSummonTimeText;
    platform::Ref<platform::Object> rewardHeroSummon1, rewardHeroSummon2, rewardReddot3;
    float remainReward = -1;  // seconds of the medal advert's cool-down; -1 when none runs
    std::vector<platform::Ref<KVSinglePurchase>> singlePurchaseItems;
    std::vector<platform::Ref<KVSingleAds>> singleAds;
    platform::Ref<platform::Object> adsBtn;
    std::vector<platform::Ref<platform::Text>> texts;  // price labels, one per product suffix
    std::vector<std::string> priceTextIds;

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
    void askNewClassCareer(const std::string& productId, const std::string& transactionId = {});
    // The career picked for a paid new-class pack that had lost its choice: kept with
    // the started purchase, which is then delivered.
    void newClassCareerChosen(CareerType career);
    std::string pendingNewClassProduct;  // the pack waiting for its career
    std::string pendingNewClassTransaction;  // its transaction; empty on the host path
    platform::Ref<platform::Object> careerChoice;

    // ---- the panel ---------------------------------------------------------------------
    void Update() override;
    void initInPurchaseStore();
    // The top bar's opening: the store prepared, then the tab asked for.
    void openStore(bool showTab2, bool showTab3);
    void refreshAdsTicketsNum();
    void refreshSummonTimes();
    void refreshNoviceGiftState();
    void refreshThreeNoviceGiftState();
    void refreshDailyNewbiePackage();
    void refreshStoreTab2Items();
    void refreshDailyReward();
    void refreshFreeAdsBtnState();
    void refreshAdsBtnState();
    // The store's own price texts where it has them; the others keep their default.
    void fillPriceTexts();
    // The host store's price list arrived: a second later its prices fill the labels.
    void refreshPrices();
    platform::Sequence IEGetNetPrices();
    void storeTab1Tapped();
    void storeTab2Tapped();
    void storeTab3Tapped();
    void createTicketInfoPopout();
    void showLoading();
    void hideLoading();
    void closeBtnTapped();
    void checkRebateDot();

    // ---- adverts and exchanges -------------------------------------------------------------
    // Takes the rewards of the store's adverts from the advert controller while it lives.
    void registerAdvertRewards();
    void getDailyReward();
    void getDailyGoldReward();
    void exchangeForAdsMedal();
    void freeAdsBtnTapped();
    void getDailyRewardSuccess();
    void getDailyRewardGoldSuccess();
    void watchAdsMedalSuccuess();
    void freeAdsSuccess();
    void exchangeFor1000Coin() { exchangeForCoin(10, gem10coinNum); }
    void exchangeFor10000Coin() { exchangeForCoin(100, gem100coinNum); }
    void exchangeFor100000Coin() { exchangeForCoin(1000, gem1000coinNum); }
    void exchangeForCoin(int gems, const Number& coins);
    void getCoin(const Number& coins);
    void exchangeFor1Medal() { exchangeForMedal(50, 1); }
    void exchangeFor10Medal() { exchangeForMedal(480, 10); }
    void exchangeFor100Medal() { exchangeForMedal(4500, 100); }
    void exchangeForMedal(int gems, int medals);
    static constexpr int kMedalAdvertsPerDay = 5, kMedalAdvertCoolDown = 300, kFreeAdvertsPerDay = 10;

    // The panel "InPurchaseStore" under the canvas, closed.
    static KVPurchasePanel& build(platform::Object& canvas);

private:
    // Starts a purchase on the store path: refused while another is in flight.
    bool startBuy(std::string_view suffix, int career = -1, int gift = -1);
    void showTab(int tab);
    void deliverPack(int index);
    int giftCoins() const;
};
