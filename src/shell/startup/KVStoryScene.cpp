/*
 * Runs the opening story, frame by frame. A press reaches the tapGoOn listeners, which start the
 * "disappear" clips of their page; optaptap watches that clip, opens the next page and switches
 * its own page off. On the sword page jianbunengdong holds bajian disabled until the text has
 * appeared, then bajian plays the pull by a clock that starts with the press. jianChuXian closes
 * the story, stores that it was played and asks YWLoadingSceneController for the town. The classes
 * share no direct calls beyond this: they meet through animator states, enabled flags and active
 * objects.
 */
#include "shell/startup/KVStoryScene.h"

#include "platform/anim/particles.h"
#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "rules/ZNDataManager.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/game/ZNGameManager.h"

namespace tween = platform::tween;

void KVStoryPointer::press(platform::Engine& engine) {
    for (auto* t : engine.findObjectsOfType<tapGoOn>()) t->onPress();
    // A disabled bajian gets no press, so taps made while the page's text is still appearing do
    // not start the pull.
    for (auto* b : engine.findObjectsOfType<bajian>())
        if (b->enabled()) {
            b->onPress();
            b->onRelease();
        }
}

void optaptap::OnEnable() { ZNGameManager::Instance().isWQLogin = false; }

void optaptap::Update() {
    // A normalizedTime above 1 means the clip has run through once. The flags pappe and tappe make
    // each step fire once: picture done, text appears, text done, tap area shown.
    if (pic && !pappe && pic->normalizedTime() > 1) {
        pappe = true;
        if (tex) tex->play("appear");
    }
    if (tex && pappe && !tappe && tex->isInState("appear") && tex->normalizedTime() > 1) {
        tappe = true;
        if (tap) tap->setActive(true);
    }
    // This step needs no flag, since the page deactivates itself at its end. The next page is
    // switched on first, so there is no frame with neither. The limit of 1.1 leaves a tenth of the
    // clip's length after its end.
    if (tex && tex->isInState("disappear") && tex->normalizedTime() > 1.1f) {
        if (next) next->setActive(true);
        const std::string& name = gameObject().name();
        if (fireSp && (name == "2" || name == "3")) tween::alpha(*fireSp, name == "2" ? 0.2f : 0.0f, 0.1f);
        gameObject().setActive(false);
    }
}

void tapGoOn::onPress() {
    if (!isActiveAndEnabled()) return;
    platform::Object* page = gameObject().parent();
    // This merely starts the clips; optaptap::Update sees "disappear" on tex and does the page
    // change.
    for (const char* part : {"tex", "pic"})
        if (platform::Object* o = page ? page->find(part) : nullptr)
            if (auto* a = o->getComponent<platform::Animator>()) a->play("disappear");
    // Once inactive, the test at the top turns further presses away, so the clips are not
    // restarted by a second tap.
    gameObject().setActive(false);
}

void jianbunengdong::OnEnable() {
    if (pull) pull->setEnabled(false);
}

void jianbunengdong::Update() {
    // The text waits for the sword's state "bj0". After that act starts the text once and texDone
    // releases the pull once.
    if (!jian || !jian->isInState("bj0")) return;
    if (!act && tex) {
        act = true;
        tex->play("appear");
    }
    if (!texDone && tex && tex->isInState("appear") && tex->normalizedTime() > 1) {
        texDone = true;
        if (pull) pull->setEnabled(true);
    }
}

void bajian::OnEnable() { ZNDataManager::Instance().settingData->set_enableHapticTouch(true); }

namespace {
// The particle effects of the pull: dust thrown up by the stone at each phase, the
// sword's energy, and the little dust that keeps falling while it moves.
struct EffectLook {
    const char* name;
    platform::Vec2 at;
    float turn;
    int burst;   // 0: a steady stream at `rate`
    float rate, lifetime, speed, spread, fall, startSize, endSize;
    platform::Color start, end;
};
const EffectLook kDust{"Dust", {0, 0}, 0, 28, 0, 0.8f, 260, 70, 420, 30, 8,
                       platform::Color::rgba8(170, 140, 100, 230), platform::Color::rgba8(120, 100, 80, 0)};
const EffectLook kEnergy{"Energy", {0, 30}, -45, 0, 45, 0.5f, 140, 180, 0, 20, 2,
                         platform::Color::rgba8(255, 230, 140, 230), platform::Color::rgba8(255, 120, 30, 0)};
const EffectLook kLittleDust{"LittleDirt", {-11.4f, -7.4f}, 0, 0, 14, 0.7f, 90, 45, 260, 12, 4,
                             platform::Color::rgba8(150, 125, 95, 220), platform::Color::rgba8(110, 95, 80, 0)};

platform::ParticleEmitter& effect(platform::Object& parent, const EffectLook& look, uint32_t seed) {
    platform::Object& o = parent.engine().createObject(look.name, &parent);
    o.transform.isRect = true;
    o.transform.sizeDelta = {0, 0};
    o.transform.anchoredPosition = look.at;
    o.transform.rotationZ = look.turn;
    auto& p = o.addComponent<platform::ParticleEmitter>();
    // A burst of 0 marks a steady, looping stream; any other count is a single puff with a short
    // duration.
    p.loop = look.burst == 0;
    p.burst = look.burst;
    p.duration = look.burst ? 0.1f : 1.0f;
    p.rate = look.rate;
    p.lifetime = look.lifetime;
    p.speed = look.speed;
    p.spread = look.spread;
    // The look gives fall as a positive number, so 420 becomes a gravity of -420 on y.
    p.gravity = {0, -look.fall};
    p.startSize = look.startSize;
    p.endSize = look.endSize;
    p.startColor = look.start;
    p.endColor = look.end;
    p.seed = seed;
    p.play();  // again: it woke with the default look when it was added
    return p;
}
}  // namespace

