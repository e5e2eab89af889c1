#pragma once
// The store-platform edition's bridge to the host activity and to the games service:
// sign-in, the service's own screens, achievement and leaderboard reports, and the host
// calls for sharing, the store, quitting, rating and the storage permission.
#include "platform/engine/component.h"

#include <string>

class ExternalManagerGP : public platform::Component {
public:
    // The package id of the maker's other game that "RateApp" opens (a setting).
    static constexpr const char* kRatePackageSetting = "host.ratePackageId";

    ExternalManagerGP();

    void loginGp();
    void ShowLeaderboard();
    void ShowAchievements();
    void SubmitAchievement(const std::string& id);
    void ReportScore(int score, const std::string& leaderboardId);

    void ShareApp(const std::string& message, const std::string& filePath);
    void BuyProduct(const std::string& id);
    void GetProducts();
    void RestoreTransaction();
    void AndroidQuitGame();
    void CommentApp();
    void GetPermision();
    void ShareResult(const std::string& text);

    // The permission request in the device's language.
    static std::string permissionText(const std::string& systemLanguage);
};
