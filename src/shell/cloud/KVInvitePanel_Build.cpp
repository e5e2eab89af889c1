// The invitation panel's layout (1000 x 1500): its two tabs, the own code with the copy
// and share buttons, the six reward rows and, over them, the tab where a code is entered.
//   InvitePanel/Tabs/RewardTab, InputTab     InvitePanel/MyCodeText, CopyBtn, InviteNowBtn
//   InvitePanel/Rewards/RewardGemHint, Row1..Row6 (GemText, InviteText, RewardBtn/Text)
//   InvitePanel/InputPanel/InputRewardGemHint, CodeInput, InputCodeHint, ConfirmBtn
//   InvitePanel/CloseBtn
#include "platform/ui/builder.h"
#include "shell/cloud/KVInvitePanel.h"
#include "shell/cloud/KVInviteRules.h"
#include "shell/cloud/KVSaveManager.h"
#include "shell/cloud/KVSingleInvite.h"
#include "shell/game/ZNGameManager.h"

namespace ui = platform::ui;
using platform::Color;

namespace {
using Op = void (KVInvitePanel::*)();

// Wraps a panel method as a button handler. The Ref makes a tap that arrives after the panel is
// gone do nothing, where a captured reference would dangle.
std::function<void()> tapOf(KVInvitePanel& p, Op op) {
    platform::Ref<KVInvitePanel> self(p);
    return [self, op] {
        if (auto* panel = self.get()) (panel->*op)();
    };
}

// Creates the text empty; the caller or a later refresh such as initInvitePanel fills it in.
platform::Text& label(ui::Node parent, const char* name, float x, float y, platform::Vec2 box, float size = 34,
                      platform::TextAnchor align = platform::TextAnchor::MiddleCenter) {
    auto& t = ui::text(parent, name, "", size, align, Color::white(), box);
    t.gameObject().transform.anchoredPosition = {x, y};
    return t;
}

// The term is translated once, here, and the button is given the finished string.
platform::Button& button(ui::Node parent, const char* name, const char* term, std::function<void()> tap, float x,
                         float y, platform::Vec2 box) {
    auto& b = ui::button(parent, name, ZNGameManager::T(term), std::move(tap), box);
    b.gameObject().transform.anchoredPosition = {x, y};
    return b;
}

// Builds one reward row and hands its parts to the KVSingleInvite that runs it. Here i counts from
// 0, while the row's name and reqNum count from 1, so i = 0 makes "Row1" with reqNum 1.
void buildRow(KVInvitePanel& panel, ui::Node rewards, int i) {
    std::string name = "Row" + std::to_string(i + 1);
    ui::Node row = ui::panel(rewards, name, {900, 120}, Color::rgba8(40, 50, 80, 200));
    // Rows step down by 140 and are 120 high, which leaves 20 between them: the first sits at 170,
    // the second at 30, the sixth at -530.
    row.at(0, 170 - 140.0f * i);
    auto& r = row.add<KVSingleInvite>();
    r.invitePanel = panel;
    r.reqNum = i + 1;
    r.gemText = label(row, "GemText", -340, 0, {180, 60}, 36);
    r.inviteText = label(row, "InviteText", -40, 0, {400, 60}, 30);
    // The same guard as in tapOf, but for the row: the tap looks the cell up again and does
    // nothing if it is gone.
    platform::Ref<KVSingleInvite> self(r);
    auto& b = ui::button(row, "RewardBtn", " ", [self] {
        if (auto* cell = self.get()) cell->getRewardBtnTapped();
    }, {240, 90});
    b.gameObject().transform.anchoredPosition = {320, 0};
    r.rewardBtn = b;
    r.btnImg = *b.gameObject().getComponent<platform::Image>();
    // Relies on ui::button giving the button a child named "Text" that carries the text component;
    // the result is used without a null check.
    auto* text = b.gameObject().find("Text")->getComponent<platform::Text>();
    text->fontSize = 30;
    r.GetText = *text;
    // Rows are appended in order, so invites[i] is the row with reqNum i + 1, the same number
    // initInvitePanel assigns again.
    panel.invites.push_back(r);
}

// Builds the code tab and stores its parts in the panel: inputPanel is what refreshInputPanelState
// shows and hides, code is what inputCode reads, and the hint line is where that method reports a
// refused code.
void buildInputPanel(KVInvitePanel& panel, ui::Node root) {
    ui::Node input = ui::panel(root, "InputPanel", {960, 880}, Color::rgba8(25, 32, 55, 250));
    input.at(0, -130);
    panel.inputPanel = input.object();
    panel.inputRewardGemHint = label(input, "InputRewardGemHint", 0, 300, {880, 120}, 34);
    auto& code = ui::inputField(input, "CodeInput", ZNGameManager::T("Invite_7"), {700, 100});
    // One over a code's length: a longer paste stays too long and is refused with the
    // panel's hint, never cut down to a code and entered.
    code.characterLimit = int(KVInviteRules::kCodeLength) + 1;
    code.gameObject().transform.anchoredPosition = {0, 120};
    panel.code = code;
    auto& hint = label(input, "InputCodeHint", 0, 20, {880, 60}, 30);
    hint.color = Color::rgba8(255, 110, 90);
    panel.inputCodeHint = hint;
    button(input, "ConfirmBtn", "Invite_12", tapOf(panel, &KVInvitePanel::inputCode), 0, -130, {400, 110});
}
} // namespace

