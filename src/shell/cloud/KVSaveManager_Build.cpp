// The account page's layout, built under the settings panel that holds it:
//   <panel>/Account                      the page's component (stays active)
//   <panel>/Account/Tabs/BasicSettingBtn, AccountSettingBtn   (only when no tabs are given)
//   <panel>/Account/SavePanel            the account page (900 x 260): LoginBtn, AccountBtn
//                                        (AccountTitle, AccountText, LogoutBtn), UploadBtn,
//                                        DownloadBtn, InviteBtn, PhoneLoginBtn; the settings
//                                        panel moves it into its account slot
//   <panel>/Account/LoginPanel           the phone login: PhoneInput, PhoneHint, CodeInput,
//                                        CodeHint, GetCodeBtn, LoginBtn, CloseBtn
//   <panel>/Account/Loading              the request overlay, with LoadingText
// Cool-down buttons carry a KVCountDown and their countdown in a child "CDText".
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "shell/controls/KVCountDown.h"
#include "shell/cloud/KVInvitePanel.h"
#include "shell/badges/KVRedDots.h"
#include "shell/cloud/KVSaveManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

namespace ui = platform::ui;
using platform::Color;

namespace {
// Sorting order of the stand-alone canvas made by openAccountPanel; a page built into an existing
// settings panel takes its owner's canvas and never uses this.
constexpr int kCanvasOrder = 800;

// The rows of the account page are spaced for this size. At y 70 the upper buttons reach down to
// 30 and their countdowns fill 29 to 3, while the lower buttons, at y -60, begin at -20. A taller
// button would run into the countdown above it.
constexpr platform::Vec2 kCloudButton{270, 80};

// Offsets are from the control's anchor in its parent, so the same numbers mean another spot if
// the parent or the anchor changes.
void place(platform::Component& c, float x, float y) { c.gameObject().transform.anchoredPosition = {x, y}; }

// Relies on the caption being a child named "Text" that carries a Text component. A button without
// such a child keeps its size; a child without the component would be a null dereference.
void smallLabel(platform::Component& button) {
    if (auto* label = button.gameObject().find("Text")) label->getComponent<platform::Text>()->fontSize = 30;
}

// Wraps a plain button in a KVCountDown and hands that component back, so the page keeps the
// cool-down and reaches the button through its object. The tap handler goes to the button itself,
// not to the countdown. The four calls in this file pass four different tags; keep them distinct
// when adding another.
KVCountDown& coolDownButton(ui::Node parent, const char* name, const std::string& label, std::function<void()> tap,
                            const char* tag, int seconds, float x, float y) {
    auto& button = ui::button(parent, name, label, std::move(tap), kCloudButton);
    place(button, x, y);
    smallLabel(button);
    platform::Object& o = button.gameObject();
    auto& cd = o.addComponent<KVCountDown>();
    cd.TAG = tag;
    cd.refreshDuration = seconds;
    cd.cdBtn = button;
    cd.cg = o.addComponent<platform::CanvasGroup>();
    auto& countdown = ui::text(o, "CDText", "", 22, platform::TextAnchor::MiddleCenter, Color::rgba8(255, 220, 120),
                               {270, 26});
    // The button is 80 high, so its lower edge is at -40; a 26 high text centred on -54 spans -41
    // to -67 and sits just under it.
    place(countdown, 0, -54);
    cd.cdTimeText = countdown;
    return cd;
}

// Builds a red hint line that starts hidden. Callers keep its Text, and the phone login code shows
// or hides the line by switching that text's object on and off.
ui::Node hint(ui::Node parent, const char* name, const std::string& term, float y) {
    auto& t = ui::text(parent, name, ZNGameManager::T(term), 30, platform::TextAnchor::MiddleCenter,
                       Color::rgba8(255, 110, 90), {800, 50});
    place(t, 0, y);
    t.gameObject().setActive(false);
    return ui::Node(t.gameObject());
}

// The page fits the settings window's account slot (900 x 260): the account block on the
// left, the four cloud buttons in two rows on the right.
void buildSavePanel(ui::Node account, KVSaveManager& m) {
    // Widths are worked out from the centre of the 900 wide page: the account block covers -450 to
    // -170, the first button column -150 to 120 and the second 165 to 435. Widening any of them
    // means moving its neighbours.
    ui::Node page = ui::panel(account, "SavePanel", {900, 260}, Color::rgba8(20, 30, 50, 160));
    m.savePanel = page.object();
    // The tap handlers hold the page by plain reference, so these buttons must not outlive it.
    // LoginBtn shares its spot with the AccountBtn block below; if both were active they would
    // overlap.
    auto& login = ui::button(page, "LoginBtn", ZNGameManager::T("ac_login"), [&m] { m.loginBtnTapped(); }, {260, 100});
    place(login, -310, 0);
    m.loginBtn = login.gameObject();

    ui::Node block = page.child("AccountBtn").size(280, 240).at(-310, 0);
    m.accountBtn = block.object();
    auto& title = ui::text(block, "AccountTitle", ZNGameManager::T("ac_gpAccount"), 30,
                           platform::TextAnchor::MiddleCenter, Color::white(), {280, 44});
    place(title, 0, 90);
    m.accountTitle = title;
    auto& id = ui::text(block, "AccountText", "", 24, platform::TextAnchor::MiddleCenter, Color::rgba8(200, 220, 255),
                        {280, 60});
    place(id, 0, 30);
    // An id has no spaces to wrap at: a long one shrinks to the block rather than run into the buttons.
    id.wrap = false;
    // The upper bound equals the normal font size, so a short id looks the same as without
    // fitting.
    id.bestFit = true;
    id.maxSize = 24;
    id.minSize = 12;
    m.accountText = id;
    auto& logout = ui::button(block, "LogoutBtn", ZNGameManager::T("ac_logout"), [&m] { m.logoutBtnTapped(); },
                              {220, 76});
    place(logout, 0, -70);
    smallLabel(logout);

    // 1200 seconds makes a cool-down of 20 minutes, the same for upload and download but counted
    // under separate tags.
    m.uploadCD = coolDownButton(page, "UploadBtn", ZNGameManager::T("ac_upload"), [&m] { m.uploadBtnTapped(); },
                                "upoadData", 1200, -15, 70);
    m.downloadCD = coolDownButton(page, "DownloadBtn", ZNGameManager::T("ac_download"),
                                  [&m] { m.downloladBtnTapped(); }, "downloadData", 1200, 300, 70);
    // With a duration of 0 this button has no waiting time. It still carries a KVCountDown because
    // handleInviteFlag switches the button through refreshBtnState, by sign-in and by the cloud's
    // invitation switch.
    m.inviteBtn = coolDownButton(page, "InviteBtn", ZNGameManager::T("ac_invite"), [&m] { m.inviteBtnTapped(); },
                                 "inviteData", 0, -15, -60);
    // Must follow the line above, since the badge is attached to the object of the button just
    // stored.
    m.redDotController = KVSaveManager::inviteBadge(m.inviteBtn->gameObject());
    auto& phone = ui::button(page, "PhoneLoginBtn", ZNGameManager::T("ac_phoneLogin"), [&m] { m.showLoginPanel(); },
                             kCloudButton);
    place(phone, 300, -60);
    smallLabel(phone);
}

void buildLoginPanel(ui::Node account, KVSaveManager& m) {
    ui::Node p = ui::panel(account, "LoginPanel", {1000, 1000});
    // UIEffectManager fades this panel in and out; the panel that openAccountPanel fades in gets a
    // CanvasGroup in the same way.
    p.add<platform::CanvasGroup>();
    m.loginPanel = p.object();
    auto& title = ui::text(p, "Title", ZNGameManager::T("ac_phoneLogin"), 48);
    place(title, 0, 400);
    auto& phone = ui::inputField(p, "PhoneInput", ZNGameManager::T("ac_phonePlaceholder"), {700, 100});
    phone.contentType = platform::InputField::ContentType::IntegerNumber;
    // The limits of 11 here and 6 for the code match the lengths phoneRule and codeRule demand.
    // Change them together, or a valid text can no longer be typed. The rules still check the
    // whole text afterwards.
    phone.characterLimit = 11;
    place(phone, 0, 250);
    m.phoneText = phone;
    // The Text is kept rather than the node, as the page's hint members are text references.
    m.phoneHintText = hint(p, "PhoneHint", "ac_phoneHint", 170).object().getComponent<platform::Text>();
    auto& code = ui::inputField(p, "CodeInput", ZNGameManager::T("ac_codePlaceholder"), {420, 100});
    code.contentType = platform::InputField::ContentType::IntegerNumber;
    code.characterLimit = 6;
    place(code, -140, 60);
    m.codeText = code;
    m.codeHintText = hint(p, "CodeHint", "ac_codeHint", -20).object().getComponent<platform::Text>();
    // The 60 seconds only space out single requests; the number allowed per day is counted
    // separately in getCodeBtnTapped.
    m.getCodeCD = coolDownButton(p, "GetCodeBtn", ZNGameManager::T("ac_getCode"), [&m] { m.getCodeBtnTapped(); },
                                 "getCode", 60, 300, 60);
    auto& login = ui::button(p, "LoginBtn", ZNGameManager::T("ac_login"), [&m] { m.loginByPhone(); }, {500, 120});
    place(login, 0, -200);
    auto& close = ui::button(p, "CloseBtn", ZNGameManager::T("ac_close"), [&m] { m.closeLoginPanel(); }, {300, 100});
    place(close, 0, -360);
    p.active(false);
}

// Stands in for the settings panel's own tabs. The page keeps just the Image of each button, the
// same two references a caller would pass in Tabs, so later code need not know which of the two
// cases applies.
void buildTabs(ui::Node account, KVSaveManager& m) {
    ui::Node tabs = account.child("Tabs").size(1000, 140).at(0, 760);
    auto& basic = ui::button(tabs, "BasicSettingBtn", ZNGameManager::T("ac_basicTab"), [&m] { m.basicSettingBtnTapped(); },
                             {460, 120});
    place(basic, -240, 0);
    auto& acc = ui::button(tabs, "AccountSettingBtn", ZNGameManager::T("ac_accountTab"),
                           [&m] { m.accountSettingBtnTapped(); }, {460, 120});
    place(acc, 240, 0);
    m.basicSettingImg = basic.gameObject().getComponent<platform::Image>();
    m.accountSettingImg = acc.gameObject().getComponent<platform::Image>();
}

void buildLoading(ui::Node account, KVSaveManager& m) {
    // Covers the whole page, so nothing under it can be tapped while a request runs.
    ui::Node overlay = ui::panel(account, "Loading", {1242, 2280}, Color::rgba8(0, 0, 0, 170));
    // Left empty on purpose of reuse: each request writes its own caption into loadingText before
    // it shows the overlay.
    auto& caption = ui::text(overlay, "LoadingText", "", 44);
    m.loadingPanel = overlay.object();
    m.loadingText = caption;
    overlay.active(false);
}
} // namespace

