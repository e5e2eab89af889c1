// The opening story's layout: three pictured pages, the sword in the stone, the black
// closing over the kingdom, and the tap area.
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/theme.h"
#include "rules/ZNDataManager.h"
#include "shell/controls/KVScreenHelpers.h"
#include "shell/startup/KVSplash.h"
#include "shell/startup/KVStoryScene.h"
#include "shell/game/ZNGameManager.h"

namespace ui = platform::ui;
using platform::AnimationClip;
using platform::AnimationTrack;
using platform::Color;
using Prop = platform::AnimationTrack::Property;

namespace {
AnimationClip fade(std::string name, float seconds, float from, float to) {
    return AnimationClip{std::move(name), seconds, false, {AnimationTrack{"", Prop::Alpha, {{0, from}, {seconds, to}}}}, {}};
}

// Adds the two clips but plays neither, so the node keeps its current alpha until a caller plays
// one. Appearing takes 1 second, disappearing half that.
platform::Animator& animated(ui::Node n) {
    auto& a = n.add<platform::Animator>();
    a.addClip(fade("appear", 1.0f, 0, 1));
    a.addClip(fade("disappear", 0.5f, 1, 0));
    return a;
}

// Leaves page.next unset, because the following page does not exist yet; buildStory links them.
// Measured from the screen's centre, the picture spans -100 to 800, the words -600 to -200, and
// the tap line sits at -800, so none overlap.
optaptap& page(ui::Node root, const std::string& name, const std::string& picture, const std::string& term,
               platform::Graphic& fire) {
    ui::Node p = root.child(name).stretch();
    auto& page = p.add<optaptap>();
    ui::Node pic = p.child("pic").size(1000, 900).at(0, 350);
    auto& image = pic.image(picture);
    image.style.outline = 6;
    image.style.outlineColor = platform::Theme::of(root.object().engine()).color("accent.gold_dark");
    image.style.radius = 36;
    page.pic = animated(pic);
    page.pic->play("appear");
    ui::Node tex = p.child("tex").size(1000, 400).at(0, -400);
    // Starts the words invisible, in step with the first key of their appear clip; unlike the
    // picture's, that clip is not played here.
    tex.add<platform::CanvasGroup>().alpha = 0;
    auto& words =
        ui::text(tex, "Text", ZNGameManager::T(term), 44, platform::TextAnchor::MiddleCenter, Color::white(), {1000, 400});
    platform::Theme::of(root.object().engine()).dressTitle(words);
    page.tex = animated(tex);
    auto& tap = ui::text(p, "tap", ZNGameManager::T("STORY_TAP"), 36, platform::TextAnchor::MiddleCenter,
                         Color::rgba8(200, 200, 200));
    tap.gameObject().transform.anchoredPosition = {0, -800};
    tap.gameObject().addComponent<tapGoOn>();
    tap.gameObject().setActive(false);
    page.tap = tap.gameObject();
    // The three pages are given the same fire graphic, so what one does to it shows on the others
    // too.
    page.fireSp = fire;
    return page;
}

// Needs the black cover built already, since the pull keeps a reference to it. The child name 4 is
// how buildStory finds this stage afterwards.
void buildSword(ui::Node root, ui::Node black) {
    ui::Node s = root.child("4").stretch();
    auto& wait = s.add<jianbunengdong>();
    auto& pull = s.add<bajian>();
    wait.pull = pull;
    ui::Node stone = s.child("Stone").size(500, 260).at(0, -420);
    ui::Node jian = s.child("jian").size(70, 600).at(0, -100);
    pull.jianImg = jian.image("Sprites/Story/sword");
    stone.image("Sprites/Story/stone");
    stone.object().setAsLastSibling(); // the blade stands in the stone
    auto& sword = jian.add<platform::Animator>();
    // Where the sword's centre stands after each phase: its tip (300 above the centre)
    // stays below the sentence over it, whose bottom is at 400.
    const float heights[] = {-100, -70, -40, -10, 20, 60, 80};
    // Each clip starts where the one before it ended, so playing them in order shows no jump: bj3
    // goes from -40 to -10. bj0 runs from -100 to -100 and keeps the blade still. At the end of
    // bj6 the centre is at 80 and the tip at 380, under the 400 limit.
    for (int i = 0; i <= 6; ++i) {
        float to = heights[i];
        float from = heights[i == 0 ? 0 : i - 1];
        sword.addClip(AnimationClip{"bj" + std::to_string(i), i == 0 ? 1.0f : 0.5f, i == 0,
                                    {AnimationTrack{"", Prop::Y, {{0, from}, {0.4f, to}}}}, {}});
    }
    sword.play("bj0");
    // wait and pull share one animator, so both act on the same blade.
    wait.jian = sword;
    pull.jian = sword;
    ui::Node tex = s.child("tex").size(1000, 200).at(0, 500);
    tex.add<platform::CanvasGroup>().alpha = 0;
    platform::Theme::of(root.object().engine()).dressTitle(ui::text(tex, "Text", ZNGameManager::T("STORY_SWORD"), 48));
    wait.tex = animated(tex);
    ui::Node tex2 = s.child("tex2").size(800, 120).at(0, -700);
    ui::text(tex2, "Text", ZNGameManager::T("STORY_PULL"), 40, platform::TextAnchor::MiddleCenter, Color::rgba8(255, 220, 120));
    auto& blink = tex2.add<platform::Animator>();
    // Fades from full to 0.2 and back; beginning and ending at 1 lets it repeat without a visible
    // step.
    blink.addClip(AnimationClip{"texshan", 1.0f, true, {AnimationTrack{"", Prop::Alpha, {{0, 1}, {0.5f, 0.2f}, {1, 1}}}}, {}});
    pull.tex2 = blink;
    pull.qj = stone.object();
    ui::Node light = s.child("light").size(1242, 2280);
    light.image({}, Color::rgba8(255, 250, 220, 120));
    light.active(false);
    pull.light = light.object();
    pull.black = black.object();
    s.active(false);
}

void buildStory(platform::Engine& e) {
    ZNDataManager::Instance();
    ui::Node root = ui::canvas(e, "NewCanvas");
    root.add<IPhoneXCanvasHelper>();
    ui::Node background = ui::panel(root, "Background", {1242, 2280}, Color::white());
    background.stretch();
    auto& sky = *background.object().getComponent<platform::Image>();
    platform::Theme::of(e).dressBackground(sky);
    sky.color = platform::Theme::of(e).color("background.deep");
    // The fire burns along the bottom edge, under the "tap to continue" line (at -800).
    ui::Node fire = root.child("Fire").size(1242, 300).at(0, -990);
    auto& fireImg = fire.image("Sprites/Story/fire");
    auto& flicker = fire.add<maskController>();
    flicker.img = fireImg;
    flicker.mask = {"Sprites/Story/fire_mask_0", "Sprites/Story/fire_mask_1", "Sprites/Story/fire_mask_2"};
    ui::Node black = ui::panel(root, "Black", {1242, 2280}, Color::black());
    black.stretch();
    auto& closing = black.add<jianChuXian>();
    ui::Node kingdom = black.child("p5").size(900, 600);
    kingdom.image("Sprites/Story/kingdom");
    auto& end = ui::text(kingdom, "Text", ZNGameManager::T("STORY_END"), 56);
    platform::Theme::of(e).dressTitle(end);
    // Under the castle, never across its towers.
    end.gameObject().transform.anchoredPosition = {0, -370};
    kingdom.active(false);
    closing.p5 = kingdom.object();
    auto& cover = black.add<platform::Animator>();
    // The track finds its target by the child name p5, so renaming the kingdom node would break
    // the fade. It changes only the alpha; the node itself still has to be activated to be seen.
    cover.addClip(AnimationClip{"blackup", 1.0f, false, {AnimationTrack{"p5", Prop::Alpha, {{0, 0}, {1, 1}}}}, {}});
    closing.cover = cover;
    black.active(false);

    auto& p1 = page(root, "1", "Sprites/Story/page1", "STORY_PAGE_1", fireImg);
    auto& p2 = page(root, "2", "Sprites/Story/page2", "STORY_PAGE_2", fireImg);
    auto& p3 = page(root, "3", "Sprites/Story/page3", "STORY_PAGE_3", fireImg);
    buildSword(root, black);
    p1.next = p2.gameObject();
    p2.next = p3.gameObject();
    // buildSword must have run before this, as the result of find is dereferenced at once. The
    // chain is then 1, 2, 3, 4.
    p3.next = *root.object().find("4");
    p2.gameObject().setActive(false);
    p3.gameObject().setActive(false);
    closing.p4 = *root.object().find("4");
    // Moves the cover above the pages and the sword, which were built after it. The tap area is
    // created later still, so it stays on top and takes presses even while the cover shows.
    black.object().setAsLastSibling();

    auto& tapArea = ui::button(root, "TapArea", "", [&e] { KVStoryPointer::press(e); }, {1242, 2280}, Color::clear());
    ui::Node(tapArea.gameObject()).stretch();
}
}  // namespace

// The name has to stay the one finishStart in the title scene passes to LoadScene while
// openSceneAnimPlayed is not 1.
void KVStoryScene::registerScene(platform::Engine& engine) { engine.scenes().registerScene("new", buildStory); }
