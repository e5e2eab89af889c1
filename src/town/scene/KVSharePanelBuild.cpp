// The kingdom card's layout: the card itself, closed at start, and its upgrade result
// panel.
#include "platform/anim/frame_cycler.h"
#include "platform/engine/engine.h"
#include "platform/ui/input_field.h"
#include "shell/startup/KVStartScene.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNPageController.h"
#include "town/scene/HomeSceneParts.h"
#include "town/scene/KVSharePanel.h"
#include "town/scene/ZNHomeScene.h"

namespace ui = platform::ui;
using platform::Color;

namespace {
// Makes one centred white line, empty until someone sets its text. The returned reference is what
// callers store in the panel's fields, and y is the offset from the parent's anchor.
platform::Text& cardText(ui::Node parent, const char* name, float y, float size, platform::Vec2 box = {900, 60}) {
    auto& t = ui::text(parent, name, "", size, platform::TextAnchor::MiddleCenter, Color::white(), box);
    t.gameObject().transform.anchoredPosition = {0, y};
    return t;
}

// Builds the result window that upgradeKindomLvBtnTapped fills and fades in. It starts hidden and
// is a child of the card, so it can only be seen while the card is open.
void buildUpgradePanel(ui::Node card, KVSharePanel& s) {
    ui::Node panel = ui::panel(card, "UpgradePanel", {800, 600}, Color::rgba8(30, 34, 50, 245));
    ui::Node headline = panel.child("Headline").size(600, 140).at(0, 180);
    s.headlineImg = headline.image("Sprites/Share/headline_cn");
    // The order is fixed by the index chosen in upgradeKindomLvBtnTapped: 0 for Simplified Chinese
    // and as the fallback, 1 for Traditional Chinese, 2 for English. The picture set above only
    // stands until the first upgrade picks one.
    s.headlineSps = {"Sprites/Share/headline_cn", "Sprites/Share/headline_cnt", "Sprites/Share/headline_en"};
    ui::Node gem = panel.child("Gem").size(100, 100).at(-120, 0);
    gem.image("Sprites/Home/icon_gem");
    s.upgradeRewardText = cardText(panel, "RewardText", 0, 56, {300, 100});
    // The callback holds a Ref and looks the panel up at each tap, so a tap after the panel is
    // gone does nothing instead of using a dangling reference.
    platform::Ref<KVSharePanel> self(s);
    auto& close = ui::button(panel, "CloseButton", ZNGameManager::T("KINGDOM_CARD_OK"), [self] {
        if (auto* c = self.get()) c->closeUpgradePanel();
    });
    ui::Node(close.gameObject()).at(0, -200);
    panel.active(false);
    s.upgradePanel = panel.object();
}

// The rename panel: the name input, a random name, confirm, and the hint that a name is
// needed.
void buildRenamePanel(ui::Node card, KVSharePanel& s) {
    ui::Node panel = ui::panel(card, "RenamePanel", {900, 700}, Color::rgba8(30, 34, 50, 245));
    cardText(panel, "Title", 260, 46).text = ZNGameManager::T("KINGDOM_RENAME");
    auto& input = ui::inputField(panel, "NameInput", ZNGameManager::T("KINGDOM_NAME_PLACEHOLDER"), {640, 100});
    // The limit is set once here and read back by confirmNameBtnTapped, which passes it to
    // cleanKingdomName, so typing and checking use the same length.
    input.characterLimit = KVStartScene::kNameLimit;
    input.gameObject().transform.anchoredPosition = {0, 110};
    s.inputField = input;
    ui::Node hint = panel.child("NameHint").size(800, 60).at(0, 20);
    // The text sits on a child of the hint, which is where confirmNameBtnTapped searches for it
    // when it refreshes the wording; it must stay below the hint object.
    auto& hintText = ui::text(hint, "Text", ZNGameManager::T("KINGDOM_NAME_EMPTY"), 30);
    hintText.color = Color::rgba8(255, 110, 90);
    s.kingdomNameHint = hint.object();
    // This is the field's own text component, not a separate label. Confirming a name reads the
    // input field itself and does not go through this reference.
    s.kingdomName = input.textComponent;
    hint.active(false);
    platform::Ref<KVSharePanel> self(s);
    // Turns a member function into a button callback that first checks the panel is still there,
    // so the three buttons below share one guard.
    auto tap = [self](void (KVSharePanel::*op)()) {
        return [self, op] {
            if (auto* c = self.get()) (c->*op)();
        };
    };
    auto& random = ui::button(panel, "RandomButton", ZNGameManager::T("KINGDOM_NAME_RANDOM"),
                              tap(&KVSharePanel::getRandomNameBtnTapped), {260, 100});
    ui::Node(random.gameObject()).at(-200, -130);
    auto& confirm = ui::button(panel, "ConfirmButton", ZNGameManager::T("KINGDOM_NAME_CONFIRM"),
                               tap(&KVSharePanel::confirmNameBtnTapped), {260, 100});
    ui::Node(confirm.gameObject()).at(200, -130);
    auto& close = ui::button(panel, "CloseButton", "X", tap(&KVSharePanel::closeRenamePanel), {100, 100});
    ui::Node(close.gameObject()).anchor(1, 1).at(-60, -60);
    panel.active(false);
    s.kingdomNamePanel = panel.object();
}

// The two social buttons stay hidden; only their reward labels follow the records.
void buildSocialButtons(ui::Node card, KVSharePanel& s) {
    const char* names[2] = {"WeiboButton", "MomentsButton"};
    for (int i = 0; i < 2; ++i) {
        auto& b = ui::button(card, names[i], "", {}, {160, 110});
        ui::Node n(b.gameObject());
        // Puts the first button at x = -420 and the second at -260, both on the same row.
        n.at(-420 + 160 * float(i), -780);
        ui::Node label = n.child("RewardText").size(160, 40).at(0, 70);
        // The amount is written out here and is not taken from kShareRewardGems, so the two have
        // to be changed together.
        ui::text(label, "Text", "+100", 28);
        (i == 0 ? s.weiboBtn : s.momentsBtn) = n.object();
        (i == 0 ? s.weiboBtnText : s.momentsBtnText) = label.object();
        // The label hangs below the button, so it stays out of sight with it even when
        // refershWeiBoWechatMoments turns the label itself on.
        n.active(false);
    }
}
// The battle team by seat: six cells, each with a knight face and an empty-seat face.
void buildShareLineUp(ui::Node heroes) {
    auto& page = heroes.add<ZNPageController>();
    for (int seat = 0; seat < ZNConstants::maxKnightBattleNum; ++seat) {
        // Seats run left to right in steps of 160, from x = -400 for seat 0 to 400 for seat 5, so
        // six cells are centred in the row.
        ui::Node cell = heroes.child("Seat" + std::to_string(seat)).size(150, 150).at(-400 + 160 * float(seat), 0);
        auto& item = cell.add<ZNSingleItem>();
        ui::Node knight = cell.child("KnightPanel").size(150, 150);
        knight.image("Sprites/Share/seat_knight");
        ui::Node empty = cell.child("EmptyPanel").size(150, 150);
        empty.image("Sprites/Share/seat_empty");
        item.knightPanel = knight.object();
        item.emptyPanel = empty.object();
        // Items are added in seat order, so an item's position in the page is its battle seat
        // number.
        page.items.emplace_back(item);
    }
}
} // namespace

