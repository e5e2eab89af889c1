/*
 * Plays the story pages by polling their animators each frame: when one state has run to its end,
 * the next animation, tap area or page is switched on. A press goes through KVStoryPointer to
 * tapGoOn, whose "disappear" state optaptap then sees and answers by changing the page. In bajian,
 * time held down picks the state instead. IEClose ends the story, stores that it was played and
 * loads the home scene.
 */
#include "shell/KVStoryScene.h"

#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "rules/ZNDataManager.h"
#include "shell/YWLoadingSceneController.h"
#include "shell/ZNGameManager.h"

namespace tween = platform::tween;

// Delivers one press to the tap areas first and then to each enabled bajian, which gets press and
// release at once.
void KVStoryPointer::press(platform::Engine& engine) {
    for (auto* t : engine.findObjectsOfType<tapGoOn>()) t->onPress();
    for (auto* b : engine.findObjectsOfType<bajian>())
        if (b->enabled()) {
            b->onPress();
            b->onRelease();
        }
}

void optaptap::OnEnable() { ZNGameManager::Instance().isWQLogin = false; }

// A page moves on in steps: pic ends, tex plays "appear", tap is shown, and after the press tex
// plays "disappear". The flags pappe and tappe let the first two steps run once, although their
// conditions stay true on later frames.
void optaptap::Update() {
    if (pic && !pappe && pic->normalizedTime() > 1) {
        pappe = true;
        if (tex) tex->play("appear");
    }
    if (tex && pappe && !tappe && tex->isInState("appear") && tex->normalizedTime() > 1) {
        tappe = true;
        if (tap) tap->setActive(true);
    }
    // A normalized time of 1.1 is a tenth past the clip's end: a clip of 2 seconds changes the
    // page after 2.2. Switching this page off also stops its Update, so the change happens once.
    if (tex && tex->isInState("disappear") && tex->normalizedTime() > 1.1f) {
        if (next) next->setActive(true);
        const std::string& name = gameObject().name();
        if (fireSp && (name == "2" || name == "3")) tween::alpha(*fireSp, name == "2" ? 0.2f : 0.0f, 0.1f);
        gameObject().setActive(false);
    }
}

// The tap area switches itself off at the end, so a second press is dropped by the first check. A
// missing parent, part or animator is skipped.
void tapGoOn::onPress() {
    if (!isActiveAndEnabled()) return;
    platform::Object* page = gameObject().parent();
    for (const char* part : {"tex", "pic"})
        if (platform::Object* o = page ? page->find(part) : nullptr)
            if (auto* a = o->getComponent<platform::Animator>()) a->play("disappear");
    gameObject().setActive(false);
}

void jianbunengdong::OnEnable() {
    if (pull) pull->setEnabled(false);
}

// Keeps pull disabled until tex has finished appearing, and starts that only once jian is in
// "bj0". Without a tex, pull stays disabled.
void jianbunengdong::Update() {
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

void bajian::dust() {
    ++dusts;
    if (!qj) return;
    platform::Object& puff = engine().createObject("Dust", qj.get());
    puff.transform.isRect = true;
    puff.transform.sizeDelta = {80, 40};
    auto& img = puff.addComponent<platform::Image>();
    img.color = platform::Color::rgba8(150, 120, 90, 200);
    tween::alpha(img, 0, 0.6f);
    // The delay equals the fade, so the puff is removed just as it turns transparent.
    engine().destroy(puff, 0.6f);
}

// Returns early when jian is already in the state, so Update can ask for the same state on each
// frame without restarting it.
void bajian::enter(const char* state, bool fade, float fadeSeconds) {
    if (!jian || jian->isInState(state)) return;
    if (fade) jian->crossFade(state, fadeSeconds);
    else jian->play(state);
    dust();
}

// Time is added only while down is set, and the total picks the state: at 2.5 seconds, for
// example, it lies between 2.1 and 3.0 and gives "bj3".
void bajian::Update() {
    if (end || !enabled()) return;
    if (!down) {
        if (tex2 && !tex2->isInState("texshan")) tex2->play("texshan");
        return;
    }
    timm += engine().time().deltaTime();
    auto grey = [this](int v) {
        if (jianImg) jianImg->color = platform::Color::rgba8(v, v, v, 255);
    };
    if (timm < 1.4f) {
        if (jian && !jian->isInState("bj1")) {
            enter("bj1", false, 0);
            // The handles are checked so that entering "bj1" again doesn't create a second object.
            if (!enerr) {
                platform::Object& e = engine().createObject("Energy", &jian->gameObject());
                e.transform.localPosition = {0, 30};
                e.transform.rotationZ = -45;
                enerr = e;
            }
            if (!liDirr && qj) {
                platform::Object& d = engine().createObject("LittleDirt", qj.get());
                d.transform.localPosition = {-11.4f, -7.4f};
                liDirr = d;
            }
        }
    } else if (timm < 2.1f) {
        // The tint is decided before enter, because enter changes the state this test looks at.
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
            late = true;
        }
        enter("bj5", true, 0.05f);
    } else {
        enter("bj6", true, 0.1f);
        // The delayed call holds its own Ref to the cover, so it depends neither on this component
        // nor on the cover still being there.
        platform::Ref<platform::Object> cover = black;
        invoke([cover] {
            if (cover) cover->setActive(true);
        }, 1.0f);
        grey(255);
        // Makes the first line of Update return from now on, so this last step runs once.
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
    // Stored before the upload check, so the story counts as played even when that check ends the
    // sequence without loading a scene.
    ZNDataManager::Instance().settingData->set_openSceneAnimPlayed(1);
    if (ZNGameManager::Instance().isUploadingWQData) co_return;
    if (auto& host = engine().services().host; host && host->available()) host->call("enterGameSubmit");
    YWLoadingSceneController::loadingScenePreAnimationName() = "";
    YWLoadingSceneController::LoadScene("HomeScene");
}
