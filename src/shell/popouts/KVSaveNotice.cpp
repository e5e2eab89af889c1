/*
 * Polls the data folder's state once a frame and compares it with what the player was last told. A
 * difference that passes the time limit is stored, logged and shown as a message. The stored state
 * changes only when something is said, so a difference held back is looked at again on the next
 * frame.
 */
#include "shell/popouts/KVSaveNotice.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "shell/game/ZNGameManager.h"
#include "shell/popouts/YWPopoutController.h"

namespace {
using State = platform::DataFolder::State;

struct Told {
    State state = State::Writable;  // what the player was last told; nothing is said while saves work
    double at = 0;
    bool ever = false;
};

std::string saveNoticeReplaced(std::string text, const std::string& what, const std::string& with) {
    if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

std::string noticeOf(State state, const platform::DataFolder& folder) {
    switch (state) {
    case State::Full: return ZNGameManager::T("SAVE_FAILS_DISK_FULL");
    case State::Unwritable: return saveNoticeReplaced(ZNGameManager::T("SAVE_FAILS_FOLDER"), "{0}", folder.path().string());
    case State::Writable: break;
    }
    return ZNGameManager::T("SAVE_WORKS_AGAIN");
}

void check(platform::Engine& engine) {
    const auto& folder = engine.dataFolder();
    if (folder.path().empty()) return;  // a run that keeps nothing has nothing to lose
    Told& told = engine.state<Told>();
    const State now = folder.state();
    if (now == told.state) return;
    // Unscaled time keeps the interval the same when the game clock is stopped or sped up.
    const double t = engine.time().unscaledTimeExact();
    // After a notice at 100 seconds, a change at 130 waits until 160. If the old state is back by
    // then, the test above finds no difference and nothing is said. The flag lets the first notice
    // through, since a zero time alone would hold it back during the first minute.
    if (told.ever && t - told.at < KVSaveNotice::kSecondsBetween) return;
    told = {now, t, true};
    platform::logInfo("told the player: ", now == State::Writable ? "saving works again"
                                           : now == State::Full   ? "progress cannot be saved, the disk is full"
                                                                  : "progress cannot be saved, the folder cannot be written");
    YWPopoutController::CreatePopoutMessage(noticeOf(now, folder), 901, {});
}
}  // namespace

void KVSaveNotice::install(platform::Engine& engine) {
    // The hook keeps a reference to the engine that it is registered with.
    engine.addFrameHook(platform::FramePhase::Input, [&engine] { check(engine); });
}
