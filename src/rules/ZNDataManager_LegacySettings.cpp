// Values that earlier versions kept in the settings store under the settings-record
// field of the same name, copied into the record once per save.
#include "rules/ZNDataManager.h"

#include "platform/engine/engine.h"

namespace {

using S = GDESettingData;

struct IntKey {
    const char* key;
    int (S::*get)() const;
    void (S::*set)(int);
    // A marker of a repair that this start may just have run: an old value never
    // clears it, or the repair would run again on the next start.
    bool marker = false;
};

struct TextKey {
    const char* key;
    const std::string& (S::*get)() const;
    void (S::*set)(const std::string&);
};

#define VANTORELS_INT(name) IntKey{#name, &S::name, &S::set_##name}
#define VANTORELS_MARKER(name) IntKey{#name, &S::name, &S::set_##name, true}
#define VANTORELS_TEXT(name) TextKey{#name, &S::name, &S::set_##name}

// In the order the earlier versions' values are taken over.
const IntKey kIntKeys[] = {
    VANTORELS_INT(WatchAdsSuccessNum), VANTORELS_INT(reviveTimes), VANTORELS_INT(doubleCoinTimes),
    VANTORELS_INT(ForgeLockState), VANTORELS_INT(tut_reborn_enter_congress), VANTORELS_INT(mainMissionProgress),
    VANTORELS_INT(LastMainCastleMaxLevel), VANTORELS_INT(tut_jobs), VANTORELS_INT(doubleCoinState),
    VANTORELS_INT(tut_forge), VANTORELS_INT(tut_hire), VANTORELS_INT(RefreshEmployersOnce),
    VANTORELS_INT(tut_introHUT), VANTORELS_INT(tut_introMOUNTAIN), VANTORELS_INT(tut_introCIRCUS),
    VANTORELS_INT(EnterTimeHUT), VANTORELS_INT(EnterTimeMOUNTAIN), VANTORELS_INT(firstTimePass100),
    VANTORELS_INT(firstTimePass500), VANTORELS_INT(tut_reborn), VANTORELS_INT(tut_ending),
    VANTORELS_INT(JobsLockState), VANTORELS_INT(tut_deco), VANTORELS_INT(ExchangeMaterialState),
    VANTORELS_INT(StartAnimWatchTimes), VANTORELS_INT(NoviceGift1Finish), VANTORELS_INT(NoviceGift2Finish),
    VANTORELS_INT(NoviceGift3Finish), VANTORELS_INT(NoviceGift1Showed), VANTORELS_INT(NoviceGift2Showed),
    VANTORELS_INT(NoviceGift3Showed), VANTORELS_INT(PushPermission), VANTORELS_INT(PushNoti10),
    VANTORELS_INT(PushNoti20), VANTORELS_INT(signUpTimes), VANTORELS_INT(showTrainReddot),
    VANTORELS_INT(giftCodeRedeemed2), VANTORELS_INT(giftCodeRedeemed3), VANTORELS_INT(giftCodeRedeemed4),
    VANTORELS_INT(giftCodeRedeemed5), VANTORELS_INT(GetElfStoneCompensation), VANTORELS_INT(openSceneAnimPlayed),
    VANTORELS_INT(FirstTimeShowVersionContent201901), VANTORELS_INT(battleTimes), VANTORELS_INT(SignUpDone),
    VANTORELS_MARKER(FixEquipIndexBug), VANTORELS_MARKER(isBigNumberVersion), VANTORELS_MARKER(fixEquipmentsBug),
    VANTORELS_MARKER(isNewTargetVersion), VANTORELS_INT(SkipAllAds), VANTORELS_INT(isSubscibe),
    VANTORELS_INT(VIPMonthCard), VANTORELS_INT(Intro_Help), VANTORELS_INT(autoBattleHint),
    VANTORELS_INT(badgeHint), VANTORELS_INT(tut_start_game), VANTORELS_INT(first_time_fail_game),
    VANTORELS_INT(speed3LeftTime), VANTORELS_INT(VantorellRateState), VANTORELS_INT(FirstTimeShowRelicStore),
    VANTORELS_INT(FirstTimeShowShare), VANTORELS_INT(showDecoReddot), VANTORELS_INT(FirstTimeShowAdsExplain),
};

const TextKey kTextKeys[] = {
    VANTORELS_TEXT(watchVideoFor5Gem), VANTORELS_TEXT(watchVideoForConinGem10),
    VANTORELS_TEXT(randomGoodsRefreshTime), VANTORELS_TEXT(missionRefreshTime),
    VANTORELS_TEXT(HUTRefreshTime), VANTORELS_TEXT(MOUNTAINRefreshTime),
    VANTORELS_TEXT(lastDispatchCalculateTime), VANTORELS_TEXT(doubleCoinStartTime),
    VANTORELS_TEXT(employersRefreshTime), VANTORELS_TEXT(knightDailyRefreshTime),
    VANTORELS_TEXT(NoviceGift1StartTTime), VANTORELS_TEXT(NoviceGift2StartTTime),
    VANTORELS_TEXT(NoviceGift3StartTTime), VANTORELS_TEXT(firstDaySignUpTime),
    VANTORELS_TEXT(lastSubscribedWeeklyRewardTime), VANTORELS_TEXT(SubscribeBuyTime),
    VANTORELS_TEXT(lastReviveTime), VANTORELS_TEXT(lastDoubleCoinTime),
    VANTORELS_TEXT(PlayerVersion), VANTORELS_TEXT(lastRefreshTimeMOUNTAIN),
    VANTORELS_TEXT(lastRefreshTimeHUT), VANTORELS_TEXT(goodsRefreshTime),
    VANTORELS_TEXT(lastLoginTime), VANTORELS_TEXT(lastSubTimeSaveStr),
    VANTORELS_TEXT(lastSubscribedDailyRewardTime), VANTORELS_TEXT(lastSubscribedWeeklyCheckTime),
};

#undef VANTORELS_INT
#undef VANTORELS_MARKER
#undef VANTORELS_TEXT

// Ten entries from the keys list name + 0 to 9; an entry the store lacks is the empty value.
template <class T, class Read>
void refill(std::shared_ptr<std::vector<T>>& list, const char* name, Read read) {
    if (!list) list = std::make_shared<std::vector<T>>();
    list->clear();
    for (int i = 0; i < 10; ++i) list->push_back(read(std::string(name) + std::to_string(i)));
}

}  // namespace

