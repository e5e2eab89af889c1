#pragma once
// The game's analytics vocabulary: one function per named event the features send, and
// the attribution names for purchases and adverts. Attribution has no service behind it:
// the names are built (so they can be checked) and handed to hooks that send nothing.
#include "foundations/ZNConstants.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
}

class EventTrackHelper {
public:
    enum class EventType { click, success, complete, fail };
    using AdsRewardType = ZNConstants::AdsRewardType;

    // The novice gift last chosen for purchase; the purchase panel sets it.
    static ZNConstants::NovinceGiftType& NovinceGiftType(platform::Engine& engine);

    static std::string eventTypeName(EventType type);
    static std::string adsTypeName(AdsRewardType type);

    // "buy_<name>_<event>" for a product id such as "com.…vantorels.gem300".
    static std::string GetPruchID(platform::Engine& engine, const std::string& productId, EventType eventType);
    // The attribution names of an advert event; none for a type without an attribution name.
    static std::vector<std::string> trackAdsEvent(platform::Engine& engine, AdsRewardType adsType,
                                                  EventType eventType);
    static void trackRichEvent(const std::string& name);
    static void trackRichEvent(const std::string& name, float revenue);

    // Named analytics events.
    static void buyClick(platform::Engine& engine, const std::string& label);
    // With the pay event of the label, except for the novice and daily packs.
    static void buySuccess(platform::Engine& engine, const std::string& label);
    static void buyFail(platform::Engine& engine, const std::string& productId);
    static void adsClick(platform::Engine& engine, AdsRewardType type);
    static void adsFail(platform::Engine& engine, AdsRewardType type);
    static void adsSuccess(platform::Engine& engine, AdsRewardType type);
    static void adsComplete(platform::Engine& engine, AdsRewardType type);
    static void intlall(platform::Engine& engine, const std::string& label);
    static void clickEvent(platform::Engine& engine, const std::string& label);
    static void starUp(platform::Engine& engine, int starLevel);
    static void trainKnights(platform::Engine& engine, int consumed);
    static void forgeLevel(platform::Engine& engine, int level, ZNConstants::ForgeType type);
    static void randomBuff(platform::Engine& engine, const std::string& label);
    // A won level: the "level" event and the level-start event that goes with it.
    static void levelWon(platform::Engine& engine, int level);
};
