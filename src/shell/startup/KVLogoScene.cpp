/*
 * Builds and runs the two scenes that come before the title. The logo scene shows one of two
 * logos, waits, and loads "begin". That scene plays a six-second opening, and either its "end"
 * event or the skip button calls gotoSwordInTheStoneScene, which moves on to "Open" once. Both
 * changes set the shared pre-animation name first and then call
 * YWLoadingSceneController::LoadScene.
 */
#include "shell/startup/KVLogoScene.h"

#include "platform/anim/animation.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/theme.h"
#include "rules/ZNDataManager.h"
#include "shell/controls/KVScreenHelpers.h"
#include "shell/startup/KVSetupLanguage.h"
#include "shell/startup/YWLoadingSceneController.h"
#include "shell/game/ZNGameManager.h"

namespace ui = platform::ui;
using platform::AnimationClip;
using platform::AnimationTrack;
using platform::Color;
using Prop = platform::AnimationTrack::Property;

platform::Sequence KVLogoScene::IELogo() {
    if (healthImg) healthImg->alpha = 0;
    showHealth = false;
    // Read once: KVSetupLanguage applies the language again after a second, but the logo picked
    // here stays.
    bool cn = engine().localization().currentLanguage() == KVSetupLanguage::kChineseSimplified;
    if (logoAnimCN) logoAnimCN->setActive(cn);
    if (logoAnimEN) logoAnimEN->setActive(!cn);
    if (cn) {
        // Together the two waits hold the Chinese logo for 3 seconds; the other one stays 1.2
        // seconds, the length of its clip.
        co_await platform::waitSeconds(1.8f);
        co_await platform::waitSeconds(1.2f);
    } else {
        co_await platform::waitSeconds(1.2f);
    }
    YWLoadingSceneController::loadingScenePreAnimationName() = YWLoadingSceneController::kBlackLook;
    YWLoadingSceneController::LoadScene("begin");
}

void KVOpenScene::Start() {
    if (publishText) publishText->text = ZNGameManager::T("PUBLISH_BY_QUILLFEN");
}

void KVOpenScene::gotoSwordInTheStoneScene() {
    // The animation can end during the 0.1 second delay after a skip. Without this test the scene
    // would be loaded twice and the watch count raised by 2.
    if (flag) return;
    flag = true;
    invoke([] {
        YWLoadingSceneController::loadingScenePreAnimationName() = YWLoadingSceneController::kBlackLook;
        YWLoadingSceneController::LoadScene("Open");
        // Skipped and fully watched openings count alike, as both pass through here.
        auto& s = *ZNDataManager::Instance().settingData;
        s.set_StartAnimWatchTimes(s.StartAnimWatchTimes() + 1);
    }, 0.1f);
}

void KVOpenScene::skipAnimBtnTapped() {
    // Counting from 0, the first two openings bring the count to 1 and then 2, so the button first
    // works in the third. Before that a tap does nothing.
    if (ZNDataManager::Instance().settingData->StartAnimWatchTimes() > 1) gotoSwordInTheStoneScene();
}

