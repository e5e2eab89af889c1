// The subscription, the month card, the double-coin period and the coin reward that
// grows with the player's progress.
#include "foundations/ZNGameState.h"
#include "rules/ZNDataManager.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr int kSubscriptionDays = 31;
constexpr double kDoubleCoinSeconds = 86400;
constexpr double kDoubleCoinSecondsAdsOnly = 600;

// Whole days from a stored "yyyyMMdd" to now, truncated toward zero: negative for a day
// still to come. An empty text is today; a damaged one counts as the first day of year 1,
// a very long time ago.
int daysSince(const std::string& stored) {
    const DateTime now = ZNDataManager::getMyCurrTime();
    DateTime then = now;
    if (!stored.empty()) then = DateTime::parseDay(stored).value_or(*DateTime::make(1, 1, 1));
    return int(std::trunc((now - then).totalDays()));
}

std::string today() { return ZNDataManager::getMyCurrTime().dayText(); }
}  // namespace

// ---- subscription and month card -------------------------------------------------------

bool ZNDataManager::GetSubscibeState() const { return settingData->isSubscibe() == 1; }

// Subscribers get the triple battle speed and twice the coins enemies drop.
void ZNDataManager::SetSubscibeState(bool isSub) {
    settingData->set_isSubscibe(isSub ? 1 : 0);
    settingData->set_isSpeed3ModeEnabled(isSub);
    ZNGameState::current().goldRate = isSub ? 2.0f : 1.0f;
}

void ZNDataManager::saveSubscribeBuyTime() { settingData->set_SubscribeBuyTime(today()); }

// A purchase lasts until the 31st midnight after its day; a clock set as far back ends it too.
void ZNDataManager::resumeSubscirbe() {
    if (std::abs(daysSince(settingData->SubscribeBuyTime())) >= kSubscriptionDays) SetSubscibeState(false);
}

bool ZNDataManager::GetVIPMonthCardState() const { return settingData->VIPMonthCard() == 1; }
void ZNDataManager::SetVIPMonthCardState(bool isSub) { settingData->set_VIPMonthCard(isSub ? 1 : 0); }

// ---- subscriber rewards ----------------------------------------------------------------

void ZNDataManager::SaveSubscribedWeeklyRewardTime() { settingData->set_lastSubscribedWeeklyRewardTime(today()); }

int ZNDataManager::GetDaysSinceLastWeeklyReward() const {
    return daysSince(settingData->lastSubscribedWeeklyRewardTime());
}

void ZNDataManager::SaveSubscribedCheckTime() { settingData->set_lastSubscribedWeeklyCheckTime(today()); }

int ZNDataManager::GetDaysSinceLastSubStateCheck() const {
    return std::abs(daysSince(settingData->lastSubscribedWeeklyCheckTime()));
}

void ZNDataManager::SaveSubscribedDailyRewardTime() { settingData->set_lastSubscribedDailyRewardTime(today()); }

bool ZNDataManager::GetDaysSinceLastDailyReward() {
    if (today() == settingData->lastSubscribedDailyRewardTime()) return false;
    SaveSubscribedDailyRewardTime();
    return true;
}

// ---- double coin -----------------------------------------------------------------------

// The period ends lazily, at the first question after it. A start time in the future
// keeps it running.
int ZNDataManager::getDoubleCoinRatio() {
    if (settingData->doubleCoinState() != 1) return 1;
    const std::string& text = settingData->doubleCoinStartTime();
    auto start = DateTime::parseMoment(text);
    if (!start) {
        platform::logWarning("double coin: start time \"", text,
                             "\" is not yyyyMMddHHmmss; the period counts as over");
        settingData->set_doubleCoinState(0);
        return 1;
    }
    const bool adsOnly = ZNGameState::current().channelType == ZNConstants::ChannelType::ADSONLY;
    const double period = adsOnly ? kDoubleCoinSecondsAdsOnly : kDoubleCoinSeconds;
    if ((getMyCurrTime() - *start).totalSeconds() < period) return 2;
    settingData->set_doubleCoinState(0);
    return 1;
}

// ---- progress-based coins --------------------------------------------------------------

// 5000 + (SumMaxPassLevel / 10 * 30) ^ 1.8, the power in single precision. Taken in 64
// bits so the best levels of a long game cannot wrap the base; a negative level from a
// damaged save counts as 0.
Number ZNDataManager::DynamicCoin() const {
    const int64_t base = std::max<int64_t>(0, int64_t(playerData->SumMaxPassLevel()) / 10 * 30);
    const float power = float(std::pow(double(float(base)), double(1.8f)));
    const int64_t coins = int64_t(power) + 5000;
    return Number(std::to_string(coins));
}

Number ZNDataManager::DynamicCoin(int gem) const { return DynamicCoin() * (float(gem) / 100.0f); }

// ---- advert placements -----------------------------------------------------------------

std::string ZNDataManager::GetPeltoAdsUnitByType(ZNConstants::AdsRewardType type) {
    using A = ZNConstants::AdsRewardType;
    switch (type) {
    case A::REVIVE: return "REVIVE";
    case A::DOUBLECOIN: return "DOUBLECOIN";
    case A::COIN500: return "COIN500";
    case A::Gem5: return "Gem5";
    case A::CoinGem10: return "ConinGem10";
    case A::Gem10:
    case A::Gem20:
    case A::Gem20Store: return "Gem10";
    case A::KnightsRefresh: return "KnightsRefresh";
    case A::GoodsRefresh: return "GoodsRefresh";
    case A::RandomEquip: return "RandomEquip";
    case A::FreeCoin: return "FreeCoin";
    case A::DoubleAbility: return "DoubleAbility";
    default: return "UpgadeEquip";
    }
}
