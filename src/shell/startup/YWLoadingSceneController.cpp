/*
 * Changes scenes behind a black fade. LoadScene takes the transit flag, notes the target and opens
 * the loading scene additively; that scene's controller then runs IEChangeScene from Start. The
 * coroutine sets _fillTarget as the load goes on, while Update moves the visible bar towards it on
 * its own. Requests and the controller meet in the LoadingStatics of the current engine, so the
 * target name must be set before the loading scene starts. The flag is released at the end of a
 * change, on a failed load and in OnDestroy.
 */
#include "shell/startup/YWLoadingSceneController.h"

#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>
#include <cmath>

namespace tween = platform::tween;

namespace {
struct LoadingStatics {
    std::string loadingSceneName = "YWLoadScene";
    std::string loadingScenePreAnimationName;
    std::string sceneToLoad;
    bool isTransitingScene = false;
};
LoadingStatics& statics() {
    return platform::Engine::current().state<LoadingStatics>();
}

constexpr int kHintCount = 30;

// Byte offsets of the first n code points.
size_t prefixBytes(const std::string& s, size_t n) {
    size_t i = 0;
    for (size_t cp = 0; i < s.size() && cp < n; ++cp) {
        // Steps over one lead byte and then its continuation bytes, which have the form 10xxxxxx.
        // A cut thus falls between characters: for "é!" and n = 1 the result is 2 bytes. An n
        // beyond the end gives the whole size.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}
} // namespace

std::string& YWLoadingSceneController::loadingSceneName() {
    return statics().loadingSceneName;
}
std::string& YWLoadingSceneController::loadingScenePreAnimationName() {
    return statics().loadingScenePreAnimationName;
}
std::string& YWLoadingSceneController::sceneToLoad() {
    return statics().sceneToLoad;
}
bool& YWLoadingSceneController::isTransitingScene() {
    return statics().isTransitingScene;
}

void YWLoadingSceneController::LoadScene(const std::string& sceneName) {
    auto& back = KVAndroidBackController::Instance();
    // The back-key reset comes before the transit test, so it happens even when the request is
    // refused.
    back.clearStack();
    back.enableBackBtn = true;
    if (isTransitingScene()) {
        platform::logInfo("scene still transiting, cant transit now");
        return;
    }
    platform::Engine& e = platform::Engine::current();
    // Taken at once, so that a second request before the loading scene opens is refused.
    isTransitingScene() = true;
    sceneToLoad() = sceneName;
    // If the loading scene cannot be opened, no controller will come to release the flag, so it is
    // released here.
    if (!e.scenes().loadSceneAsync(loadingSceneName(), platform::LoadSceneMode::Additive))
        isTransitingScene() = false;
}

void YWLoadingSceneController::Start() {
    refreshLogo();
    if (!sceneToLoad().empty()) startCoroutine(IEChangeScene());
}

void YWLoadingSceneController::refreshLogo() {
    auto* logo = logoImg.get();
    if (!logo) return;
    const std::string& language = engine().localization().currentLanguage();
    // Any language other than these two gets the default logo.
    logo->sprite = language == "English"                 ? logoSps[1]
                   : language == "Chinese (Traditional)" ? logoSps[2]
                                                         : logoSps[0];
}

void YWLoadingSceneController::showFailHintText() {
    int n = engine().random().Range(1, kHintCount + 1);
    typeHint(ZNGameManager::T("LOADING_HINT_TEXT_" + std::to_string(n)), 0.1f);
}

void YWLoadingSceneController::typeHint(const std::string& text, float seconds) {
    auto* line = loadingText.get();
    if (!line) return;
    line->richText = true;
    line->text.clear();
    size_t total = platform::utf8::length(text);
    // The tween's getter and setter share this value, which runs from 0 to 1 and outlives this
    // call.
    auto shown = std::make_shared<float>(0);
    tween::to(
        line, &line->lifeToken(), [shown] { return *shown; },
        [line, text, total, shown](float v) {
            *shown = v;
            // Turns the share into whole characters, rounded: with 10 characters, 0.25 gives 2.5
            // and shows 3. At 1 the full text stands.
            line->text = text.substr(0, prefixBytes(text, size_t(std::lround(v * float(total)))));
        },
        1, seconds)
        .ease(platform::Ease::Linear);
}

platform::Sequence YWLoadingSceneController::IEChangeScene() {
    bool black = loadingScenePreAnimationName() == kBlackLook;
    if (black) {
        if (auto* ui = mainUI.get()) ui->alpha = 0;
        if (auto* t = loadingText.get()) t->gameObject().setActive(false);
        if (auto* m = monster.get()) m->setActive(false);
    } else {
        showFailHintText();
        if (auto* t = loadingText.get()) t->gameObject().setActive(true);
        if (auto* m = monster.get()) m->setActive(true);
    }
    isTransitingScene() = true;
    // Both looks start with the interface hidden; the full look fades it in once the black layer
    // has covered the old scene.
    if (auto* ui = mainUI.get()) ui->alpha = 0;
    if (auto* layer = blackLayer.get()) {
        layer->gameObject().setActive(true);
        layer->color = platform::Color{0, 0, 0, 0};
        tween::alpha(*layer, 1, 0.3f);
    }
    // Waits as long as the black fade takes. The waits below follow their tweens in the same way.
    co_await platform::waitSeconds(0.3f);

    if (!black)
        if (auto* ui = mainUI.get()) tween::alpha(*ui, 1, 0.3f);
    co_await platform::waitSeconds(0.4f);

    engine().scenes().setActiveScene(gameObject().scene());
    fillamount = 0;
    _asyncOperation = engine().scenes().loadSceneAsync(sceneToLoad(), platform::LoadSceneMode::Single);
    _fillTarget = 0.5f;
    if (!_asyncOperation) {
        // The target is not a scene of this game: stay where we are and open up again.
        platform::logError("scene ", sceneToLoad(), " cannot be loaded");
        isTransitingScene() = false;
        engine().destroy(gameObject());
        co_return;
    }
    // Holds the finished scene back, so that it cannot replace the current one before the
    // interface has faded out.
    _asyncOperation->allowSceneActivation = false;
    auto op = _asyncOperation;
    while (op->progress() < 0.9f) {
        // The load fills the second half of the bar: a progress of 0.4 gives a target of 0.7.
        _fillTarget = 0.5f + op->progress() * 0.5f;
        co_await platform::nextFrame();
    }
    _fillTarget = 1;
    co_await platform::waitSeconds(0.3f);

    if (auto* ui = mainUI.get()) tween::alpha(*ui, 0, 0.3f);
    // The target is loaded in Single mode and replaces the open scenes. This object must be
    // carried over before activation, or the rest of this coroutine and the fade back in would go
    // with the old scenes.
    engine().dontDestroyOnLoad(gameObject());
    co_await platform::waitSeconds(0.3f);

    op->allowSceneActivation = true;
    if (auto* layer = blackLayer.get()) tween::alpha(*layer, 0, 0.3f);
    co_await platform::waitSeconds(0.3f);

    isTransitingScene() = false;
    engine().destroy(gameObject());
}

void YWLoadingSceneController::OnDestroy() {
    isTransitingScene() = false;
}

void YWLoadingSceneController::Update() {
    // The bar moves at most 5 per second, so 0 to 1 takes 0.2 seconds. The min and max stop it
    // exactly on the target, from either side.
    float step = 5 * engine().time().deltaTime();
    fillamount = fillamount < _fillTarget ? std::min(_fillTarget, fillamount + step)
                                          : std::max(_fillTarget, fillamount - step);
    if (auto* bar = progressBar.get()) bar->fillAmount = fillamount;
    if (auto* t = loadingProgressText.get())
        t->text = std::to_string(int(std::nearbyint(fillamount * 100))) + "%";
    if (auto* mask = maskTrans.get()) mask->transform.sizeDelta.x = fillamount * kMaskWidth;
}
