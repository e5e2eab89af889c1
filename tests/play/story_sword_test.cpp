// The sword of the opening story: one tap pulls it out of the stone with dust, energy
// and falling dust, and its tip never rises over the sentence above it.
#include "platform/anim/particles.h"
#include "platform/engine/object.h"
#include "platform/ui/ui_system.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
size_t particlesIn(PlayWorld& w, const std::string& name) {
    size_t n = 0;
    for (auto* p : w.engine().findObjectsOfType<platform::ParticleEmitter>())
        if (p->gameObject().name() == name) n += p->particleCount();
    return n;
}
}  // namespace

TEST(Story, TheSwordComesOutWithItsEffectsAndBelowItsSentence) {
    PlayWorld w;
    w.load("new");
    auto* canvas = w.engine().find("NewCanvas");
    for (auto& child : canvas->children()) child->setActive(child->name() == "4" || child->name() == "Background");
    canvas->find("TapArea")->setActive(true);
    w.advance(2.5f);  // the sentence appears, then the sword can be pulled
    w.tap("NewCanvas/TapArea");

    auto& ui = platform::UiSystem::of(w.engine());
    const float sentenceBottom = ui.screenRectOf(w.object("NewCanvas/4/tex")).yMax;
    size_t dust = 0, energy = 0, little = 0;
    float highestTip = 1e9f;
    for (int frame = 0; frame < 7 * 60; ++frame) {
        w.frames(1);
        dust = std::max(dust, particlesIn(w, "Dust"));
        energy = std::max(energy, particlesIn(w, "Energy"));
        little = std::max(little, particlesIn(w, "LittleDirt"));
        if (w.shows("NewCanvas/4/jian")) highestTip = std::min(highestTip, ui.screenRectOf(w.object("NewCanvas/4/jian")).yMin);
    }
    EXPECT_GT(dust, 0u);
    EXPECT_GT(energy, 0u);
    EXPECT_GT(little, 0u);
    EXPECT_EQ(particlesIn(w, "Energy") + particlesIn(w, "LittleDirt"), 0u) << "gone once the sword is out";
    EXPECT_GE(highestTip, sentenceBottom);
}

// The fire stays under the line that asks for a tap, and the closing caption under the
// picture of the new kingdom.
TEST(Story, TheFireAndTheClosingCaptionLeaveTheirNeighboursClear) {
    PlayWorld w;
    w.load("new");
    auto& ui = platform::UiSystem::of(w.engine());
    auto* tap = w.engine().find("NewCanvas")->find("1/tap");
    ASSERT_NE(tap, nullptr);
    tap->setActive(true);
    w.frames(1);
    const platform::Rect fire = ui.screenRectOf(w.object("NewCanvas/Fire"));
    EXPECT_GE(fire.yMin, ui.screenRectOf(*tap).yMax);
    EXPECT_LE(fire.yMax, ui.screenSize().y + 1);
    auto* kingdom = w.engine().find("NewCanvas")->find("Black/p5");
    ASSERT_NE(kingdom, nullptr);
    w.engine().find("NewCanvas")->find("Black")->setActive(true);
    kingdom->setActive(true);
    w.frames(1);
    EXPECT_GE(ui.screenRectOf(*kingdom->find("Text")).yMin, ui.screenRectOf(*kingdom).yMax);
}
