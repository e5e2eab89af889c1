/*
 * Builds the dialogue box and the highlight overlay as object trees in code and hands their parts
 * to the components that drive them. A tap on the dialogue layer goes to YWDialogManager, while
 * taps on the hole or the continue button go to YWPopoutIntro. Each listener holds a Ref, so a tap
 * after the component is gone does nothing. Both trees are left hidden, and the overlay's canvas
 * sorts above the dialogue's. Children created later lie over earlier ones, so the order of
 * creation decides what is drawn on top.
 */
#include "shell/tutorial/YWDialogBuild.h"

#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "shell/tutorial/YWDialogManager.h"
#include "shell/tutorial/YWPopoutIntro.h"
#include "shell/game/ZNGameManager.h"

namespace ui = platform::ui;
using platform::Color;
using platform::TextAnchor;

namespace {
constexpr float kFar = 6000; // the dark pieces reach past any screen edge

// Alpha zero draws nothing, but the image still takes taps, which gives the blocker and the
// invisible buttons their area.
platform::Image& clearTarget(ui::Node n) {
    platform::Image& img = n.image({}, Color{0, 0, 0, 0});
    return img;
}
} // namespace

YWDialogManager& buildDialogBox(platform::Engine& engine) {
    ui::Node canvas = ui::canvas(engine, "DialogCanvas", kDialogSortingOrder);
    ui::Node layer = ui::node(canvas, "DialogLayer").stretch();
    layer.add<platform::CanvasGroup>();
    ui::Node box = ui::node(layer, "DialogBox").anchor(0.5f, 0).pivot(0.5f, 0).size(1200, 560).at(0, 60);
    auto& dialog = box.add<YWDialogManager>();
    // A child of the layer, not of the box, so a tap anywhere on the layer advances the dialogue.
    // It is created after the box and so lies over it.
    ui::Node tap = layer.child("TapArea").stretch();
    clearTarget(tap);
    auto& button = tap.add<platform::Button>();
    platform::Ref<YWDialogManager> self(dialog);
    button.onClick.addListener([self] {
        if (auto* d = self.get()) d->DialogButtoTapped();
    });
    dialog.confirmButton = button;
    ui::Node back = box.child("Background").stretch();
    back.image({}, Color::rgba8(26, 30, 48, 235)).raycastTarget = false;
    dialog.backgroundImg = back.object();
    // The slots count from 0 and the sprite names from 1: slot 0 gets portrait_1.
    for (int i = 0; i < YWDialogManager::kPortraits; ++i)
        dialog.characterImage[size_t(i)] = "Sprites/Dialog/portrait_" + std::to_string(i + 1);
    // Anchored to the box's top edge with its pivot at the bottom: of the 300 units of height, 40
    // overlap the box and 260 rise above it.
    ui::Node left = box.child("HeadLeft").anchor(0, 1).pivot(0, 0).size(300, 300).at(30, -40);
    dialog.headImageLeft = left.image();
    ui::Node right = box.child("HeadRight").anchor(1, 1).pivot(1, 0).size(300, 300).at(-30, -40);
    dialog.headImageRight = right.image();
    auto& title = ui::text(box, "Title", "", 44, TextAnchor::MiddleLeft, Color::rgba8(250, 214, 120), {1100, 70});
    title.gameObject().transform.anchoredPosition = {0, 220};
    dialog.title = title;
    auto& content = ui::text(box, "Content", "", 40, TextAnchor::UpperLeft, Color::white(), {1100, 330});
    content.gameObject().transform.anchoredPosition = {0, -10};
    dialog.content = content;
    ui::Node indicator = box.child("Indicator").anchor(1, 0).size(70, 70).at(-70, 60);
    dialog.indicator = indicator.image("Sprites/Dialog/indicator");
    // Texts, indicator and heads are for display only; with raycasts off they leave the taps to
    // TapArea.
    for (platform::Object* o : {&title.gameObject(), &content.gameObject(), &indicator.object()})
        if (auto* g = o->getComponent<platform::Graphic>()) g->raycastTarget = false;
    left.object().getComponent<platform::Graphic>()->raycastTarget = false;
    right.object().getComponent<platform::Graphic>()->raycastTarget = false;
    // The layer is switched off, not the box, so showing the layer again brings back the box and
    // its tap area together.
    layer.active(false);
    return dialog;
}

// Relies on the tree made by buildDialogBox: the box must be a direct child of the object that
// carries the CanvasGroup, as neither pointer is checked.
platform::CanvasGroup& dialogLayerOf(YWDialogManager& box) {
    return *box.gameObject().parent()->getComponent<platform::CanvasGroup>();
}

