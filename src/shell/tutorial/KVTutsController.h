#pragma once
// The castle town's first-run guidance: on entry it decides which stage is due and
// starts it; each stage alternates a story dialogue with a highlight sequence over the
// town's real buttons. A stage's flag in the settings record closes it; a stage cut short
// starts again at its beginning on the next visit. Other screens call the one-time
// feature tutorials here. All waits are game seconds.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "shell/game/HXHook.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class CanvasGroup;
class Engine;
class Object;
class ScrollRect;
} // namespace platform
class KVBasicRedDotController;
class TableRow;
class KVHomeUIController;
class YWDialogManager;
class YWDialogsManager;
class YWPopoutIntro;
class YWTutsManager;

// What the tutorial reaches in the town's own screens; bound by the town. A screen that
// is not in the game yet leaves its hook unbound and the step goes on without it.
struct KVTutsHooks {
    HXHook<> refreshStoreGoods{"tutorial: store goods"};
    HXHook<> checkGuideActiveSignState{"tutorial: guide sign state"};
    HXHook<> activateRelicDoor{"tutorial: relic door"};
    HXHook<> initMainTarget{"tutorial: main target"};
    HXHook<int> setupStarUpBadge{"tutorial: star-up badges"};
    // The level entries of the level list, in list order.
    std::function<std::vector<platform::Object*>()> levelEntries;
    // Whether the town's tutorials run: the stage due on entry and the feature tutorials
    // the town's screens start. Screen tests of other features turn it off to find the
    // town as a player who has seen them all.
    bool firstRunStages = true;
    // Whether the entry still brings the milestones of progress (the first rebirth's talk
    // at level 100, the ending) while the first-run stages are off: in the first
    // dimension the rebirth door opens only through that talk.
    bool progressStages = true;
    // The town's queue of start-up offers, when the town has one: a tutorial due on entry
    // is handed to it and opens once the offers before it are closed.
    std::function<bool(std::string name, std::function<platform::Sequence()> run)> queueTownTutorial;
    // Scrolls the town's map over `seconds` until the place of that name on the map's
    // ground is in view, for a lesson that points at it.
    std::function<void(const std::string& place, float seconds)> showOnTownMap;
    static KVTutsHooks& of(platform::Engine& engine);
};

class KVTutsController : public platform::Component {
  public:
    static constexpr int kNewPlayerTargets[5][2] = {{3, 11001}, {4, 11002}, {5, 11003}, {6, 11004}, {7, 11005}};
    static constexpr int kHouseKingdomLevel = 4;
    static constexpr int kRebornLevel = 100, kEndingDimension = 9, kEndingLevel = 1000;
    static constexpr int kLevelButtonEntry = 9, kLevelButtonStep = 2;
    enum NewTut { Altar = 0, Share = 1, Field = 2, Wake = 3, Refine = 4, SpecialItem = 5, SkillTemple = 6,
                  Promote = 7, DimensionAltar = 8, DimensionBoss = 10, SelectChapter = 11 };

    platform::Ref<KVHomeUIController> uiController;
    platform::Ref<YWPopoutIntro> popoutIntro;
    platform::Ref<YWTutsManager> tutsManager;
    platform::Ref<YWDialogsManager> dialogsManager;
    platform::Ref<platform::Object> levelContent;
    platform::Ref<KVBasicRedDotController> targetRedDot;
    float TIME = 0.1f;
    std::vector<platform::Ref<platform::Object>> transformsHideHire, transformsHideDeco, transformsHideTarget,
        transformsHideAll;
    std::vector<platform::Ref<platform::CanvasGroup>> leagueHideCg;
    platform::Ref<platform::ScrollRect> scrollRectHome, scrollRectField;
    bool isProccessingNewTarget = false;

    static KVTutsController* Instance();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- first-run stages ---------------------------------------------------------------
    void checkTutDialoge();
    // The milestones of the stage decision, once no first-run stage is due.
    void checkProgressDialogues();
    void showDiaHirePart1();
    void showDiaHirePart2();
    void showDiaHirePart3();
    void showDiaStartGame();
    void showDiaDecoPart1();
    void showDiaDecoPart2();
    void showDiaDecoPart3();
    void showDiaTrain1();
    void showDiaTrain2();
    void showDiaTrain3();
    void showDiaTarget();
    void showTutHousePart2();
    void showTutHousePart3();
    void hutTutEnd();
    void showDiaRebornPart1();
    void showDiaRebornPart2();
    void showDiaEnding();
    void showAltarTutPart3();
    void sendPlayerAltarMaterial();
    platform::Sequence IEShowTutAltarPart1();
    void findLevel1Btn();

    // ---- feature tutorials (each caller keeps its own once-only flag) ------------------------
    void showDiaAltar();
    void showTutShare();
    void showTutField();
    void showTutWake();
    void showTutRefine();
    void showTutSpecialItem();
    void showTutSkillTemple();
    void showTutPromote();
    void showTutDimensionAltar();
    void showTutDimensionBoss();
    void showTutSelectChapter();
    void showDiaRebornFirstTimeEnterCongress();
    void showDiaHut();
    void showDiaMountain();
    void showDiaCircus();

    // ---- helpers ------------------------------------------------------------------------
    void refreshTransformsShowState(bool stateHire, bool stateDeco, bool stateTarget, bool showAll);
    void checkVersion();
    void addNewPlayerTagets();
    void addTarget(int npcId, int targetId);
    // A target row's "mission": its type and, after the comma, its object; false (and a
    // log line) when the object is missing.
    static bool missionOf(const TableRow& row, std::string& type, int& object);
    // Starts a named sequence on the overlay now; false when the scene has none.
    bool startTut(const std::string& name);
    // The stage operations by name, for the steps of the sequences to call.
    void registerOperations(YWTutsManager& manager);

  private:
    // Shows the dialogue layer and plays the named list; `onEnd` when it ends.
    void showDialog(const std::string& name, std::function<void()> onEnd);
    std::function<void()> hideLayer();
    // Hides the layer (unless told not to), waits `wait` and starts the sequence.
    platform::Sequence IEOpen(std::string tut, bool hide, float wait, std::function<void()> before = {},
                              std::function<void()> after = {});
    void open(const std::string& tut, bool hide = true);
    void disableBackKey();
    void moveContent(platform::ScrollRect* view, float x, float y, float seconds, bool keepY = false);
    platform::Sequence IEHouseOpener1();
    platform::Sequence IEHouseOpener2();
    platform::Sequence IETargetOpener();
    platform::Sequence IEAltarPart2();
};
