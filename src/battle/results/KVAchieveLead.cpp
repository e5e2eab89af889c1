/*
 * Carries won-level reports from the battle hooks to the store bridge. A hook finds the scene's
 * lead, the lead starts a short sequence, and the sequence builds the identifier and hands it to
 * the bridge if the edition is the store one. Achievements go out only for milestone levels, while
 * the leaderboard gets every level reported. Without a lead in the scene a report is dropped.
 */
#include "battle/results/KVAchieveLead.h"

#include "battle/results/BattleHooks.h"
#include "battle/adverts/ExternalManagerGP.h"
#include "platform/engine/object.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "shell/game/ZNGameManager.h"

namespace {
// One achievement: the exact level that earns it and the ending of its identifier.
struct Milestone {
    int level;
    const char* index;
};
constexpr Milestone kMilestones[] = {{10, "AA"},  {20, "AQ"},  {30, "Ag"},  {40, "Aw"},  {50, "BA"}, {100, "BQ"},
                                     {150, "Bg"}, {200, "Bw"}, {300, "CA"}, {400, "CQ"}, {500, "Cg"}};
constexpr const char* kLeaderboardIndex = "Cw";

bool storeEdition() { return ZNGameManager::Instance().channelType == ZNConstants::ChannelType::GP; }
} // namespace

// Null when the scene has no lead, which the hooks below test for.
KVAchieveLead* KVAchieveLead::of(platform::Engine& engine) { return engine.findObjectOfType<KVAchieveLead>(); }

KVAchieveLead& KVAchieveLead::addToScene(platform::Engine& engine) {
    platform::Object& o = engine.createObject("AchieveLead");
    auto& lead = o.addComponent<KVAchieveLead>();
    lead.externalManager = o.addComponent<ExternalManagerGP>();
    return lead;
}

void KVAchieveLead::bindBattleHooks(platform::Engine& engine) {
    auto& hooks = BattleHooks::of(engine);
    // The lead is looked up at each call and not captured, so one binding keeps working when the
    // scene, and its lead with it, is replaced. The engine can be captured by reference because
    // the hooks live in its own state.
    hooks.submitAchievement.bind([&engine](int level) {
        if (auto* lead = of(engine)) lead->submitAchievement(level);
    });
    hooks.reportScore.bind([&engine](int level) {
        if (auto* lead = of(engine)) lead->reportScore(level);
    });
}

// The code is read from the settings on each call, so nothing here has to be refreshed when the
// setting changes.
std::string KVAchieveLead::identifier(const char* index) const {
    const std::string code = engine().settings().getString(kCodeSetting, kCodeDefault);
    return "CgkI" + code + "EAIQ" + index;
}

// Only an exact match counts: level 20 gives the identifier ending in "AQ", level 25 gives an
// empty string, which IESubmitAchievement takes as nothing to send.
std::string KVAchieveLead::getAchievementIDByLevel(int level) const {
    for (const Milestone& m : kMilestones)
        if (m.level == level) return identifier(m.index);
    return {};
}

std::string KVAchieveLead::leaderboardID() const { return identifier(kLeaderboardIndex); }

void KVAchieveLead::submitAchievement(int level) { startCoroutine(IESubmitAchievement(level)); }
void KVAchieveLead::reportScore(int level) { startCoroutine(IEReportScore(level)); }

platform::Sequence KVAchieveLead::IESubmitAchievement(int level) {
    const std::string id = getAchievementIDByLevel(level);
    if (!id.empty() && storeEdition()) {
        if (auto* gp = externalManager.get()) gp->SubmitAchievement(id);
    } else {
        co_await platform::nextFrame();
    }
    co_await platform::nextFrame();
}

platform::Sequence KVAchieveLead::IEReportScore(int level) {
    // No milestone test here: the level itself is the score.
    if (storeEdition())
        if (auto* gp = externalManager.get()) gp->ReportScore(level, leaderboardID());
    co_await platform::nextFrame();
}

void KVAchieveLead::showLeaderborad() {
    if (auto* gp = externalManager.get()) gp->ShowLeaderboard();
}

void KVAchieveLead::showAchievement() {
    if (auto* gp = externalManager.get()) gp->ShowAchievements();
}

// Only logs the outcome; reports do not wait for it or depend on it.
void KVAchieveLead::OnAuthFinished(bool success, const std::string& playerId) {
    if (success)
        platform::logInfo(playerId, " Game Center login success");
    else
        platform::logInfo("Game Center login failed");
}