YWPopoutIntro& buildPopoutIntro(platform::Engine& engine) {
    ui::Node canvas = ui::canvas(engine, "TutOverlay", kTutOverlaySortingOrder);
    auto& intro = canvas.add<YWPopoutIntro>();
    // Swallows every tap that misses the hole's button and the continue button.
    ui::Node blocker = canvas.child("Blocker").stretch();
    clearTarget(blocker);
    intro.blockingTouchLayer = blocker.object();
    // Parked off screen until a step gives it a target. It comes after the blocker, so its button
    // gets the tap first.
    ui::Node hole = canvas.child("Hole").size(200, 200).at(YWPopoutIntro::kOffScreen.x, YWPopoutIntro::kOffScreen.y);
    intro.maskObject = hole.object();
    struct Piece {
        const char* name;
        platform::Vec2 anchorMin, anchorMax, pivot, size;
    };
    // The pieces are children of the hole and anchored to its edges, so they follow when it moves
    // or changes size. Top and Bottom are 12000 wide and cover the corners; Left and Right take
    // the hole's height through their stretched anchors. For a 200 by 200 hole, Left is 6000 by
    // 200, and no two pieces overlap.
    const Piece pieces[] = {{"Top", {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {2 * kFar, kFar}},
                            {"Bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {2 * kFar, kFar}},
                            {"Left", {0, 0}, {0, 1}, {1, 0.5f}, {kFar, 0}},
                            {"Right", {1, 0}, {1, 1}, {0, 0.5f}, {kFar, 0}}};
    for (const Piece& p : pieces) {
        ui::Node n = hole.child(p.name).anchors(p.anchorMin, p.anchorMax).pivot(p.pivot.x, p.pivot.y);
        n.transform().sizeDelta = p.size;
        platform::Image& img = n.image({}, Color{0, 0, 0, 0});
        img.raycastTarget = false;
        // The first row of the table becomes maskedBackground and the other three go to
        // maskPieces, so the order of the rows matters.
        if (!intro.maskedBackground)
            intro.maskedBackground = img;
        else
            intro.maskPieces.emplace_back(img);
    }
    // Stretched over the hole, so the area that can be tapped has the hole's size at each step.
    ui::Node maskButton = hole.child("MaskButton").stretch();
    clearTarget(maskButton);
    auto& mb = maskButton.add<platform::Button>();
    platform::Ref<YWPopoutIntro> self(intro);
    mb.onClick.addListener([self] {
        if (auto* i = self.get()) i->MaskedButtonTapped();
    });
    intro.maskObjectButton = mb;
    ui::Node arrow = canvas.child("Arrow").size(120, 120).at(YWPopoutIntro::kOffScreen.x, YWPopoutIntro::kOffScreen.y);
    arrow.image("Sprites/Tutorial/arrow").raycastTarget = false;
    intro.arrow = arrow.object();
    ui::Node hints = canvas.child("HintLayer").anchor(0.5f, 0).pivot(0.5f, 0).size(1150, 420).at(0, 260);
    intro.canvasGroup = hints.add<platform::CanvasGroup>();
    ui::Node hintBack = hints.child("Back").stretch();
    hintBack.image({}, Color::rgba8(20, 24, 40, 220)).raycastTarget = false;
    auto& hint = ui::text(hints, "HintText", "", 42, TextAnchor::MiddleCenter, Color::white(), {1050, 240});
    hint.raycastTarget = false;
    hint.gameObject().transform.anchoredPosition = {0, 50};
    intro.hintText = hint;
    auto& cont = ui::button(hints, "ContinueButton", ZNGameManager::T("TUT_continue"), [self] {
        if (auto* i = self.get()) i->ContinueButtonTapped();
    }, {340, 110});
    ui::Node(cont.gameObject()).anchor(0.5f, 0).at(0, 80);
    intro.continueButton = cont;
    cont.gameObject().setActive(false);
    // Over the hints, so a target low on the screen keeps the hand in sight.
    ui::Node hand = canvas.child("HintImage").size(120, 120).at(YWPopoutIntro::kOffScreen.x, YWPopoutIntro::kOffScreen.y);
    intro.hintImage = hand.image("Sprites/Tutorial/hint_hand");
    // The hand lies above the hole's button, and with raycasts on it would take the tap meant for
    // the target.
    intro.hintImage->raycastTarget = false;
    hand.active(false);
    canvas.active(false);
    return intro;
}
