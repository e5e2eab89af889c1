#pragma once
// The host bridge of the editions that sell through the host activity: the same host
// calls and games-service reports as the store edition's bridge, but the store and
// sharing calls and the games-service screens are left out in a debug run, and the
// achievements screen opens without asking for a sign-in first.
#include "battle/adverts/ExternalManagerGP.h"

class ExternalManager : public ExternalManagerGP {
public:
    static constexpr const char* kObjectName = "ExternalManager";

    ExternalManager();
    void Awake() override;

    void ShowLeaderboard() override;
    void ShowAchievements() override;
    void Leaderboard(int score, const std::string& leaderboardId);

    void ShareApp(const std::string& message, const std::string& filePath) override;
    void BuyProduct(const std::string& id) override;
    void GetProducts() override;
    void RestoreTransaction() override;
};
