#pragma once
// The store-platform edition's bridge to the host activity and to the games service:
// sign-in, the service's own screens, achievement and leaderboard reports, and the host
// calls for sharing, the store, quitting, rating and the storage permission.
#include "platform/engine/component.h"

#include <string>

namespace platform {
class Engine;
}

class ExternalManagerGP : public platform::Component {
public:
    // The package id of the maker's other game that "RateApp" opens (a setting).
    static constexpr const char* kRatePackageSetting = "host.ratePackageId";

    ExternalManagerGP();
    void Awake() override;

    void loginGp();
    virtual void ShowLeaderboard();
    virtual void ShowAchievements();
    void SubmitAchievement(const std::string& id);
    void ReportScore(int score, const std::string& leaderboardId);

    virtual void ShareApp(const std::string& message, const std::string& filePath);
    virtual void BuyProduct(const std::string& id);
    virtual void GetProducts();
    virtual void RestoreTransaction();
    void AndroidQuitGame();
    void CommentApp();
    void GetPermision();
    void ShareResult(const std::string& text);

    // The permission request in the device's language.
    static std::string permissionText(const std::string& systemLanguage);

    // Restores asked of the host ("GetPurchases"). Each one the game asks for may be
    // answered once about the month card (a restore or its failure) and once about the
    // fund; an answer nobody asked for, or a second one, restores nothing.
    enum class RestoreAnswer { Card, Fund, Failure };
    static void askRestore(platform::Engine& engine);
    // True when the answer matches a restore still waiting for it; it is used up.
    static bool takeRestoreAnswer(platform::Engine& engine, RestoreAnswer answer);
};