// The dot is anchored to the button's top right corner and set 8 units inwards. The controller
// goes on the button, not on the dot, because the dot itself is inactive until there is something
// to show. Every call adds a new dot and a new controller, so call it once per button.
KVReddotInvite& KVSaveManager::inviteBadge(platform::Object& button) {
    ui::Node dot = ui::Node(button).child("RedDot").size(36, 36).anchor(1, 1).at(-8, -8);
    dot.image("Sprites/Home/red_dot");
    dot.active(false);
    auto& badge = button.addComponent<KVReddotInvite>();
    badge.redDot = dot.object();
    return badge;
}

// The component is created first because all the builders store their parts in it and their tap
// handlers capture it.
KVSaveManager& KVSaveManager::buildAccountPage(platform::Object& settingPanel, Tabs tabs) {
    ui::Node account = ui::node(settingPanel, "Account").stretch();
    auto& m = account.add<KVSaveManager>();
    // Both images are needed: if only one is given it is ignored and a full pair of tabs is built.
    if (tabs.basic.get() && tabs.account.get()) {
        m.basicSettingImg = tabs.basic;
        m.accountSettingImg = tabs.account;
    } else {
        buildTabs(account, m);
    }
    buildSavePanel(account, m);
    buildLoginPanel(account, m);
    m.invitePanel = KVInvitePanel::build(account.object(), m);
    // Built after the other panels, so that it comes last among the children and lies over them.
    buildLoading(account, m);
    return m;
}

// Builds its own canvas and panel, passes no tabs and so gets the built-in ones, then adds a close
// button that destroys the whole canvas. The returned page goes with it, so callers must not keep
// the plain reference past the closing.
KVSaveManager& KVSaveManager::openAccountPanel(platform::Engine& engine) {
    ui::Node canvas = ui::canvas(engine, "SettingCanvas", kCanvasOrder);
    ui::Node panel = ui::panel(canvas, "SettingPanel", {1100, 1800});
    panel.add<platform::CanvasGroup>();
    auto& m = buildAccountPage(panel);
    auto& close = ui::button(panel, "CloseBtn", ZNGameManager::T("ac_close"), {}, {300, 100});
    place(close, 0, -820);
    // The handler holds a Ref to the canvas object and checks it on each tap, so a tap that
    // arrives once the object is gone does nothing.
    platform::Ref<platform::Object> root(canvas.object());
    close.onClick.addListener([root] {
        if (auto* o = root.get()) o->engine().destroy(*o);
    });
    UIEffectManager::Instance().showAnimFadeIn(panel);
    return m;
}
