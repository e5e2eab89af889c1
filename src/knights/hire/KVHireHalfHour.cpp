/*
 * Redraws the tavern's seats when the stored half-hour text no longer matches the current one, a
 * test made on opening and in each Update. A redraw stores the current slot, then reseeds the
 * engine's random generator for each seat, draws career, star and experience, and hands them to
 * ZNDataManager. The seat items are updated once all seats are drawn. Paying gems takes the same
 * path.
 */
#include "knights/hire/KVHireHalfHour.h"

#include "foundations/RandomDraws.h"
#include "foundations/Utility.h"
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanel.h"
#include "knights/hire/KVSingleHireItem.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr std::pair<int, int> kExpByStar[] = {{0, 300}, {50, 500}, {300, 1000}, {500, 1500}, {1000, 2400}};
}  // namespace

// Stars up to the career's level share the sum of their own weights; higher stars get 0. At level
// 3 the default 0.55, 0.25 and 0.12 add up to 0.92, giving about 0.598, 0.272 and 0.130.
std::array<float, 5> KVHireHalfHour::starWeights(int careerLevel) const {
    const int m = std::clamp(careerLevel, 1, 5);
    const float values[5] = {hireKnightLv1Prob, hireKnightLv2Prob, hireKnightLv3Prob, hireKnightLv4Prob,
                             hireKnightLv5Prob};
    std::array<float, 5> w{};
    if (m == 1) {
        w[0] = 1;
        return w;
    }
    float sum = 0;
    for (int s = 0; s < m; ++s) sum += values[s];
    for (int s = 0; s < m; ++s) w[size_t(s)] = sum > 0 ? values[s] / sum : 0;
    return w;
}

std::pair<int, int> KVHireHalfHour::expBand(int star, int castleLevel) {
    auto band = kExpByStar[std::clamp(star, 1, 5) - 1];
    // Castle level 4 caps the top at 4 * 5 * 5 / 2 = 50, so star 1's band shrinks from 0..300 to
    // 0..50.
    band.second = std::min(band.second, castleLevel * (castleLevel + 1) * 5 / 2);
    return band;
}

uint32_t KVHireHalfHour::seatSeed(const DateTime& now, int seat) {
    // The time's ten digits times ten pass 32 bits; the seed keeps the low 32, as the
    // integer arithmetic it comes from wraps.
    const int64_t digits = std::stoll(now.monthToSecondText());
    // The last decimal digit belongs to the seat, so seats drawn in the same second get different
    // seeds. Digits 1231235959 with seat 4 make 12312359594, kept as 3722425002.
    return uint32_t(digits * 10 + seat);
}

std::string KVHireHalfHour::untilNextSlot(const DateTime& now) {
    // At 14:47:20 the slot is 17 * 60 + 20 = 1040 s old, which leaves 760 s, shown as 12:40.
    const int past = (now.minute() % 30) * 60 + now.second();
    const int left = 30 * 60 - past;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", left / 60, left % 60);
    return buf;
}

void KVHireHalfHour::drawSeat(int seat, const DateTime& now, int castleLevel, const std::vector<int>& careers) {
    auto& dm = ZNDataManager::Instance();
    if (careers.empty()) {
        platform::logWarning("hire seat ", seat, ": no career is unlocked; the seat stays empty");
        dm.setEmployer(seat, 0, 0, Number::Zero, true);
        return;
    }
    auto& random = engine().random();
    // The draws below must keep their order: the same seed gives another knight if one is moved.
    random.InitState(seatSeed(now, seat));
    const int career = careers[size_t(random.Range(0, int(careers.size())))];
    const auto w = starWeights(dm.getMaxCareerLv(career));
    std::vector<int> entries;
    // Each star gets tickets by weight, rounded up so that a tiny weight still keeps one. Career
    // level 2 has weights 0.6875 and 0.3125, hence 69 and 32 tickets, 101 in all.
    for (int s = 0; s < 5; ++s) entries.insert(entries.end(), size_t(std::ceil(100 * w[size_t(s)])), s + 1);
    const int star = RandomDraws::drawEntry(entries, random, 1, "half-hour star draw");
    const auto [from, to] = expBand(star, castleLevel);
    const Number exp(random.Range(from, to));
    dm.setEmployer(seat, ZNDataManager::CreateHeroId(career, star), star, exp, false);
}

void KVHireHalfHour::refreshEmployers() {
    const DateTime now = ZNDataManager::getMyCurrTime();
    const int castleLevel = ZNDataManager::Instance().getMainCastleLevel();
    const auto careers = KVHirePanel::drawableCareers(false);
    for (int i = 0; i < kSeats; ++i) drawSeat(i, now, castleLevel, careers);
    updateEmployersState();
}

void KVHireHalfHour::updateEmployersState() {
    for (size_t i = 0; i < hireItems.size(); ++i)
        if (auto* seat = hireItems[i].get()) {
            seat->employerIndex = int(i);
            seat->updateEmployer();
        }
}

void KVHireHalfHour::storeSlotAndRedraw(const DateTime& now) {
    // With the slot stored, the next Update finds it current and does not redraw every frame.
    ZNDataManager::Instance().settingData->set_employersRefreshTime(now.halfHourText());
    refreshEmployers();
}

void KVHireHalfHour::initHirePanel() {
    const DateTime now = ZNDataManager::getMyCurrTime();
    // The stored slot is the current one exactly while its half hour lasts.
    if (ZNDataManager::Instance().settingData->employersRefreshTime() != now.halfHourText())
        storeSlotAndRedraw(now);
    else
        updateEmployersState();
    ZNGameManager::Instance().isHireKnignt = true;
    if (auto* t = mainCastleText.get())
        t->text = Utility::ReplaceAll(ZNGameManager::T("KnightsLvHintText"), "{0}",
                                      std::to_string(ZNDataManager::Instance().getMainCastleLevel()));
}

void KVHireHalfHour::Update() {
    const DateTime now = ZNDataManager::getMyCurrTime();
    if (auto* t = timeText.get()) t->text = untilNextSlot(now);
    if (ZNDataManager::Instance().settingData->employersRefreshTime() == now.halfHourText()) return;
    storeSlotAndRedraw(now);
    // The open card may show a candidate who has just been replaced.
    if (auto* card = employerDetailPanel.get()) card->setActive(false);
}

void KVHireHalfHour::refreshByGemBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (dm.GetGem() < kRefreshGems) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("DiamondNotEnough"), 901);
        ZNGameManager::Instance().goToStore(playerInfoController.get(), true, false);
        return;
    }
    dm.ChangeGem(-kRefreshGems);
    storeSlotAndRedraw(ZNDataManager::getMyCurrTime());
}

void KVHireHalfHour::closeBtnTapped() {
    ZNGameManager::Instance().isHireKnignt = false;
    gameObject().setActive(false);
    KVHirePanel::hooks(engine()).showEmployers();
}