// Only keys the settings store holds are taken: a key it lacks says nothing, and must
// not overwrite what the record holds (flags set earlier in this very start among them).
void ZNDataManager::fixSomeVariableBug() {
    const platform::SettingsStore& store = engine().settings();
    S& s = *settingData;
    for (const IntKey& k : kIntKeys) {
        if (!store.hasKey(k.key)) continue;
        const int held = (s.*k.get)();
        if (k.marker && held != 0) continue;
        (s.*k.set)(store.getInt(k.key, held));
    }
    for (const TextKey& k : kTextKeys)
        if (store.hasKey(k.key)) (s.*k.set)(store.getString(k.key, (s.*k.get)()));

    auto readInt = [&](const std::string& key) { return store.getInt(key, 0); };
    refill(s.AndroidAdsSum, "AndroidAdsSum", readInt);
    refill(s.AndroidAdsGetState, "AndroidAdsGetState", readInt);
    refill(s.AndroidAdsGetTime, "AndroidAdsGetTime",
           [&](const std::string& key) { return store.getString(key, DateTime::emptyDay); });
    refill(s.seatUnlocked, "seatUnlocked", readInt);
    s.Set_AndroidAdsSum();
    s.Set_AndroidAdsGetState();
    s.Set_AndroidAdsGetTime();
    s.Set_seatUnlocked();
}
