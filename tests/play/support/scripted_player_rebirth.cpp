// The scripted player's rebirth: the level-100 talk read to its end, the door, the rebirth
// panel confirmed, the story (or the cross-dimension message) and the town of the next
// dimension. Taps only, as everywhere in the player.
#include "play/support/scripted_player.h"

#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "town/KVRelicPanel.h"

#include <string>

namespace {
constexpr const char* kDialogue = "DialogCanvas/DialogLayer";
constexpr const char* kDialogueTap = "DialogCanvas/DialogLayer/TapArea";
constexpr const char* kOverlay = "TutOverlay";
constexpr const char* kContinue = "TutOverlay/HintLayer/ContinueButton";
constexpr const char* kHole = "TutOverlay/Hole/MaskButton";
constexpr const char* kDoor = "HomeCanvas/Map/Content/Ground/ReactiveDoor/Door";
constexpr const char* kConfirm = "HomeCanvas/RelicPanel/ConfirmButton";
constexpr int kSteps = 40; // taps and waits a talk may take before it counts as stuck

} // namespace

// Dialogue lines a tap each once typed, and highlight steps through their continue button
// or their hole, until neither is over the town.
void ScriptedPlayer::readDialogues() {
    for (int i = 0; i < kSteps; ++i) {
        if (alertUp()) {
            confirmAlerts(); // a message of the town lies over the talk
        } else if (w_.shown(kDialogue)) {
            w_.advance(1); // the line is typed
            if (w_.shown(kDialogue)) tap(kDialogueTap);
            w_.frames(1);
        } else if (w_.shown(kContinue)) {
            tap(kContinue);
            w_.advance(1);
        } else if (w_.shown(kHole)) {
            tap(kHole);
            w_.advance(1);
        } else if (w_.shown(kOverlay)) {
            w_.advance(0.5f); // a step still coming in, or the overlay fading out
        } else {
            return;
        }
    }
    stalled("the town's talk did not come to an end");
}

bool ScriptedPlayer::rebirthIfOpen() {
    readDialogues();
    if (!w_.shown(kDoor)) return false;
    closeArrivalPanels(); // nothing may lie over the door
    auto& dm = ZNDataManager::Instance();
    const int from = dm.GetDimension();
    tap(kDoor);
    w_.advance(0.5f);
    tap(kConfirm);
    w_.advance(0.5f);
    // A kingdom reborn before the reward existed is first offered its elf stones; taken.
    if (dm.settingData->GetElfStoneCompensation() == 0) {
        confirmAlerts();
        tap(kConfirm);
        w_.advance(0.5f);
    }
    w_.advance(4.5f); // the rebirth animation, then the reset
    if (dm.GetDimension() != from + 1) stalled("the rebirth did not move the dimension on");
    if (dm.GetDimension() <= KVRelicPanel::kStoryDimensions) {
        w_.reach("new", 10);
        readStory();
    } else {
        w_.advance(2.5f); // the glitch, then the message of the crossing
        confirmAlerts();
    }
    readDialogues();
    ++rebirths_;
    note("rebirth, dimension " + std::to_string(dm.GetDimension()));
    return true;
}
