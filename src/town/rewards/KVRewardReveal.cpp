/*
 * Reward helpers shared by the claim cells, plus the component that hands over a knight and shows
 * it. The helpers pick careers and experience and pay coins or gems at once, beside their pop-out.
 * For a knight, the caller builds the hero id and passes it to grantAndReveal, which grants
 * through the card and then starts the timed reveal.
 */
#include "town/rewards/KVRewardReveal.h"

#include "knights/roster/KVHeroInfo.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

namespace rewardgrants {
using Alert = YWPopoutController::PopoutWindowAlertType;

void getCoin(int amount) {
    // The callback only clears isGamePaused. The coins are added outside it, so they do not depend
    // on how the pop-out is closed.
    YWPopoutController::CreateCoinRewardsPopoutAlert(
        ZNGameManager::T("YouGetRewards"), "<color=#FFFFFF>\u2460</color>" + std::to_string(amount), kPopoutOrder,
        true, Alert::ConfrimMessage, [](YWPopoutController&, auto) { ZNGameManager::Instance().isGamePaused = false; },
        "Windows/PopoutCoinRewardConfirmCon");
    ZNDataManager::Instance().AddCoin(amount);
}

void getGem(int amount) {
    YWPopoutController::CreateGemRewardsPopoutAlert(ZNGameManager::T("YouGetRewards"),
                                                    "<color=#FFFFFF>\u2461</color>" + std::to_string(amount),
                                                    kPopoutOrder, true, Alert::ConfrimMessage, {},
                                                    "Windows/PopoutGemRewardConfirmCon");
    ZNDataManager::Instance().ChangeGem(amount);
}

std::string fill(std::string format, std::initializer_list<long long> numbers) {
    int k = 0;
    for (long long n : numbers) {
        const std::string key = "{" + std::to_string(k++) + "}";
        // Replaces every occurrence of the key; inserted digits hold no braces, so the search
        // cannot match them again. For example, "{0}F" with 50 becomes "50F". Placeholders without
        // a number stay as they are.
        for (size_t at = format.find(key); at != std::string::npos; at = format.find(key, at))
            format.replace(at, key.size(), std::to_string(n));
    }
    return format;
}

void message(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), kPopoutOrder); }

// The list is never empty, and callers index into it without checking. Under the developer flag
// the first loop is skipped, so the fallback supplies careers 0 to 8 without the warning.
std::vector<int> rewardCareers() {
    std::vector<int> out;
    if (!ZNGameManager::Instance().DEBUG_UNLOCK_ALL_CAREER)
        for (auto c : ZNDataManager::Instance().getUnlockedCareers()) out.push_back(int(c));
    if (out.empty()) {
        if (!ZNGameManager::Instance().DEBUG_UNLOCK_ALL_CAREER)
            platform::logWarning("reward knight: no career is unlocked; drawing from the first nine");
        for (int c = 0; c <= 8; ++c) out.push_back(c);
    }
    return out;
}

Number signUpExp(int star) {
    struct Band {
        int from, to;
    };
    static constexpr Band kBands[] = {{0, 100}, {100, 325}, {325, 675}, {675, 1750}, {1750, 2475}};
    // Other stars have no band and would index outside the table. Three stars draws from 325 to
    // 674.
    if (star < 1 || star > 5) return Number::Zero;
    const Band b = kBands[star - 1];
    return Number(platform::Engine::current().random().Range(b.from, b.to));
}
} // namespace rewardgrants

void KVKnightReveal::grantAndReveal(int heroId, int star, const Number& exp) {
    KVHeroInfo* card = rareHeroInfo.get();
    if (!card) {
        platform::logError("reward knight: the panel has no knight card; nothing granted");
        return;
    }
    // getRareKnigts takes no arguments, so the knight's id and experience must be on the card
    // before the call.
    card->currentSelectHeroId = heroId;
    card->currentSelectHeroExp = exp;
    card->currentSelectHeroLv = star;
    card->initHeroInfoPanel(0, "0", "0", "0", "0");
    card->getRareKnigts();
    startCoroutine(IEReveal());
}

platform::Sequence KVKnightReveal::IEReveal() {
    if (auto* anim = getKnightAnim.get()) {
        anim->setActive(true);
        anim->transform.localScale = {1, 1};
        UIEffectManager::Instance().showAnimFadeIn(*anim);
    }
    if (auto* sound = YWSoundManager::Instance()) sound->PlayButtonSound(7);
    co_await platform::waitSeconds(kAnimSeconds);
    // The reference is resolved again after the wait, as the object may be gone by then. The card
    // panel follows after the gap, 1.4 seconds from the start in all.
    if (auto* anim = getKnightAnim.get()) anim->setActive(false);
    co_await platform::waitSeconds(kGapSeconds);
    if (auto* panel = rareHeroInfoPanel.get()) {
        panel->setActive(true);
        UIEffectManager::Instance().showAnimFadeIn(*panel);
    }
}
