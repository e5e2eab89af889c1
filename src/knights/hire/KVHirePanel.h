#pragma once
// The tavern's hire screen: nine candidate seats drawn from the unlocked careers, whose
// knights the candidate card hires for coins; free redraws every 600 s, paid ones for
// 2 gems or an advert; and the rare hire box that draws a knight straight into the
// roster (daily for coins, by advert, for gems, or five stars for more gems).
#include "foundations/Number.h"
#include "knights/hire/HirePrices.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "shell/game/HXHook.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class Text;
}  // namespace platform
class KVBasicRedDotController;
class KVHeroInfo;
class KVHireTenPanel;
class KVSingleHireItem;
class YWPlayerInfoController;

class KVHirePanel : public platform::Component {
public:
    // The screens around the panel, bound by the parts that own them.
    struct Hooks {
        HXHook<> knightInfoPanel{"hire information panel"};
        HXHook<int> heroesSelectPanel{"knight picker"};
        HXHook<> knightTrainPanel{"growth panel"};
        HXHook<> levelSelectPanel{"level select"};
        HXHook<> knightManagePanel{"knight list"};  // re-lists the roster
        HXHook<> showEmployers{"league hub badges"};  // after the panel closes
    };
    static Hooks& hooks(platform::Engine& engine);

    static constexpr int kSeats = 9;
    static constexpr int kGemRefreshPrice = HirePrices::refreshGems;
    static constexpr int kGemHirePrice = HirePrices::gemHire;
    static constexpr float kDrawSeconds = 1.1f;
    static constexpr int kTenRarePrice = HirePrices::tenGems;
    static constexpr int kTenAllRarePrice = HirePrices::tenAllGems;

    std::vector<platform::Ref<KVSingleHireItem>> hireItems;
    int knightRefreshDuration = 600;
    float remainT = 0;
    float remainTAdsHire = -1;
    bool dailyHireGreyed = false;
    bool adsHireGreyed = false;

    platform::Ref<platform::Object> employerDetailPanel, rareHeroInfoPanel, getKnightPanel, getKnightAnim;
    platform::Ref<KVHeroInfo> heroInfo, rareHeroInfo;
    platform::Ref<platform::Text> dailyHirePrice, availableKnightText, cdTimeText, adsHireCdTimeText;
    platform::Ref<platform::Image> grayScale, adsHireGrayScale;
    platform::Ref<platform::Object> freeRefreshBtn, adsRefreshBtn, nextRefreshTime, adsHireCdTime;
    platform::Ref<platform::Text> clickKnightHintText, mainCastleText;
    platform::Ref<platform::Object> selectEffect;
    platform::Ref<KVBasicRedDotController> redDotController;
    platform::Ref<YWPlayerInfoController> playerInfoController;
    platform::Ref<KVHireTenPanel> hireTenPanel;
    std::vector<int> hireTenIds;  // the last ten-hire's knights, in creation order

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    // Shows the panel and opens it: the league hub's hire button.
    void openHirePanel();
    // The scene's hire panel, opened; false when the scene has none.
    static bool open(platform::Engine& engine);
    void initHirePanel();
    void closeBtnTapped();
    void showHeroDetail();
    void updateEmployersState();
    void refreshEmployers();
    void refreshKnights();
    void freeRefreshKnightsBtnTapped();
    void refreshByGemBtnTapped();
    void adsRefreshBtnTapped();
    void autoHireBtnTapped();
    void refreshBtnState(bool freeOffered);

    void showRareKnightHirePanel();
    void closeRareKnightHirePanel();
    void refreshDailyHireBtn();
    void getRare3StarKnightBtnTapped();
    void adsHireBtnTapped();
    void getRare345StarKnightBtnTapped();
    void getRare5StarKnightBtnTapped();
    void getTenRare5StarKnightBtnTapped();
    void getTenAllRare5StarKnightBtnTapped();
    void AdsRare3StarKnight();
    void RefreshAdsState();
    bool isRareDrawing() const { return rareDrawing_; }

    void knightInfoBtnTapped();
    void showHeroesSelectPanel(int index);
    void goToStoreBuyStar5Knight();
    void KnightBtnTapped();
    void LevelBtnTapped();
#ifdef VANTORELS_DEV_TOOLS
    void Debug_FireAllKnight();
#endif

    // ---- the draws ----
    struct StarChances {
        float star1, star2, star3;
    };
    // Chances of a seat's star for a knight of `level`, at castle level `castleLevel`.
    static StarChances starChances(int castleLevel, int level, bool gameStarted);
    // Experience of a candidate by its career's level; 0 off the levels 1..5.
    static Number getRandomExpByLevel(int careerLevel);
    // The careers a draw picks from; empty when none is unlocked.
    static std::vector<int> drawableCareers(bool rare);
    // "HH:MM:SS" of whole seconds.
    static std::string clockText(float seconds);
    // The rare box's list of unlocked careers, coloured, with its hint.
    static std::string availableCareersText();
    static std::string getTextColor(const std::string& text, const std::string& color);

    // The rare draw's knight on the rare card; false (logged) when no career can be drawn.
    bool getRandomRareKnight(int rarity);
    // The ten-hires' knights, straight into the roster and `hireTenIds`; false (logged,
    // nothing made) when no career can be drawn.
    bool getTenRandomRareKnight();
    bool getTenAllstar5Knight();

private:
    enum class RareHire { Daily, Advert, Gems, Star5, Ten, TenAll };
    bool rareHireAllowed(RareHire kind, bool atCharge);
    void startRareHire(RareHire kind);
    platform::Sequence IERareHire(RareHire kind);
    void chargeRareHire(RareHire kind);
    void undoDailyMark();
    void showEmployers();
    void openHireTenPanel();
    void showHireTen();
    static int gemPrice(RareHire kind);
    void drawSeat(int seat, int castleLevel, const std::vector<int>& careers);

    bool rareDrawing_ = false;  // from a rare tap to its grant: the box takes no other
    RareHire rareKind_ = RareHire::Daily;
    std::string rareDailyBefore_;  // the daily mark before the running draw set it
    int pendingAdsHires_ = 0;      // watched adverts whose draw waits for the box
};
