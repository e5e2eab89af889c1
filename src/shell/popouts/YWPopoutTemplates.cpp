/*
 * Makes the game's pop-outs from one table, where a row gives a resource path, a set of part
 * flags, a window height and sometimes a product id. registerPopoutTemplates registers a factory
 * for each row, and that factory runs buildPopout. There a canvas gets a YWPopoutController on its
 * root, then the parts whose flags are set, and references to the parts are stored in the
 * controller as they are made. Lower parts are placed from the window's bottom edge upwards in a
 * fixed order, so the flags also decide how high things stand. Taps reach the controller through
 * references that are checked at tap time.
 */
#include "shell/popouts/YWPopoutTemplates.h"

#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/theme.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <string>

using platform::Color;
using platform::Object;
using platform::TextAnchor;
using platform::Vec2;
namespace ui = platform::ui;

namespace {
enum Part : unsigned {
    Okay = 1 << 0,
    Confirm = 1 << 1,
    Confirm2 = 1 << 2, // pay with gems instead
    Cancel = 1 << 3,
    Dim = 1 << 4, // a black layer that dims the scene and takes the taps beneath
    Title = 1 << 5,
    Price = 1 << 6,
    Counts = 1 << 7,   // the three number texts
    Picture = 1 << 8,  // the five-star picture and its name
    Reward = 1 << 9,   // the reward material picture and its name
    Notes = 1 << 10,   // the version notes
    Passive = 1 << 11, // takes no taps: messages and damage numbers
    Damage = 1 << 12,  // a red number over a unit
};
constexpr unsigned kAlert = Okay | Confirm | Cancel | Dim | Title;

// The path and the product id are not owned here, so both must point at text that lives as long as
// the table.
struct Layout {
    const char* path;
    unsigned parts;
    float height = 620;
    // Read only for rows with Price; buildPopout copies it into the controller's own string.
    std::string_view productId = {};
};

// Window sizes and parts are the look of each pop-out; the factories fill them.
const Layout kLayouts[] = {
    {"Windows/PopoutConfirm", kAlert},
    {"Windows/PopoutConfirmCon", kAlert},
    {"Windows/PopoutMessage", Passive, 90}, // rows stand 100 apart
    {"Windows/PopoutDownloadCNVersion", kAlert},
    {"Windows/PopoutConfirmBoss", kAlert, 700},
    {"Windows/PopoutConfirmConLong", kAlert, 1500},
    {"Windows/PopoutConfirmConLong4", kAlert, 1500},
    {"Windows/PopoutConfirmConLong5", kAlert, 1500},
    {"Windows/PopoutConfirmConLong6", kAlert, 1500},
    {"Windows/PopoutConfirmConLongNewVersion1", kAlert | Notes, 1500},
    {"Windows/PopoutTrainConfirmCon", kAlert | Counts, 760},
    {"Windows/PopoutCoinRewardConfirmCon", kAlert},
    {"Windows/PopoutConfirmFail", kAlert},
    {"Windows/PopoutConfirmAdsExplain", kAlert, 800},
    {"Windows/PopoutGemRewardConfirmCon", kAlert},
    {"Windows/PopoutForgeUnlockConfirmCon", kAlert},
    {"Windows/PopoutJobsUnlockConfirmCon", kAlert},
    {"Windows/PopoutKeysUnlockConfirmCon", kAlert},
    {"Windows/PopoutVipPurchaseConfirmCon", kAlert},
    {"Windows/PopoutAndroidVipStorePurchaseConfirmCon", kAlert, 760},
    {"Windows/PopoutNoviceGiftPurchaseConfirmCon", kAlert | Picture | Price, 1000, ZNConstants::product_4},
    {"Windows/PopoutNoviceGiftPurchaseHideEquip", kAlert | Price, 760, ZNConstants::product_4},
    {"Windows/PopoutDailyNoviceGiftPurchaseConfirmCon", kAlert | Price, 760, ZNConstants::product_13},
    {"Windows/PopoutAds1", kAlert | Counts, 760},
    {"Windows/PopoutAds2", kAlert | Confirm2 | Counts, 880},
    {"Windows/PopoutNoviceGiftPurchaseSuccessConfirmCon", kAlert | Picture | Counts, 1100},
    {"Windows/PopoutNoviceGiftPurchaseSuccessHideEquip", kAlert | Picture | Counts, 1100},
    {"Windows/PopoutTVGif1Popout", kAlert, 800},
    {"Windows/PopoutDailyReward", kAlert | Picture | Reward | Counts, 1100},
    {"Windows/PopoutMaterialRewardConfirmCon", kAlert | Counts, 760},
    {"Windows/PopoutFreeCoinConfirmCon", kAlert},
    {"Windows/RatePopout", kAlert},
    {"Windows/FeedbackPopout", kAlert, 800},
    {"Windows/PopoutDamageMessage", Passive | Damage, 100},
    {"Windows/PopoutDamageMessage1", Passive | Damage, 100},
    {"Windows/PopoutDamageMessage2", Passive | Damage, 100},
    {"Windows/PopoutDamageMessage3", Passive | Damage, 100},
};

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back.
// "Windows/RatePopout" gives "RatePopout".
std::string lastSegment(const char* path) {
    std::string p(path);
    return p.substr(p.rfind('/') + 1);
}

// `look`: the theme's button kind ("primary", "secondary", "premium", "danger").
platform::Button& addButton(Object& window, const char* name, const char* term, float x, float y,
                            const char* look) {
    // The empty handler is on purpose: buildPopout adds the listeners once the controller's
    // references are set.
    auto& b = ui::button(window, name, ZNGameManager::T(term), {}, {340, 110});
    platform::Theme::of(window.engine()).dressButton(*b.gameObject().getComponent<platform::Image>(), look);
    // Anchor and pivot are both at the bottom centre, so x counts from the window's middle and y
    // is the height of the button's lower edge.
    ui::Node(b.gameObject()).anchor(0.5f, 0).pivot(0.5f, 0).at(x, y);
    return b;
}

// With `top` the anchor and pivot move to the upper edge and y must be negative to go down: the
// title's -30 puts its upper edge 30 below the window's top.
platform::Text& addText(Object& window, const char* name, float fontSize, Vec2 size, float y,
                        bool top = false) {
    auto& t = ui::text(window, name, "", fontSize, TextAnchor::MiddleCenter, Color::white(), size);
    ui::Node(t.gameObject()).anchor(0.5f, top ? 1.0f : 0.0f).pivot(0.5f, top ? 1.0f : 0.0f).at(0, y);
    return t;
}

// A picture with its name under it, `x` from the window's centre, its foot at `y`.
void addPicture(Object& window, const char* image, const char* name, float x, float y,
                platform::Ref<platform::Image>& picture, platform::Ref<platform::Text>& label) {
    // The name is 50 high with its foot at y, so starting the picture at y + 60 leaves a gap of 10
    // between them.
    auto n = ui::Node(window).child(image).anchor(0.5f, 0).pivot(0.5f, 0).at(x, y + 60).size(180, 180);
    picture = platform::Ref<platform::Image>(n.image());
    auto& t =
        ui::text(window, name, "", 34, TextAnchor::MiddleCenter, Color::rgba8(255, 220, 120), {360, 50});
    ui::Node(t.gameObject()).anchor(0.5f, 0).pivot(0.5f, 0).at(x, y);
    label = platform::Ref<platform::Text>(t);
}

// Returns the canvas root, under `parent` if one is given. References for parts that the row
// leaves out are not set here, so code using them has to check.
Object& buildPopout(platform::Engine& e, Object* parent, const Layout& l) {
    bool passive = l.parts & Passive;
    ui::Node root = ui::canvas(e, lastSegment(l.path));
    if (parent) root.object().setParent(parent);
    // Added before any part is made, because the steps below write their references straight into
    // it.
    auto& p = root.add<YWPopoutController>();
    p.rootCanvas = platform::Ref<platform::Canvas>(root.object().getComponent<platform::Canvas>());
    if (l.parts & Dim) {
        // Made before the window so that it lies beneath it. The image starts fully clear; nothing
        // in this function darkens it.
        auto black = root.child("BlackLayer").stretch();
        p.blackLayer = platform::Ref<platform::Image>(black.image({}, Color::clear()));
    }
    bool damage = l.parts & Damage;
    // Damage rows carry Passive too, so damage has to be tested first or they would get the 1000
    // width.
    float width = damage ? 320 : passive ? 1000 : 940;
    const auto& theme = platform::Theme::of(e);
    // Alerts are the theme's panel; messages and damage numbers a light translucent row.
    ui::Node window = passive ? ui::panel(root, "AlertWindow", {width, l.height}, theme.color("panel.row").withAlpha(0.85f))
                              : ui::panel(root, "AlertWindow", {width, l.height});
    p.alertWindow = platform::Ref<Object>(window.object());
    // The image stops taking taps itself and the group does the same for what lies on it, so taps
    // go through to the scene. Both components must come with ui::panel, as they are used
    // directly.
    if (passive) {
        auto& row = *window.object().getComponent<platform::Image>();
        row.style.radius = 18;
        row.style.outline = 2;
        row.style.outlineColor = theme.color("accent.gold_dark");
        window.object().getComponent<platform::Image>()->raycastTarget = false;
        window.object().getComponent<platform::CanvasGroup>()->blocksRaycasts = false;
    }
    if (l.parts & Title)
        p.titleText = platform::Ref<platform::Text>(addText(window, "TitleText", 48, {860, 70}, -30, true));
    // Passive rows fill their window: at height 90 the text is 920 by 70, standing 10 from the
    // bottom. In alerts it is 860 by 300 and hangs 120 below the top, under the title.
    auto& message = addText(window, "MessageText", damage ? 60 : 40,
                            {width - 80, passive ? l.height - 20 : 300}, passive ? 10 : -120, !passive);
    if (damage) message.color = Color::rgba8(255, 70, 60);
    p.messageText = platform::Ref<platform::Text>(message);
    if (l.parts & Notes) {
        // The message ends 420 below the top, so the notes start at 440. They are 900 high and end
        // at 1340, which in a 1500 window leaves 160 above the bottom for the buttons, whose tops
        // are at 150.
        auto& notes = addText(window, "NotesText", 36, {860, 900}, -440, true);
        notes.alignment = TextAnchor::UpperLeft;
        notes.text = ZNGameManager::T("VERSION_NOTES_1");
    }

    // Each block below is placed at y and then raises it by its own height and a gap, so the order
    // of the blocks is the order on screen. PopoutAds2 gets its buttons at 40, the gem button at
    // 180 and the counts at 320.
    float y = 40; // parts stack up from the buttons
    // Side by side at -220 and 220, two buttons 340 wide leave 100 between them; one alone takes
    // the middle.
    bool two = (l.parts & Confirm) && (l.parts & Cancel);
    if (l.parts & Confirm)
        p.confirmButton = platform::Ref<platform::Button>(addButton(
            window, "ConfirmButton", "POPOUT_CONFIRM", two ? -220 : 0, y, "primary"));
    if (l.parts & Cancel)
        p.cancelButton = platform::Ref<platform::Button>(
            addButton(window, "CancelButton", "POPOUT_CANCEL", two ? 220 : 0, y, "danger"));
    if (l.parts & Okay)
        p.okayButton = platform::Ref<platform::Button>(
            addButton(window, "OkayButton", "POPOUT_OK", 0, y, "secondary"));
    // The first row is raised once however many of its buttons exist: 110 for the button and 30 of
    // gap.
    if (l.parts & (Confirm | Cancel | Okay)) y += 140;
    if (l.parts & Confirm2) {
        auto& b = addButton(window, "Confirm2Button", "POPOUT_USE_GEM", 0, y, "premium");
        // This button has no reference kept in the controller, so its listener is added here and
        // not through `bind` below.
        b.onClick.addListener([ref = platform::Ref<YWPopoutController>(p)] {
            if (auto* c = ref.get()) c->Confirm2Tapped();
        });
        y += 140;
    }
    if (l.parts & Price) {
        p.price = platform::Ref<platform::Text>(addText(window, "Price", 44, {600, 60}, y));
        // The id is set together with the price, so a row without Price leaves the controller's id
        // as it was.
        p.id = std::string(l.productId);
        y += 80;
    }
    if (l.parts & Counts) {
        const char* names[] = {"WoodNumText", "StoneNumText", "CopperNumText"};
        // Runs parallel to `names`: the same index must mean the same text in both arrays.
        platform::Ref<platform::Text>* fields[] = {&p.woodNumText, &p.stoneNumText, &p.copperNumText};
        for (int i = 0; i < 3; ++i) {
            auto& t = addText(window, names[i], 36, {280, 56}, y);
            // addText centres the text, so this second placing spreads the three to x -290, 0 and
            // 290. At 280 wide they stay 10 apart.
            ui::Node(t.gameObject()).at(float(i - 1) * 290, y);
            *fields[i] = platform::Ref<platform::Text>(t);
        }
        y += 80;
    }
    // A single picture is centred; two move 200 to either side, which keeps their 360 wide names
    // 40 apart.
    bool both = (l.parts & Picture) && (l.parts & Reward);
    if (l.parts & Picture)
        addPicture(window, "Star5EquipImage", "Star5EquipName", both ? -200 : 0, y, p.star5EquipImage,
                   p.star5EquipName);
    if (l.parts & Reward)
        addPicture(window, "RewardMaterialImage", "RewardMaterialName", both ? 200 : 0, y,
                   p.rewardMaterialImage, p.rewardMaterialName);

    platform::Ref<YWPopoutController> ref(p);
    // Skips buttons that were not built. The listener copies `ref` and `handler`, since it
    // outlives this function, and does nothing if the controller is gone by the time of the tap.
    auto bind = [&](platform::Ref<platform::Button>& b, void (YWPopoutController::*handler)()) {
        if (auto* button = b.get())
            button->onClick.addListener([ref, handler] {
                if (auto* c = ref.get()) (c->*handler)();
            });
    };
    bind(p.confirmButton, &YWPopoutController::ConfirmTapped);
    // Okay and Confirm share one handler, so the controller gets the same call from either.
    bind(p.okayButton, &YWPopoutController::ConfirmTapped);
    bind(p.cancelButton, &YWPopoutController::CancelTapped);
    return root.object();
}
} // namespace

void registerPopoutTemplates(platform::Engine& engine) {
    // The town asks every frame whether an alert is up; the alerts are kept in a list of
    // their own so the question does not walk every component.
    engine.trackType<YWPopoutController>();
    // `l` must stay a reference: the factories keep it and run later, which works because it names
    // an element of the static table and not a loop copy.
    for (const Layout& l : kLayouts)
        engine.resources().registerTemplate(
            l.path, [&l](platform::Engine& e, Object* parent) -> Object& { return buildPopout(e, parent, l); });
}
