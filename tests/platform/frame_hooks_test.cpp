// Frame hooks run by phase in the order they were added, and a hook may add or remove
// hooks while it runs.
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {
class Updater : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("update"); }
};
}  // namespace

TEST(FrameHooks, RunByPhaseInTheOrderAdded) {
    EngineOptions o;
    o.seed = 1;
    Engine engine(o);
    std::vector<std::string> log;
    engine.addFrameHook(FramePhase::Draw, [&] { log.push_back("draw"); });
    engine.addFrameHook(FramePhase::Input, [&] { log.push_back("input 1"); });
    engine.addFrameHook(FramePhase::Tweens, [&] { log.push_back("tweens"); });
    engine.addFrameHook(FramePhase::Input, [&] { log.push_back("input 2"); });
    engine.createObject("unit").addComponent<Updater>().log = &log;
    engine.step();
    log.clear();
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"input 1", "input 2", "update", "tweens", "draw"}));
}

// Added while a phase runs: from the next phase of its own on (here the same frame's
// draw). Removed while a phase runs: not run again, not even later in that phase. Many
// added while one runs: the running one and the rest stay callable.
TEST(FrameHooks, AddedAndRemovedWhileRunning) {
    EngineOptions o;
    o.seed = 1;
    Engine engine(o);
    std::vector<std::string> log;
    int late = 0, victim = 0, once = 0;
    late = engine.addFrameHook(FramePhase::Input, [&] {
        log.push_back("adds");
        for (int i = 0; i < 64; ++i) engine.addFrameHook(FramePhase::Draw, [&log, i] {
            if (i == 63) log.push_back("added");
        });
        engine.removeFrameHook(victim);
        engine.removeFrameHook(late);
    });
    victim = engine.addFrameHook(FramePhase::Input, [&] { log.push_back("victim"); });
    once = engine.addFrameHook(FramePhase::Tweens, [&] {
        log.push_back("once");
        engine.removeFrameHook(once);
    });
    engine.step();
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"adds", "once", "added", "added"}));
}
