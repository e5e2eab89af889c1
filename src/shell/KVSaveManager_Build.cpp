// The account page's layout, built under the settings panel that holds it:
//   <panel>/Account                      the page's component (stays active)
//   <panel>/Account/Tabs/BasicSettingBtn, AccountSettingBtn   (only when no tabs are given)
//   <panel>/Account/SavePanel            the account page: LoginBtn, AccountBtn (AccountTitle,
//                                        AccountText, LogoutBtn), UploadBtn, DownloadBtn,
//                                        InviteBtn, PhoneLoginBtn
//   <panel>/Account/LoginPanel           the phone login: PhoneInput, PhoneHint, CodeInput,
//                                        CodeHint, GetCodeBtn, LoginBtn, CloseBtn
//   <panel>/Account/Loading              the request overlay, with LoadingText
// Cool-down buttons carry a KVCountDown and their countdown in a child "CDText".
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "shell/KVCountDown.h"
#include "shell/KVSaveManager.h"
#include "shell/UIEffectManager.h"
#include "shell/ZNGameManager.h"

namespace ui = platform::ui;
using platform::Color;

namespace {
constexpr int kCanvasOrder = 800;

// The position is relative to the anchor, and only the position changes; the size given when the
// widget was made stays as it is.
void place(platform::Component& c, float x, float y) { c.gameObject().transform.anchoredPosition = {x, y}; }

// Builds a button with a KVCountDown on the same object and returns that component, which the
// callers store in the manager. The button's object owns it. The fields are filled after
// addComponent returns, so nothing KVCountDown does while it is being attached can rely on them.
// An empty tap is allowed, as for the invite button.
KVCountDown& coolDownButton(ui::Node parent, const char* name, const std::string& label, std::function<void()> tap,
                            const char* tag, int seconds, float x, float y) {
    auto& button = ui::button(parent, name, label, std::move(tap), {420, 120});
    place(button, x, y);
    platform::Object& o = button.gameObject();
    auto& cd = o.addComponent<KVCountDown>();
    cd.TAG = tag;
    cd.refreshDuration = seconds;
    cd.cdBtn = button;
    // The group sits on the button's own object, so its alpha covers the label and the countdown
    // child together.
    cd.cg = o.addComponent<platform::CanvasGroup>();
    auto& countdown = ui::text(o, "CDText", "", 30, platform::TextAnchor::MiddleCenter, Color::rgba8(255, 220, 120),
                               {400, 40});
    // With a height of 40 and its centre 80 away, the text starts 60 from the button's centre,
    // which is just the edge of the 120 high button, so it doesn't overlap the label.
    place(countdown, 0, -80);
    cd.cdTimeText = countdown;
    return cd;
}

// Builds a red message line that starts switched off, so it only has to be activated when input is
// refused. The term is translated here, once; a later change of language doesn't reach a page that
// is already built.
ui::Node hint(ui::Node parent, const char* name, const std::string& term, float y) {
    auto& t = ui::text(parent, name, ZNGameManager::T(term), 30, platform::TextAnchor::MiddleCenter,
                       Color::rgba8(255, 110, 90), {800, 50});
    place(t, 0, y);
    t.gameObject().setActive(false);
    return ui::Node(t.gameObject());
}

// The taps hold m by reference. That works because m is a component of the account node above
// these buttons, so it goes away together with them.
void buildSavePanel(ui::Node account, KVSaveManager& m) {
    ui::Node page = ui::panel(account, "SavePanel", {1000, 1300});
    m.savePanel = page.object();
    auto& login = ui::button(page, "LoginBtn", ZNGameManager::T("ac_login"), [&m] { m.loginBtnTapped(); }, {500, 120});
    place(login, 0, 470);
    m.loginBtn = login.gameObject();

    // This block takes the same spot as LoginBtn, (0, 470). Both are still active when the
    // function returns, so the manager has to choose which one shows; moving one means moving the
    // other.
    ui::Node block = page.child("AccountBtn").size(900, 300).at(0, 470);
    m.accountBtn = block.object();
    auto& title = ui::text(block, "AccountTitle", ZNGameManager::T("ac_gpAccount"), 40);
    place(title, 0, 100);
    m.accountTitle = title;
    // Starts empty, because no account is known while the page is being built.
    auto& id = ui::text(block, "AccountText", "", 34, platform::TextAnchor::MiddleCenter, Color::rgba8(200, 220, 255));
    place(id, 0, 20);
    m.accountText = id;
    auto& logout = ui::button(block, "LogoutBtn", ZNGameManager::T("ac_logout"), [&m] { m.logoutBtnTapped(); });
    place(logout, 0, -90);

    // Upload and download each get a tag of their own and 1200 seconds, that is 20 minutes. The
    // tags tell the two countdowns apart, so they must stay different from each other and from the
    // other buttons' tags.
    m.uploadCD = coolDownButton(page, "UploadBtn", ZNGameManager::T("ac_upload"), [&m] { m.uploadBtnTapped(); },
                                "upoadData", 1200, -230, 150);
    m.downloadCD = coolDownButton(page, "DownloadBtn", ZNGameManager::T("ac_download"),
                                  [&m] { m.downloladBtnTapped(); }, "downloadData", 1200, 230, 150);
    // The invitation panel comes later; the button keeps its place and cool-down.
    m.inviteBtn = coolDownButton(page, "InviteBtn", ZNGameManager::T("ac_invite"), {}, "inviteData", 0, -230, -150);
    auto& phone = ui::button(page, "PhoneLoginBtn", ZNGameManager::T("ac_phoneLogin"), [&m] { m.showLoginPanel(); },
                             {420, 120});
    place(phone, 230, -150);
}

// Builds the phone login in its final state and hides it at the end; the PhoneLoginBtn of the save
// panel opens it through showLoginPanel. The fields and hints are handed to the manager, which
// reads and switches them later.
void buildLoginPanel(ui::Node account, KVSaveManager& m) {
    ui::Node p = ui::panel(account, "LoginPanel", {1000, 1000});
    p.add<platform::CanvasGroup>();
    m.loginPanel = p.object();
    auto& title = ui::text(p, "Title", ZNGameManager::T("ac_phoneLogin"), 48);
    place(title, 0, 400);
    auto& phone = ui::inputField(p, "PhoneInput", ZNGameManager::T("ac_phonePlaceholder"), {700, 100});
    // Digits only, and 11 of them at most. The limit is only an upper bound: a shorter or empty
    // number still gets through the field.
    phone.contentType = platform::InputField::ContentType::IntegerNumber;
    phone.characterLimit = 11;
    place(phone, 0, 250);
    m.phoneText = phone;
    // The manager wants the Text and not the node. It is fetched straight from the object that
    // hint has just switched off.
    m.phoneHintText = hint(p, "PhoneHint", "ac_phoneHint", 170).object().getComponent<platform::Text>();
    auto& code = ui::inputField(p, "CodeInput", ZNGameManager::T("ac_codePlaceholder"), {420, 100});
    code.contentType = platform::InputField::ContentType::IntegerNumber;
    code.characterLimit = 6;
    place(code, -140, 60);
    m.codeText = code;
    m.codeHintText = hint(p, "CodeHint", "ac_codeHint", -20).object().getComponent<platform::Text>();
    // The code can be asked for again after 60 seconds, against 1200 for upload and download.
    m.getCodeCD = coolDownButton(p, "GetCodeBtn", ZNGameManager::T("ac_getCode"), [&m] { m.getCodeBtnTapped(); },
                                 "getCode", 60, 300, 60);
    auto& login = ui::button(p, "LoginBtn", ZNGameManager::T("ac_login"), [&m] { m.loginByPhone(); }, {500, 120});
    place(login, 0, -200);
    auto& close = ui::button(p, "CloseBtn", ZNGameManager::T("ac_close"), [&m] { m.closeLoginPanel(); }, {300, 100});
    place(close, 0, -360);
    p.active(false);
}

// Used only when the caller brings no tabs. Two buttons 460 wide at -240 and 240 span -470 to -10
// and 10 to 470, which leaves a gap of 20 and fits the row of 1000.
void buildTabs(ui::Node account, KVSaveManager& m) {
    ui::Node tabs = account.child("Tabs").size(1000, 140).at(0, 760);
    auto& basic = ui::button(tabs, "BasicSettingBtn", ZNGameManager::T("ac_basicTab"), [&m] { m.basicSettingBtnTapped(); },
                             {460, 120});
    place(basic, -240, 0);
    auto& acc = ui::button(tabs, "AccountSettingBtn", ZNGameManager::T("ac_accountTab"),
                           [&m] { m.accountSettingBtnTapped(); }, {460, 120});
    place(acc, 240, 0);
    // These are the same two fields that given tabs would fill, so the manager can treat both
    // cases alike.
    m.basicSettingImg = basic.gameObject().getComponent<platform::Image>();
    m.accountSettingImg = acc.gameObject().getComponent<platform::Image>();
}

void buildLoading(ui::Node account, KVSaveManager& m) {
    // Covers the whole page, so nothing under it can be tapped while a request runs.
    ui::Node overlay = ui::panel(account, "Loading", {1242, 2280}, Color::rgba8(0, 0, 0, 170));
    auto& caption = ui::text(overlay, "LoadingText", "", 44);
    m.loadingPanel = overlay.object();
    m.loadingText = caption;
    overlay.active(false);
}
} // namespace