// Builds the whole panel closed and returns it. The component is added before any child, because
// the child builders store their references in it. Title and button labels are final here, while
// the code, the gem hints and the row contents wait for initInvitePanel, so that has to run before
// the panel is shown.
KVInvitePanel& KVInvitePanel::build(platform::Object& parent, KVSaveManager& m) {
    ui::Node root = ui::panel(parent, "InvitePanel", {1000, 1500});
    root.add<platform::CanvasGroup>();
    auto& panel = root.add<KVInvitePanel>();
    panel.saveManager = m;
    auto& title = label(root, "Title", 0, 680, {900, 70}, 48);
    title.text = ZNGameManager::T("ac_invite");
    ui::Node tabs = root.child("Tabs").size(900, 90).at(0, 570);
    auto& reward = button(tabs, "RewardTab", "Invite_13", tapOf(panel, &KVInvitePanel::rewardBtnTapped), -220, 0, {420, 90});
    auto& input = button(tabs, "InputTab", "Invite_14", tapOf(panel, &KVInvitePanel::inputBtnTapped), 220, 0, {420, 90});
    // The tab images are kept because refreshInputPanelState swaps their sprites to mark the open
    // tab.
    panel.rewardImg = *reward.gameObject().getComponent<platform::Image>();
    panel.inputCodeImg = *input.gameObject().getComponent<platform::Image>();
    panel.myCodeText = label(root, "MyCodeText", 0, 460, {900, 60}, 36);
    button(root, "CopyBtn", "Invite_15", tapOf(panel, &KVInvitePanel::copyBtnTapped), -210, 370, {380, 90});
    button(root, "InviteNowBtn", "Invite_16", tapOf(panel, &KVInvitePanel::inviteNowBtnTapped), 210, 370, {380, 90});
    ui::Node rewards = root.child("Rewards").size(960, 900).at(0, 0);
    panel.rewardGemHint = label(rewards, "RewardGemHint", 0, 270, {900, 60}, 30);
    // One row for each entry of kRewardGems, so the row count follows that array.
    for (int i = 0; i < static_cast<int>(kRewardGems.size()); ++i) buildRow(panel, rewards, i);
    // Built after the rows because this tab has to lie over them.
    buildInputPanel(panel, root);
    button(root, "CloseBtn", "ac_close", tapOf(panel, &KVInvitePanel::closeBtnTapped), 0, -660, {300, 100});
    root.active(false);
    return panel;
}
