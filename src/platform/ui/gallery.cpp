/*
 * Builds the gallery scene in code. The registered builder makes a canvas, adds one GalleryMotion
 * to it and lets five functions fill the canvas from top to bottom. widgets and images hand the
 * nodes that should move to GalleryMotion as refs, and its coroutines restart their tweens in
 * endless loops. Most nodes are anchored at the canvas's top-left corner with y up, so their y
 * offsets are negative; the stage with the figures is placed from the bottom-left corner.
 */
#include "platform/ui/gallery.h"

#include "platform/anim/armature.h"
#include "platform/anim/particles.h"
#include "platform/anim/sprite_fire.h"
#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/builder.h"
#include "platform/ui/theme.h"

namespace platform {
namespace {
using ui::Node;

// Adds a left-aligned line in a 560 x 50 box whose top-left corner lies at the given offset from
// the parent's: {40, -30} is 40 to the right and 30 down. The Text is returned so that callers can
// resize it or change its words later.
Text& caption(Object& parent, const char* name, std::string s, Vec2 at, float size = 34) {
    auto& t = ui::text(parent, name, std::move(s), size, TextAnchor::MiddleLeft, Color::rgba8(230, 230, 240),
                       {560, 50});
    Node(t.gameObject()).anchor(0, 1).pivot(0, 1).at(at.x, at.y);
    return t;
}

// Keeps the gallery's tweens going round, each on its own beat.
class GalleryMotion : public Component {
  public:
    // Filled in by widgets and images after the component has been added. The loops test each ref
    // on every round, so a target that isn't set is skipped and picked up once it is.
    Ref<Object> pulse, spinner, slider, shaker, faded, tinted, bar;
    Ref<Text> counter;
    void Start() override {
        startCoroutine(pulseLoop());
        startCoroutine(spinLoop());
        startCoroutine(moveLoop());
        startCoroutine(countLoop());
    }