// Both tabs must be given for them to be used; with just one, that one is ignored and a new pair
// is built. Given tabs are only stored: no tap is attached to them here, so their owner has to
// call basicSettingBtnTapped and accountSettingBtnTapped.
KVSaveManager& KVSaveManager::buildAccountPage(platform::Object& settingPanel, Tabs tabs) {
    ui::Node account = ui::node(settingPanel, "Account").stretch();
    // The component has to exist before the builders run, since their tap handlers capture it.
    auto& m = account.add<KVSaveManager>();
    if (tabs.basic.get() && tabs.account.get()) {
        m.basicSettingImg = tabs.basic;
        m.accountSettingImg = tabs.account;
    } else {
        buildTabs(account, m);
    }
    buildSavePanel(account, m);
    buildLoginPanel(account, m);
    // Built last so that the overlay lies above the save and login panels, its earlier siblings.
    buildLoading(account, m);
    return m;
}

// Opens the page on a canvas of its own, for callers without a settings panel. No tabs are passed,
// so buildAccountPage makes them. The returned reference is good only until the close button
// destroys the canvas.
KVSaveManager& KVSaveManager::openAccountPanel(platform::Engine& engine) {
    ui::Node canvas = ui::canvas(engine, "SettingCanvas", kCanvasOrder);
    ui::Node panel = ui::panel(canvas, "SettingPanel", {1100, 1800});
    panel.add<platform::CanvasGroup>();
    auto& m = buildAccountPage(panel);
    auto& close = ui::button(panel, "CloseBtn", ZNGameManager::T("ac_close"), {}, {300, 100});
    place(close, 0, -820);
    // The handler keeps a Ref instead of a pointer, so a tap that arrives after the canvas is gone
    // finds null and does nothing. Destroying the root takes the panel, the page and this button
    // with it.
    platform::Ref<platform::Object> root(canvas.object());
    close.onClick.addListener([root] {
        if (auto* o = root.get()) o->engine().destroy(*o);
    });
    UIEffectManager::Instance().showAnimFadeIn(panel);
    return m;
}
