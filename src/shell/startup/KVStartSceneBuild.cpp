// The title scene's layout: logo, start button with its spinner, the first-run panels
// and the permission notice, and the object the host answers.
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/theme.h"
#include "rules/ZNDataManager.h"
#include "shell/cloud/KVGooglePlayManager.h"
#include "shell/controls/KVScreenHelpers.h"
#include "shell/startup/KVSelectSex.h"
#include "shell/startup/KVStartScene.h"
#include "shell/cloud/KVTorVenCloudStore.h"
#include "shell/game/ZNGameManager.h"

namespace ui = platform::ui;
using platform::Color;

namespace {

// The lambdas hold the scene component by reference; it sits on the canvas root that these
// controls are placed under. The panel is not hidden here: refreshLogo and showNamePanel decide
// when it shows.
void buildNamePanel(ui::Node root, KVStartScene& s) {
    // Dressed as the ruler panel after it: a dimmed screen under a themed window.
    ui::Node p = ui::panel(root, "NamePanel", {1000, 800}, Color::rgba8(0, 0, 0, 150));
    // Stretching replaces the 1000 by 800 given above, so the dimming covers the screen while the
    // window inside keeps that size.
    p.stretch();
    platform::Theme::of(s.engine()).dressPanel(ui::node(p, "Window").size(1000, 800).image());
    ui::text(p, "Title", ZNGameManager::T("KINGDOM_NAME_TITLE"), 52).gameObject().transform.anchoredPosition = {0, 290};
    auto& input = ui::inputField(p, "NameInput", ZNGameManager::T("KINGDOM_NAME_PLACEHOLDER"), {700, 100});
    // nameTyped and confirmNameBtnTapped read the limit back from the field, so this line sets it
    // for both, at 12 characters.
    input.characterLimit = KVStartScene::kNameLimit;
    input.onValueChanged.addListener([&s](const std::string& typed) { s.nameTyped(typed); });
    input.gameObject().transform.anchoredPosition = {0, 110};
    // One text serves all the hints: showNameHint swaps its words, so the term given here is only
    // the first content.
    auto& hint = ui::text(p, "Hint", ZNGameManager::T("KINGDOM_NAME_EMPTY"), 34, platform::TextAnchor::MiddleCenter,
                          Color::rgba8(255, 110, 90));
    hint.gameObject().transform.anchoredPosition = {0, 10};
    auto& random = ui::button(p, "RandomButton", ZNGameManager::T("KINGDOM_NAME_RANDOM"), [&s] { s.getRandomNameBtnTapped(); });
    random.gameObject().transform.anchoredPosition = {-220, -200};
    auto& ok = ui::button(p, "ConfirmButton", ZNGameManager::T("KINGDOM_NAME_CONFIRM"), [&s] { s.confirmNameBtnTapped(); });
    platform::Theme::of(s.engine()).dressButton(*ok.gameObject().getComponent<platform::Image>(), "primary");
    ok.gameObject().transform.anchoredPosition = {220, -200};
    s.kingdomNamePanel = p.object();
    s.kingdomNameHint = hint.gameObject();
    s.inputField = input;
}

void buildPermissionPanel(ui::Node root, KVStartScene& s) {
    ui::Node p = ui::panel(root, "PermissionPanel", {1000, 900});
    auto& cn = ui::text(p, "CN", ZNGameManager::T("PERMISSION_NOTICE"), 38, platform::TextAnchor::MiddleCenter,
                        Color::white(), {860, 500});
    auto& en = ui::text(p, "EN", ZNGameManager::T("PERMISSION_NOTICE"), 38, platform::TextAnchor::MiddleCenter,
                        Color::white(), {860, 500});
    // The two notices share one place, so only one of them may be active; refreshLogo switches
    // them by language.
    cn.gameObject().transform.anchoredPosition = en.gameObject().transform.anchoredPosition = {0, 120};
    auto& next = ui::button(p, "NextButton", ZNGameManager::T("PERMISSION_NEXT"), [&s] { s.nextBtnTapped(); });
    platform::Theme::of(s.engine()).dressButton(*next.gameObject().getComponent<platform::Image>(), "primary");
    next.gameObject().transform.anchoredPosition = {0, -300};
    s.permissionPanel = p.object();
    s.permissionCN = cn.gameObject();
    s.permissionEN = en.gameObject();
    // Hidden until IEShowPermissionPanel brings it in from the top; nextBtnTapped sends it back
    // and asks the host again.
    p.active(false);
}

void build(platform::Engine& e) {
    ZNDataManager::Instance();
    ui::Node root = ui::canvas(e, "OpenCanvas");
    root.add<IPhoneXCanvasHelper>();
    const platform::Theme& theme = platform::Theme::of(e);
    ui::panel(root, "Background", {1242, 2280}, Color::white(), "Sprites/Start/background").stretch();
    // Added before the objects it refers to, so its references are empty until the lines below
    // fill them. refreshLogo skips unset ones silently, so a forgotten assignment shows up only as
    // a panel or logo that never changes.
    auto& s = root.add<KVStartScene>();
    // Behind the start button and clear of it: the fire neither hides nor takes its taps.
    ui::Node fire = root.child("Fire").size(900, 420).at(0, -560);
    fire.image("Sprites/Start/fire", Color::rgba8(255, 255, 255, 200)).raycastTarget = false;
    s.fireEffect = fire.object();
    // The crest carries a ribbon near its foot; the game's name is written on it.
    ui::Node logo = root.child("Logo").size(900, 760).at(0, 560);
    s.logoImg = logo.image("Sprites/Start/logo_cn");
    // The order is fixed by the indices in refreshLogo: 0 is Chinese and also the fallback, 1
    // English, 2 traditional Chinese.
    s.logoSps = {"Sprites/Start/logo_cn", "Sprites/Start/logo_en", "Sprites/Start/logo_cnt"};
    auto& title = ui::text(logo, "Title", ZNGameManager::T("GAME_TITLE"), 92, platform::TextAnchor::MiddleCenter,
                           Color::white(), {640, 130});
    theme.dressTitle(title);
    title.color = theme.color("accent.gold_light");
    title.gameObject().transform.anchoredPosition = {0, -250};

    auto& start = ui::button(root, "StartButton", "", [&s] { s.startBtnTapped(); }, {520, 150});
    theme.dressButton(*start.gameObject().getComponent<platform::Image>(), "primary");
    start.gameObject().transform.anchoredPosition = {0, -260};
    ui::Node startNode(start.gameObject());
    auto& label = ui::text(startNode, "StartText", ZNGameManager::T("START_GAME"), 56);
    theme.dressTitle(label);
    ui::Node spinner = startNode.child("Loading").size(90, 90);
    spinner.image({}, Color::rgba8(255, 255, 255, 200));
    s.buttonStart = start.gameObject();
    s.buttonStartText = label.gameObject();
    s.buttonStartLoading = spinner.object();
    // Must start inactive: startBtnTapped ignores taps while this object is active.
    spinner.active(false);

    auto& version = ui::text(root, "Version", "", 30, platform::TextAnchor::MiddleRight, Color::rgba8(200, 200, 200));
    // Anchor and pivot are both the bottom right corner, so -30, 30 leaves a gap of 30 on the
    // right and below.
    ui::Node(version.gameObject()).anchor(1, 0).pivot(1, 0).at(-30, 30);
    version.gameObject().addComponent<KVVersion>();

    // The panels come after the start button among the root's children, so they draw over it when
    // shown.
    buildNamePanel(root, s);
    buildPermissionPanel(root, s);
    KVSelectSex& sex = KVSelectSex::build(root);
    s.kingdomSexPanel = sex.gameObject();

    // Stands outside the canvas tree under a fixed name; the host's answers go to this object, and
    // startScene is its way back to the title scene.
    auto& gp = e.createObject(KVGooglePlayManager::kObjectName).addComponent<KVGooglePlayManager>();
    gp.startScene = s;

    ui::Node cloud = ui::node(root, "TorVenCloudStore");
    auto& check = cloud.add<KVTorVenCloudStore>();
    check.startScene = s;
    ui::Node overlay = ui::panel(root, "CloudLoading", {1242, 2280}, Color::rgba8(0, 0, 0, 170)).stretch();
    check.loadingText = ui::text(overlay, "LoadingText", "", 44);
    check.loadingPanel = overlay.object();
    overlay.active(false);
    // Without this reference startBtnTapped skips the cloud check and goes on with the local data.
    s.torVenCloudStore = check;
}
}  // namespace

void KVStartScene::registerScene(platform::Engine& engine) { engine.scenes().registerScene("Open", build); }