  private:
    // Scales up, fades and reddens for half a round, then goes back, 1.2 seconds in all. Each wait
    // of 0.6 seconds outlasts the 0.5 second tweens, so a property's next tween doesn't start
    // while the last is still running. Components are looked up afresh after each wait instead of
    // being held across it.
    Sequence pulseLoop() {
        for (;;) {
            if (pulse) tween::scale(*pulse, 1.25f, 0.5f).ease(Ease::OutBack);
            if (auto* g = faded ? faded->getComponent<CanvasGroup>() : nullptr) tween::alpha(*g, 0.25f, 0.5f);
            if (auto* i = tinted ? tinted->getComponent<Image>() : nullptr)
                tween::color(*i, Color::rgba8(230, 80, 80), 0.5f);
            co_await waitSeconds(0.6f);
            if (pulse) tween::scale(*pulse, 1.0f, 0.5f).ease(Ease::InOutSine);
            if (auto* g = faded ? faded->getComponent<CanvasGroup>() : nullptr) tween::alpha(*g, 1, 0.5f);
            if (auto* i = tinted ? tinted->getComponent<Image>() : nullptr)
                tween::color(*i, Color::rgba8(80, 120, 230), 0.5f);
            co_await waitSeconds(0.6f);
        }
    }
    Sequence spinLoop() {
        for (;;) {
            if (spinner) {
                // Back to 0 first, so that every round is a full turn; otherwise the node would
                // already stand at -360 and have nowhere to go. The linear turn lasts exactly as
                // long as the wait, which keeps the spin even from round to round.
                spinner->transform.rotationZ = 0;
                tween::rotateZ(*spinner, -360, 2).ease(Ease::Linear);
            }
            if (shaker) tween::shakePosition(*shaker, 0.4f, {12, 12}, 12, 90);
            if (bar) {
                // The bar snaps back to 20 wide, grows to 300 in 1.5 seconds and rests for the
                // remaining half second.
                bar->transform.sizeDelta = {20, 40};
                tween::size(*bar, {300, 40}, 1.5f).ease(Ease::OutCubic);
            }
            co_await waitSeconds(2);
        }
    }
    // Swings the dot along its 400 x 120 track. 200 and -60 are the track's middle, so the dot
    // goes between x = 360 and x = 40 at half height, with a pause of 0.1 seconds at each end. A
    // change to the track's size in images needs new numbers here.
    Sequence moveLoop() {
        for (;;) {
            // The track's pivot is its top-left corner, and local positions count from it.
            if (slider) tween::localMove(*slider, {200 + 160, -60}, 0.8f).ease(Ease::InOutCubic);
            co_await waitSeconds(0.9f);
            if (slider) tween::localMove(*slider, {200 - 160, -60}, 0.8f).ease(Ease::InOutQuad);
            co_await waitSeconds(0.9f);
        }
    }
    // Counts from 0 to 9999 in 3 seconds, holds the last number for half a second and starts over.
    Sequence countLoop() {
        for (;;) {
            if (counter)
                tween::number(*counter, 0, 9999, 3, [](long long v) { return "Gold " + std::to_string(v); });
            co_await waitSeconds(3.5f);
        }
    }
};

void widgets(Object& root, GalleryMotion& motion) {
    auto& title = caption(root, "Title", "<color=#FFD060>UI Gallery</color>  widgets, tweens, armature", {40, -30}, 44);
    title.gameObject().transform.sizeDelta = {1160, 60};
    Theme::of(root.engine()).dressTitle(title);
    auto& taps = caption(root, "Taps", "Taps: 0", {760, -120});
    // The lambda keeps its own count in n, and has to be mutable to raise it. Capturing taps by
    // reference binds the Text itself and not the local name, so it outlasts this function but
    // depends on the caption existing whenever the button is pressed.
    auto& b = ui::button(root, "Button", "Tap me",
                         [&taps, n = 0]() mutable { taps.text = "Taps: " + std::to_string(++n); });
    Node(b.gameObject()).anchor(0, 1).pivot(0, 1).at(40, -100);
    auto& off = ui::button(root, "Disabled", "Disabled");
    // The flag and the look are set separately: one doesn't stand in for the other here. The
    // dereference relies on ui::button having put an Image on the node.
    off.interactable = false;
    Theme::of(root.engine()).dressButton(*off.gameObject().getComponent<Image>(), "disabled");
    Node(off.gameObject()).anchor(0, 1).pivot(0, 1).at(400, -100);
    auto& t = ui::toggle(root, "Toggle", "Music", true);
    Node(t.gameObject()).anchor(0, 1).pivot(0, 1).at(40, -240);
    auto& t2 = ui::toggle(root, "Toggle2", "Sound", false);
    Node(t2.gameObject()).anchor(0, 1).pivot(0, 1).at(400, -240);
    auto& s = ui::slider(root, "Slider", 0.35f);
    Node(s.gameObject()).anchor(0, 1).pivot(0, 1).at(760, -260);
    s.gameObject().transform.sizeDelta = {420, 40};
    auto& f = ui::inputField(root, "Name", "Kingdom name");
    Node(f.gameObject()).anchor(0, 1).pivot(0, 1).at(40, -350);
    f.characterLimit = 12;
    auto& f2 = ui::inputField(root, "Filled", "");
    Node(f2.gameObject()).anchor(0, 1).pivot(0, 1).at(680, -350);
    f2.gameObject().transform.sizeDelta = {520, 90};
    f2.setTextWithoutNotify("Camelot");
    auto& count = caption(root, "Counter", "Gold 0", {760, -180});
    motion.counter = Ref<Text>(count);
}

void images(Object& root, GalleryMotion& motion) {
    // Makes a 160 x 160 node by its top-left corner. Columns 180 apart leave gaps of 20. The Node
    // is returned, so later calls in a chain can replace its size, pivot or position.
    auto cell = [&](const char* name, float x, float y) {
        return Node(root).child(name).anchor(0, 1).pivot(0, 1).at(x, y).size(160, 160);
    };
    cell("Plain", 40, -480).image({}, Color::rgba8(90, 170, 110));
    cell("Shield", 220, -480).image("Sprites/Gallery/shield");
    auto fill = [&](const char* name, float x, FillMethod m, float amount) {
        auto& i = cell(name, x, -480).image({}, Color::rgba8(240, 190, 60));
        // Image::draw reads the fill method and amount only for the Filled type; left as Simple,
        // the box would be drawn whole.
        i.type = ImageType::Filled;
        i.fillMethod = m;
        i.fillAmount = amount;
        return &i;
    };
    fill("FillH", 400, FillMethod::Horizontal, 0.6f);
    fill("FillV", 580, FillMethod::Vertical, 0.4f);
    fill("FillRadial", 760, FillMethod::Radial360, 0.7f);
    auto& grey = cell("Grey", 940, -480).image("Sprites/Gallery/potion");
    grey.greyscale = true;
    // Dressed: rounded corners, a gradient, an outline and a drop shadow.
    auto pulse = cell("Pulse", 40, -680);
    auto& dressed = pulse.image({}, Color::rgba8(220, 120, 230));
    dressed.raycastTarget = false;
    dressed.style.radius = 30;
    dressed.style.gradient = true;
    dressed.style.bottom = Color::rgba8(90, 30, 120);
    dressed.style.outline = 4;
    dressed.style.outlineColor = Color::rgba8(245, 197, 66);
    dressed.style.shadowColor = Color::black().withAlpha(0.5f);
    dressed.style.shadowBlur = 12;
    // Moves the pivot to the middle so that the pulse grows evenly on all sides. The box stays
    // where it was: its corner at (40, -680) plus half of 160 each way gives (120, -760).
    pulse.pivot(0.5f, 0.5f).at(120, -760);
    motion.pulse = Ref<Object>(pulse.object());
    // The corner given to cell is a placeholder that the chain replaces. The pivot is central so
    // the bar turns about its middle, and its long, flat shape makes the turning visible.
    auto spin = cell("Spinner", 0, 0).pivot(0.5f, 0.5f).at(300, -760).size(120, 30);
    spin.image({}, Color::rgba8(250, 250, 250));
    motion.spinner = Ref<Object>(spin.object());
    auto& potion = cell("Potion", 830, -730).image("Sprites/Gallery/potion");
    // Replaces the cell's 160 x 160 with the picture's own size. If the picture's size can't be
    // found, the cell's size stays.
    potion.setNativeSize();
    auto& masked = cell("Masked", 920, -700).size(110, 110).image("Sprites/Gallery/potion");
    masked.material.setTexture("_Mask", "Sprites/Gallery/ring_mask");
    // Nine-slice: the corners of a 96-pixel picture stay sharp on a 400 x 120 box.
    auto track = cell("Track", 400, -700).size(400, 120);
    track.image("Sprites/Gallery/panel").style.slice = {32, 32, 32, 32};
    // A child of the track, so the positions used by moveLoop count within the track and not
    // within the canvas.
    auto dot = track.child("Dot").size(60, 60);
    dot.image({}, Color::rgba8(90, 200, 250));
    motion.slider = Ref<Object>(dot.object());
    auto shake = cell("Shake", 1040, -700).size(120, 120);
    shake.image({}, Color::rgba8(220, 120, 60));
    motion.shaker = Ref<Object>(shake.object());
    auto fade = ui::panel(root, "Fade", {160, 100}, Color::rgba8(250, 250, 250));
    fade.anchor(0, 1).pivot(0, 1).at(40, -860);
    motion.faded = Ref<Object>(fade.object());
    auto tint = cell("Tint", 220, -860).size(160, 100);
    tint.image({}, Color::rgba8(80, 120, 230));
    motion.tinted = Ref<Object>(tint.object());
    // The pivot sits on the left edge, so when spinLoop widens the bar it extends to the right
    // only. The starting size matches the one spinLoop resets it to.
    auto grow = Node(root).child("Grow").anchor(0, 1).pivot(0, 0.5f).at(40, -990).size(20, 40);
    grow.image({}, Color::rgba8(120, 220, 140));
    motion.bar = Ref<Object>(grow.object());
}

void texts(Object& root) {
    // Adds a text box with a faint white frame over its whole area, which shows where the box ends
    // and so how the text wraps and aligns in it. The frame's alpha is 25 of 255, about a tenth,
    // and it is no tap target.
    auto para = [&](const char* name, std::string s, float x, float y, Vec2 size, TextAnchor a) -> Text& {
        auto& t = ui::text(root, name, std::move(s), 32, a, Color::rgba8(235, 235, 235), size);
        Node(t.gameObject()).anchor(0, 1).pivot(0, 1).at(x, y);
        Node(t.gameObject())
            .child("Frame")
            .stretch()
            .image({}, Color::rgba8(255, 255, 255, 25))
            .raycastTarget = false;
        return t;
    };
    para("Wrap", "A long line of text wraps inside its box, word by word.", 420, -860, {380, 130},
         TextAnchor::UpperLeft);
    // Shows three ways to write a colour: six hex digits, a name, and eight digits whose last pair
    // is alpha. Hex 80 is 128 of 255, about half.
    para(
        "Rich",
        "<color=#5A9DFF>Terms of Use</color> and <color=red>red</color>, <color=#00FF0080>half green</color>",
        820, -860, {380, 130}, TextAnchor::MiddleCenter);
    // The first line is in simplified characters and the second in traditional ones, so the fonts
    // need to cover both.
    para("Chinese", "亚历山大 威廉 亨利\n伊麗莎白 維多利亞", 40, -1025, {560, 105}, TextAnchor::MiddleLeft);
    para("Literal", "<b>unknown tags</b> show", 640, -1010, {560, 50}, TextAnchor::MiddleRight);
    auto& fit =
        para("BestFit", "Best fit shrinks this text to fit", 640, -1070, {560, 50}, TextAnchor::MiddleCenter);
    fit.bestFit = true;
    fit.minSize = 12;
    fit.maxSize = 60;
    // With wrapping off, the text must fit on one line by its size alone, between the two limits
    // above.
    fit.wrap = false;
}

void lists(Object& root) {
    auto& list = ui::scrollList(root, "List", {560, 520});
    Node(list.gameObject()).anchor(0, 1).pivot(0, 1).at(40, -1150);
    // Twelve rows of 90 need at least 1080 in a list 520 high, so there is something to scroll.
    // Names count from 0 and labels from 1: "Row0" reads "Row 1". Red ends at 60 + 110 = 170; many
    // more rows would pass 255.
    for (int i = 0; i < 12; ++i)
        ui::button(*list.content, "Row" + std::to_string(i), "Row " + std::to_string(i + 1), {}, {540, 90},
                   Color::rgba8(60 + i * 10, 90, 140));
    list.setVerticalNormalizedPosition(1);
    // Four cells and three gaps take 4 * 120 + 3 * 12 = 516 of the 560 width, and a fifth would
    // need 648. The eight cells therefore make two rows, 252 high in a box of 260.
    auto& grid = ui::grid(root, "Grid", {120, 120}, {12, 12}, {560, 260});
    Node(grid.gameObject()).anchor(0, 1).pivot(0, 1).at(640, -1150);
    for (int i = 0; i < 8; ++i)
        Node(grid.gameObject())
            .child("Cell" + std::to_string(i))
            .image({}, Color::rgba8(120, 80 + i * 20, 160));
    auto& row = ui::list(root, "Row", false, 16, {560, 90});
    Node(row.gameObject()).anchor(0, 1).pivot(0, 1).at(640, -1430);
    // Side by side, four chips with gaps of 16 take 488 of the 560, so centring leaves 36 free at
    // each end.
    row.childAlignment = TextAnchor::MiddleCenter;
    for (int i = 0; i < 4; ++i)
        Node(row.gameObject())
            .child("Chip" + std::to_string(i))
            .size(110, 70)
            .image({}, Color::rgba8(200, 200, 90));
}

void figures(Engine& e, Object& root) {
    // The stage's top is 600 above the canvas's bottom edge. On a canvas 2280 high the list above
    // ends at 2280 - 1150 - 520 = 610, so only 10 units lie between them.
    auto stage = Node(root).child("Stage").anchor(0, 0).pivot(0, 0).at(40, 40).size(1160, 560);
    stage.image({}, Color::rgba8(30, 40, 60));
    Object& hero = e.createObject("Hero", &stage.object());
    // A plain node instead of a rectangle, placed by its local position. The figure is built in
    // small units, and the scale turns one of them into 220 interface units.
    hero.transform.isRect = false;
    hero.transform.localPosition = {260, 80};
    hero.transform.localScale = {220, 220};
    auto& arm = hero.addComponent<Armature>();
    arm.build(ArmatureData::figure());
    arm.playAnimation("walk", 0);
    Object& foe = e.createObject("Foe", &stage.object());
    foe.transform.isRect = false;
    foe.transform.localPosition = {620, 80};
    foe.transform.localScale = {-220, 220}; // facing the hero
    auto& arm2 = foe.addComponent<Armature>();
    arm2.build(ArmatureData::figure(Color::rgba8(200, 80, 80)));
    arm2.playAnimation("attack01", 0);
    Object& fire = e.createObject("Fire", &stage.object());
    fire.transform.isRect = false;
    fire.transform.localPosition = {920, 60};
    fire.transform.localScale = {160, 160};
    fire.addComponent<SpriteFire>();
    // A child of the fire, so its offset is scaled with it: 1.2 * 160 puts the sparks 192 units
    // above the fire's origin.
    Object& sparks = e.createObject("Sparks", &fire);
    sparks.transform.localPosition = {0, 1.2f};
    auto& p = sparks.addComponent<ParticleEmitter>();
    p.rate = 30;
    p.speed = 0.8f;
    p.gravity = {0, 0.4f};
    p.startSize = 0.08f;
    p.endSize = 0.02f;
}
} // namespace

void registerUiGallery(Engine& engine) {
    engine.scenes().registerScene(kUiGalleryScene, [](Engine& e) {
        auto root = ui::canvas(e, "Gallery");
        root.image({}, Color::rgba8(18, 22, 34));
        // Added before the content because widgets and images store their refs in it.
        auto& motion = root.add<GalleryMotion>();
        widgets(root, motion);
        images(root, motion);
        texts(root);
        lists(root);
        figures(e, root);
    });
}

} // namespace platform
