#pragma once
// The town's dimension-boss button: shown once the best level reaches the next 500, it
// runs its one-time tutorial, plays the boss's opening dialogue before the first fight
// and its ending dialogue on the visit after a won one, and starts the fight: level 100
// of the dimension-boss mode.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Text;
}
class KVHomeUIController;
class KVTutsController;
class YWDialogsManager;

class KVDimensionBoss : public platform::Component {
public:
    static constexpr int kTutEntry = 10;
    static constexpr int kBossLevel = 100;

    platform::Ref<KVHomeUIController> uiController;
    platform::Ref<YWDialogsManager> dialogsManager;
    platform::Ref<platform::Text> bossBtnTitle;
    platform::Ref<KVTutsController> tutsController;

    void Start() override;
    void showEndDia();
    void BossBtnTapped();
    void showDiaBoss(int bossIndex);
    void enterGame();
    // The settings-store key that marks boss n's opening dialogue as played.
    static std::string startDiaKey(int bossIndex);

private:
    YWDialogsManager* dialogs() const;
};
