/*
 * Counts the adverts watched for a store tier and pays its gems when the count is full. Three
 * lists in settingData, indexed by tier, hold the count, the taken mark and the day of taking;
 * initAdsState reads them into the cell and picks its face. btnTapped acts on the numbers left
 * there, starting an advert or paying, and a delivered advert makes the tiers of the row read the
 * lists again.
 */
#include "shop/adverts/KVSingleAds.h"

#include "battle/adverts/KVAdsController.h"
#include "foundations/DateTime.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

namespace {
struct Tier {
    int adverts, gems;
};
constexpr Tier kTiers[] = {{5, 15}, {10, 40}, {25, 100}, {50, 250}};

// Gives null for a missing list or an index outside it, so callers can treat an absent entry as
// nothing stored.
template <class List> auto* entry(List& list, int i) {
    return list && i >= 0 && size_t(i) < list->size() ? &(*list)[size_t(i)] : nullptr;
}
}  // namespace

void KVSingleAds::setupGemNumAndAdsSum() {
    // An index outside the table keeps the values the cell already has, at first 5 adverts for 15
    // gems.
    if (index < 0 || index >= int(std::size(kTiers))) return;
    sumTimes = kTiers[index].adverts;
    gemNum = kTiers[index].gems;
}

void KVSingleAds::setupProgress() {
    if (auto* t = adsTimesText.get()) t->text = std::to_string(adsTimes) + "/" + std::to_string(sumTimes);
    // The bar stops at full width, and a divisor of at least 1 avoids dividing by zero; 3 of 10
    // adverts give 0.3.
    if (auto* bar = foreImg.get())
        bar->transform.localScale.x = std::min(float(adsTimes) / float(std::max(sumTimes, 1)), 1.0f);
}

void KVSingleAds::initAdsState() {
    setupGemNumAndAdsSum();
    auto& s = *ZNDataManager::Instance().settingData;
    int* sum = entry(s.AndroidAdsSum, index);
    int* state = entry(s.AndroidAdsGetState, index);
    std::string* day = entry(s.AndroidAdsGetTime, index);
    adsTimes = sum ? *sum : 0;
    auto face = [&](int sprite, bool on, bool grey, const std::string& text, bool advertIcon) {
        if (auto* b = watchAdsBtn.get()) b->interactable = on;
        if (auto* img = btnImg.get()) {
            img->sprite = sprites[size_t(sprite)];
            img->greyscale = grey;
        }
        if (auto* t = stateText.get()) t->text = text;
        if (auto* a = adsImg.get()) a->setActive(advertIcon);
    };
    const std::string today = ZNDataManager::getMyCurrTime().dayText();
    if (state && *state == 1) {
        // A new day resets only a tier whose gems were taken; an unfinished count, such as 7 of
        // 10, carries over.
        if (!day || *day != today) {
            adsTimes = 0;
            if (sum) *sum = 0;
            *state = 0;
            s.Set_AndroidAdsSum();
            s.Set_AndroidAdsGetState();
            setupProgress();
            return face(0, true, false, "", true);
        }
        setupProgress();
        // The disabled button is what keeps a taken tier from paying again on the same day.
        return face(0, false, true, ZNGameManager::T("C5_Got"), false);
    }
    setupProgress();
    if (adsTimes < sumTimes) return face(0, true, false, "", true);
    face(1, true, false, ZNGameManager::T("GotRewards"), false);
}

void KVSingleAds::btnTapped() {
    if (adsTimes < sumTimes) {
        // The delivery counts the advert for the tier; the tiers beside this one show it.
        platform::Ref<KVSingleAds> self(this);
        auto& ads = KVAdsController::Instance();
        // The tiers share one reward type, so the tapped one takes it over before its advert
        // starts.
        ads.setRewardOwner(ZNConstants::AdsRewardType::Gem10, *this, [self] {
            if (auto* cell = self.get()) cell->refreshTiers();
        });
        return ads.watchAdsForGems(index);
    }
    getGem(gemNum);
    auto& s = *ZNDataManager::Instance().settingData;
    // The mark and the day are written before initAdsState, which then finds 1 and today's date
    // and shows the tier as taken.
    if (int* state = entry(s.AndroidAdsGetState, index)) *state = 1;
    if (std::string* day = entry(s.AndroidAdsGetTime, index)) *day = ZNDataManager::getMyCurrTime().dayText();
    s.Set_AndroidAdsGetState();
    s.Set_AndroidAdsGetTime();
    initAdsState();
}

void KVSingleAds::getGem(int count) { KVAdsController::getGem(count); }

void KVSingleAds::refreshTiers() {
    platform::Object* row = gameObject().parent();
    if (!row) return initAdsState();
    for (const auto& child : row->children())
        if (auto* tier = child->getComponent<KVSingleAds>()) tier->initAdsState();
}
