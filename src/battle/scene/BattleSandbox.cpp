/*
 * Prepares data before a battle opens: registering the scene only stores a builder, which puts one
 * component on a new object. Its Start fills the team, then the settings and level, and asks for
 * the battle scene last, so the battle finds them in place.
 */
#include "battle/scene/BattleSandbox.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>
#include <string>

namespace {
// A soldier, a mage and a priest of one star.
constexpr int kSandboxKnights[] = {5, 100005, 200005};

void giveTeam(ZNDataManager& dm) {
    GDEPlayerData& p = *dm.playerData;
    const auto& team = p.heroesTeam;
    // Zero marks an empty slot, so a missing list and one of six zeros both count as no team.
    if (team && std::any_of(team->begin(), team->end(), [](int h) { return h != 0; })) return;
    auto fresh = std::make_shared<std::vector<int>>(6, 0);
    int slot = 0;
    for (int id : kSandboxKnights) {
        const int hash = dm.getKnightUniqHashcode("sandbox/" + std::to_string(id));
        dm.setHeroOwned(id, 1, Number(0), hash, "knight", Number(0), 0);
        (*fresh)[size_t(slot++)] = hash;
    }
    p.heroesTeam = fresh;
    p.Set_heroesTeam();
    platform::logInfo("battle sandbox: a team of three joined");
}

class BattleSandbox : public platform::Component {
public:
    void Start() override {
        ZNDataManager& dm = ZNDataManager::Instance();
        giveTeam(dm);
        if (dm.settingData) dm.settingData->set_isAutoBattle(true);
        ZNGameManager& gm = ZNGameManager::Instance();
        gm.gameType = ZNConstants::GameType::Normal;
        // A level of zero or below becomes 1; a higher one is kept.
        if (gm.currentLevel <= 0) gm.currentLevel = 1;
        engine().scenes().loadScene("GameScene");
    }
};
}  // namespace

void registerBattleSandbox(platform::Engine& engine) {
    engine.scenes().registerScene("BattleSandbox", [](platform::Engine& e) {
        e.createObject("BattleSandbox").addComponent<BattleSandbox>();
    });
}