void buildSharePanel(HomeSceneParts& p) {
    // The object name must equal KVSharePanel::kObjectName, because the host's share answers are
    // routed to an object by that name.
    ui::Node card = ui::panel(p.canvas, "SharePanel", {1100, 1700});
    auto& s = card.add<KVSharePanel>();
    // The links go both ways: the home scene can reach the card, and closeBtnTapped uses homeScene
    // to refresh the name and the locks.
    s.homeScene = p.home;
    p.home.sharePanel = s;
    platform::Ref<KVSharePanel> self(s);
    auto tap = [self](void (KVSharePanel::*op)()) {
        return [self, op] {
            if (auto* c = self.get()) (c->*op)();
        };
    };
    ui::Node portrait = card.child("Portrait").size(260, 260).at(0, 640);
    s.portraitImg = portrait.image("Sprites/Home/portrait_male");
    // Male comes first: initSharePanel takes entry 0 when the player's sex is 1 and entry 1 for
    // any other value.
    s.portraitSps = {"Sprites/Home/portrait_male", "Sprites/Home/portrait_female"};
    s.kingdomNameInfo1 = cardText(card, "NameText", 460, 52);
    s.kingdomLvText = cardText(card, "LevelText", 390, 40);
    s.kingdomTitleText = cardText(card, "TitleText", 330, 40);
    s.nextTitleText = cardText(card, "NextTitleText", 270, 34);
    ui::Node back = card.child("ProgressBack").size(800, 30).at(0, 210);
    back.image({}, Color::rgba8(20, 20, 30));
    // Anchor and pivot sit on the left edge because initSharePanel only scales the bar in x. A
    // scale of 0.25 then fills the left 200 of 800 units; with a centred pivot the bar would grow
    // from the middle.
    ui::Node fill = back.child("Progress").anchor(0, 0.5f).pivot(0, 0.5f).size(800, 30);
    fill.image({}, Color::rgba8(240, 200, 60));
    s.progressImg = fill.object();
    s.levelHintText = cardText(card, "LevelHintText", 150, 32);
    s.hintText = cardText(card, "HintText", 80, 32, {950, 100});
    s.statsText = cardText(card, "StatsText", -150, 34, {950, 320});
    s.shareHintText = cardText(card, "ShareHint", -360, 30);
    ui::Node heroes = card.child("HeroList").size(950, 160).at(0, -480);
    s.heroList = heroes.object();
    buildShareLineUp(heroes);
    ui::Node code = card.child("CodeImage").size(140, 140).at(400, -640);
    s.codeImg = code.image("Sprites/Share/code_gp");
    // Entry 1 is used for Simplified Chinese and entry 0 for other languages.
    s.codeSps = {"Sprites/Share/code_gp", "Sprites/Share/code_cn"};

    auto& upgrade = ui::button(card, "UpgradeButton", ZNGameManager::T("KINGDOM_UPGRADE"),
                               tap(&KVSharePanel::upgradeKindomLvBtnTapped), {360, 120});
    ui::Node up(upgrade.gameObject());
    up.at(-200, -640);
    s.upgradeBtn = upgrade;
    // The picture that SetUpgradeBtn greys is the button's own background, so this relies on
    // ui::button putting an Image on the same object.
    s.upgradeBtnImg = *up.object().getComponent<platform::Image>();
    s.upgradeBtnGreySp = "Sprites/Share/upgrade_btn_grey";
    auto& frames = up.add<platform::FrameCycler>();
    // These frames play while an upgrade is due; SetUpgradeBtn stops them and shows the grey
    // sprite when none is.
    frames.frames = {"Sprites/Share/upgrade_btn_0", "Sprites/Share/upgrade_btn_1"};
    s.upgradeBtnAnim = frames;
    auto& rename = ui::button(card, "RenameButton", ZNGameManager::T("KINGDOM_RENAME"),
                              tap(&KVSharePanel::renameBtnTapped), {220, 90});
    ui::Node(rename.gameObject()).at(420, 460);
    auto& share = ui::button(card, "ShareButton", ZNGameManager::T("Share"), tap(&KVSharePanel::ShareButtonTapped),
                             {220, 110});
    ui::Node(share.gameObject()).at(150, -640);
    auto& close = ui::button(card, "CloseButton", "X", tap(&KVSharePanel::closeBtnTapped), {110, 110});
    ui::Node(close.gameObject()).anchor(1, 1).at(-70, -70);
    auto& info = ui::button(card, "InfoButton", "?", tap(&KVSharePanel::infoBtnTapped), {90, 90});
    ui::Node(info.gameObject()).anchor(0, 1).at(70, -70);
    buildSocialButtons(card, s);
    buildUpgradePanel(card, s);
    buildRenamePanel(card, s);
    // The card starts closed, and showSharePanel fills in its texts when it is opened, which is
    // why the labels above are left empty.
    card.active(false);
}