void bajian::dust() {
    ++dusts;
    if (!qj) return;
    // The count goes into the seed, so puffs differ: the first uses 102, the second 103. One
    // second outlasts the 0.1 of the burst plus the 0.8 lifetime of its particles.
    engine().destroy(effect(*qj, kDust, 101 + uint32_t(dusts)).gameObject(), 1.0f);
}

void bajian::enter(const char* state, bool fade, float fadeSeconds) {
    // Update calls this every frame of a phase. The state test lets the clip start and the dust
    // puff happen on the way in, not on each frame.
    if (!jian || jian->isInState(state)) return;
    if (fade) jian->crossFade(state, fadeSeconds);
    else jian->play(state);
    dust();
}

void bajian::Update() {
    if (end || !enabled()) return;
    if (!down) {
        if (tex2 && !tex2->isInState("texshan")) tex2->play("texshan");
        return;
    }
    // timm counts seconds since the press and picks the phase: at 1.5 it is "bj2", at 3.2 "bj4". A
    // long frame can skip a phase together with its tint, as a jump from 1.3 to 2.2 goes straight
    // to "bj3".
    timm += engine().time().deltaTime();
    auto grey = [this](int v) {
        if (jianImg) jianImg->color = platform::Color::rgba8(v, v, v, 255);
    };
    if (timm < 1.4f) {
        if (jian && !jian->isInState("bj1")) {
            enter("bj1", false, 0);
            if (!enerr) enerr = effect(jian->gameObject(), kEnergy, 7).gameObject();
            if (!liDirr && qj) liDirr = effect(*qj, kLittleDust, 11).gameObject();
        }
    } else if (timm < 2.1f) {
        // The state is tested before enter changes it, so the tint is set on entry to the phase.
        if (jian && !jian->isInState("bj2")) grey(150);
        enter("bj2", false, 0);
    } else if (timm < 3.0f) {
        enter("bj3", false, 0);
    } else if (timm < 3.4f) {
        if (jian && !jian->isInState("bj4")) grey(200);
        enter("bj4", false, 0);
    } else if (timm < 4.5f) {
        if (jian && !jian->isInState("bj5")) {
            if (light) light->setActive(true);
            // From here on onRelease no longer sets down.
            late = true;
        }
        enter("bj5", true, 0.05f);
    } else {
        enter("bj6", true, 0.1f);
        // The callback holds its own reference to the cover and tests it, because the object may
        // be gone when the second is over.
        platform::Ref<platform::Object> cover = black;
        invoke([cover] {
            if (cover) cover->setActive(true);
        }, 1.0f);
        grey(255);
        // With end set, Update returns at its first line, so this branch, its delayed cover and
        // the two destroys run once.
        end = true;
        if (enerr) engine().destroy(*enerr);
        if (liDirr) engine().destroy(*liDirr);
    }
}

platform::Sequence jianChuXian::IEClose() {
    co_await platform::waitSeconds(2.0f);
    if (p4) p4->setActive(false);
    if (p5) p5->setActive(true);
    if (cover) cover->play("blackup");
    co_await platform::waitSeconds(2.0f);
    // Stored before the upload test, so the story counts as played on both ways out.
    ZNDataManager::Instance().settingData->set_openSceneAnimPlayed(1);
    if (ZNGameManager::Instance().isUploadingWQData) co_return;
    if (auto& host = engine().services().host; host && host->available()) host->call("enterGameSubmit");
    // Set before LoadScene, because the loading scene's controller reads the name when its change
    // begins.
    YWLoadingSceneController::loadingScenePreAnimationName() = "";
    YWLoadingSceneController::LoadScene("HomeScene");
}