namespace {
// An empty path animates the object that holds the animator, a name one of its children. Keys are
// pairs of time in seconds and value.
AnimationTrack track(std::string path, Prop p, std::vector<platform::AnimationKey> keys) {
    return AnimationTrack{std::move(path), p, std::move(keys)};
}

void buildLogo(platform::Engine& e) {
    // Made before the rest so that the language component exists when the labels below are looked
    // up and when IELogo asks for the language.
    e.createObject("Language").addComponent<KVSetupLanguage>();
    ZNDataManager::Instance();
    ui::Node root = ui::canvas(e, "LogoCanvas");
    root.add<IPhoneXCanvasHelper>();
    ui::panel(root, "Background", {1242, 2280}, Color::black()).stretch();
    auto& logo = root.add<KVLogoScene>();
    ui::Node health = ui::panel(root, "Health", {1000, 300}, Color::rgba8(30, 30, 30));
    logo.healthImg = health.object().getComponent<platform::CanvasGroup>();
    // The two logos differ only in their object names here. Both are left inactive, so nothing
    // shows until IELogo turns one on.
    for (auto [name, label] : {std::pair{"LogoCN", "QUILLFEN_LOGO"}, std::pair{"LogoEN", "QUILLFEN_LOGO"}}) {
        ui::Node n = root.child(name).size(700, 700);
        n.image("Sprites/Logo/publisher");
        auto& text = ui::text(n, "Name", ZNGameManager::T(label), 64);
        platform::Theme::of(e).dressTitle(text);
        text.gameObject().transform.anchoredPosition = {0, -420};
        auto& anim = n.add<platform::Animator>();
        // Grows from 0.8 to full size in 0.6 seconds and rests for the other half of the clip.
        anim.addClip(AnimationClip{"logo", 1.2f, false, {track("", Prop::ScaleX, {{0, 0.8f}, {0.6f, 1}}),
                                                           track("", Prop::ScaleY, {{0, 0.8f}, {0.6f, 1}})}, {}});
        anim.play("logo");
        n.active(false);
        (std::string_view(name) == "LogoCN" ? logo.logoAnimCN : logo.logoAnimEN) = n.object();
    }
}

void buildBegin(platform::Engine& e) {
    ZNDataManager::Instance();
    ui::Node root = ui::canvas(e, "BeginCanvas");
    root.add<IPhoneXCanvasHelper>();
    ui::Node background = ui::panel(root, "Background", {1242, 2280}, Color::white());
    background.stretch();
    platform::Theme::of(e).dressBackground(*background.object().getComponent<platform::Image>());
    auto& open = root.add<KVOpenScene>();
    // The opening: a kingdom under a night sky, a sword rising; its end hands over.
    ui::Node scene = root.child("OpeningAnim").size(1242, 2280);
    ui::Node castle = scene.child("Castle").size(700, 500).at(0, -500);
    castle.image("Sprites/Opening/castle");
    ui::Node sword = scene.child("Sword").size(60, 500).at(0, -1400);
    sword.image("Sprites/Opening/sword");
    auto& anim = scene.add<platform::Animator>();
    // The castle fades in over 2 seconds while the sword climbs from -1400 to 150 in 4.5. The
    // "end" event at 6.0 leaves the finished picture standing for 1.5 seconds.
    anim.addClip(AnimationClip{"opening", 6.0f, false,
                               {track("Sword", Prop::Y, {{0, -1400}, {4.5f, 150}}),
                                track("Castle", Prop::Alpha, {{0, 0}, {2, 1}})},
                               {{6.0f, "end"}}});
    // Shared by the event and the skip button; each checks it first, so a late call after the
    // component is gone does nothing.
    platform::Ref<KVOpenScene> self(open);
    anim.onEvent = [self](const std::string& name) {
        if (name == "end" && self) self->gotoSwordInTheStoneScene();
    };
    anim.play("opening");
    auto& publish = ui::text(root, "Publish", "", 40);
    ui::Node(publish.gameObject()).anchor(0.5f, 0).at(0, 140);
    open.publishText = publish;
    auto& skip = ui::button(root, "SkipButton", ZNGameManager::T("SKIP_OPENING"), [self] {
        if (self) self->skipAnimBtnTapped();
    }, {260, 100}, Color::rgba8(60, 60, 80));
    // Hangs from the top right corner, 40 in from the side and 80 down.
    ui::Node(skip.gameObject()).anchor(1, 1).pivot(1, 1).at(-40, -80);
}
}  // namespace

// The names here must match the strings passed to LoadScene; IELogo asks for "begin".
void KVLogoScene::registerScene(platform::Engine& engine) { engine.scenes().registerScene("Logo", buildLogo); }
void KVOpenScene::registerScene(platform::Engine& engine) { engine.scenes().registerScene("begin", buildBegin); }
