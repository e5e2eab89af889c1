// The loading scene "YWLoadScene": a black layer under the loading screen (logo, a hint
// with a figure, the bar with its mask and the percentage), drawn above every scene.
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/theme.h"
#include "shell/controls/KVScreenHelpers.h"
#include "shell/startup/YWLoadingSceneController.h"

using platform::Color;
using platform::TextAnchor;
namespace ui = platform::ui;

namespace {
constexpr int kSortingOrder = 2000; // above every panel and pop-out

// Builds the layout and hands each part to the controller as a reference. The controller finds its
// parts through these fields alone, so a part that is not assigned here is skipped there by its
// null tests.
void build(platform::Engine& e) {
    auto root = ui::canvas(e, "YWLoadScene", kSortingOrder);
    root.add<IPhoneXCanvasHelper>();
    auto& c = root.add<YWLoadingSceneController>();
    auto black = root.child("BlackLayer").stretch();
    // Starts fully transparent, as IEChangeScene fades it up to black over the old scene.
    c.blackLayer = platform::Ref<platform::Image>(black.image({}, Color::clear()));
    auto main = root.child("MainUI").stretch();
    // One CanvasGroup over the logo, hint and bar lets the controller fade them together, apart
    // from the black layer.
    c.mainUI = platform::Ref<platform::CanvasGroup>(main.add<platform::CanvasGroup>());

    auto logo = main.child("Logo").anchor(0.5f, 0.7f).size(600, 480);
    c.logoImg = platform::Ref<platform::Image>(logo.image());
    // refreshLogo picks from this list by position, so the order must stay as it is.
    c.logoSps = {"Sprites/Logo/logo_cn", "Sprites/Logo/logo_en", "Sprites/Logo/logo_tcn"};

    auto monster = main.child("Monster").anchor(0.5f, 0.4f).size(240, 240);
    monster.image("Sprites/Loading/monster").raycastTarget = false;
    c.monster = platform::Ref<platform::Object>(monster.object());
    auto& hint = ui::text(main, "LoadingText", "", 40, TextAnchor::MiddleCenter, Color::rgba8(230, 230, 230),
                          {1000, 160});
    ui::Node(hint.gameObject()).anchor(0.5f, 0.3f);
    c.loadingText = platform::Ref<platform::Text>(hint);

    const platform::Theme& theme = platform::Theme::of(e);
    auto frame = main.child("ProgressFrame").anchor(0.5f, 0.18f).size(560, 48);
    auto& track = frame.image({}, theme.color("progress.track_top"));
    track.style.gradient = true;
    track.style.bottom = theme.color("progress.track_bottom");
    track.style.radius = 14;
    track.style.outline = 3;
    track.style.outlineColor = theme.color("accent.gold_dark");
    // The width equals kMaskWidth, which keeps the fill and the mask in step.
    auto bar = frame.child("ProgressBar").size(550.5f, 38);
    auto& fill = bar.image({}, theme.color("progress.fill_bottom"));
    // A horizontally filled image shows the share given by fillAmount, which the controller's
    // Update writes every frame.
    fill.type = platform::ImageType::Filled;
    fill.fillMethod = platform::FillMethod::Horizontal;
    fill.fillAmount = 0;
    c.progressBar = platform::Ref<platform::Image>(fill);
    // Pinned by its left edge, the mask grows to the right when Update sets its width: a fill of
    // 0.5 makes it 275.25 wide.
    auto mask = frame.child("Mask").anchor(0, 0.5f).pivot(0, 0.5f).at(5, 0).size(0, 38);
    mask.image({}, Color::rgba8(255, 255, 255, 60)).raycastTarget = false;
    c.maskTrans = platform::Ref<platform::Object>(mask.object());
    auto& percent =
        ui::text(main, "LoadingProgressText", "0%", 40, TextAnchor::MiddleCenter, Color::white(), {300, 60});
    ui::Node(percent.gameObject()).anchor(0.5f, 0.14f);
    c.loadingProgressText = platform::Ref<platform::Text>(percent);
}
} // namespace

void YWLoadingSceneController::registerScene(platform::Engine& engine) {
    // The scene is registered under the same name that LoadScene opens, so both read it from
    // loadingSceneName().
    engine.scenes().registerScene(loadingSceneName(), build);
}
