// The scripted player's lessons and rebirth: the town's lessons followed step by step
// (the first of them sends the first knight into a level), the level-100 talk read to its
// end, the door, the rebirth panel confirmed, the story (or the cross-dimension message)
// and the town of the next dimension. Taps only, as everywhere in the player.
#include "play/support/scripted_player.h"

#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/game/KVAndroidBackController.h"
#include "support/town_offers.h"
#include "town/rebirth/KVRelicPanel.h"

#include <string>

namespace {
constexpr const char* kDialogue = "DialogCanvas/DialogLayer";
constexpr const char* kDialogueTap = "DialogCanvas/DialogLayer/TapArea";
constexpr const char* kOverlay = "TutOverlay";
constexpr const char* kContinue = "TutOverlay/HintLayer/ContinueButton";
constexpr const char* kHole = "TutOverlay/Hole/MaskButton";
constexpr const char* kDoor = "HomeCanvas/Map/Content/Ground/ReactiveDoor/Door";
constexpr const char* kConfirm = "HomeCanvas/RelicPanel/ConfirmButton";
constexpr int kSteps = 120; // taps and waits a talk may take before it counts as stuck
constexpr int kLessonRuns = 3; // levels a lesson may send the player into in one go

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

bool ScriptedPlayer::lessonUp() { return w_.shown(kDialogue) || w_.shown(kOverlay); }

// Until the town has been quiet for a second: each lesson followed to its end, the level
// a lesson starts played out, and the panels a lesson opened closed again.
void ScriptedPlayer::followLessons() {
    auto& back = KVAndroidBackController::Instance();
    int runs = 0, backs = 0;
    for (int quiet = 0, i = 0; quiet < 2; ++i) {
        if (i > 4 * kSteps) stalled("the town's lessons did not come to an end");
        if (w_.activeScene() != "HomeScene") {
            // The lesson's last tap started a level.
            if (++runs > kLessonRuns) stalled("the lessons keep sending the player into levels");
            w_.reach("GameScene", 20);
            note("a level started by a lesson");
            playStartedRun();
            quiet = 0;
        } else if (lessonUp()) {
            const size_t knights = owned::heroes(*ZNDataManager::Instance().playerData).size();
            readDialogues();
            hires_ += int(owned::heroes(*ZNDataManager::Instance().playerData).size() - knights); // the lesson's hire
            quiet = 0;
        } else if (backs < 3 && back.stackCount() > 0 && back.popStacks.back().get() && !alertUp()) {
            // A panel the lesson opened and left open: the back key, or while the lesson
            // keeps that off, the panel's close button.
            const std::string top = back.popStacks.back()->path();
            if (back.enableBackBtn)
                w_.pressBack();
            else if (w_.shown(top + "/CloseButton"))
                tap(top + "/CloseButton");
            w_.advance(1.2f);
            ++backs;
            note("back after a lesson");
        } else {
            w_.advance(0.5f);
            ++quiet;
        }
    }
}

bool ScriptedPlayer::rebirthIfOpen() {
    readDialogues();
    if (!w_.shown(kDoor)) return false;
    closeArrivalPanels(); // nothing may lie over the door
    auto& dm = ZNDataManager::Instance();
    const int from = dm.GetDimension();
    scrollTownTo(w_, kDoor); // a lesson may have scrolled the map elsewhere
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
