// The level select and its chapter chooser, panels of the town: the list of ten-level
// blocks with its scrollbar, the seats, the shortcuts; the great-chapter carousel with
// its three cards and buttons, and the flat chapter list.
#include "knights/roster/ZNHeroSelect.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/levels/KVChapterSelect.h"
#include "town/levels/KVSingleInfiniteChapter.h"
#include "town/levels/KVSingleLevelItem.h"
#include "town/levels/ScrollRectToggleManage.h"
#include "town/scene/ZNHomeScene.h"
#include "town/levels/ZNLevelSelect.h"

namespace ui = platform::ui;
using homebuild::label;
using homebuild::placedButton;
using homebuild::tapOn;
using platform::Color;
using platform::TextAnchor;

namespace {
// One value sizes the row buttons and their backgrounds and goes to select.itemHeight, so the
// height the level list is told matches the rows built here.
constexpr float kItemHeight = 150;
// The carousel view is as wide as a card. Three cards side by side make 3000, leaving 2000 to
// scroll, so half the scroll range moves the view by exactly one card. ChapterCarousel's steps of
// 0.5 depend on this.
constexpr float kCardWidth = 1000;

// Makes kItems rows, which stay locked and blank until initSingleLevelItem runs on them.
void buildLevelItems(ui::Node panel, ZNLevelSelect& select) {
    auto& list = ui::scrollList(panel, "List", {900, 1100}, true, 5);
    ui::Node(list.gameObject()).at(0, -60);
    list.inertia = false;
    select.listView = list;
    select.content = list.content;
    select.itemHeight = kItemHeight;
    for (int i = 0; i < ZNLevelSelect::kItems; ++i) {
        auto& btn = ui::button(*list.content, "Level" + std::to_string(i), "", {}, {860, kItemHeight});
        ui::Node n(btn.gameObject());
        auto& item = n.add<KVSingleLevelItem>();
        btn.onClick.addListener(tapOn(item, &KVSingleLevelItem::levelBtnTapped));
        ui::Node bg = ui::panel(n, "Bg", {860, kItemHeight});
        // The background covers the whole button, so it must let touches through; the text and the
        // lock do the same.
        bg.object().getComponent<platform::Image>()->raycastTarget = false;
        item.bgImage = *bg.object().getComponent<platform::Image>();
        item.bgCanvasGroup = *bg.object().getComponent<platform::CanvasGroup>();
        // initSingleLevelItem picks by index, so swapping two names would show the wrong state.
        item.bgSprites = {"Sprites/LevelSelect/block_open", "Sprites/LevelSelect/block_locked",
                          "Sprites/LevelSelect/block_current"};
        auto& text = ui::text(n, "Text", "", 48);
        text.raycastTarget = false;
        item.levelText = text;
        ui::Node lock = n.child("Lock").size(90, 100).at(340, 0);
        lock.image("Sprites/Home/lock").raycastTarget = false;
        item.lockImg = lock.object();
        select.levelItems.emplace_back(item);
    }
    auto& bar = ui::slider(panel, "Scrollbar", 1, {30, 1100});
    ui::Node(bar.gameObject()).at(480, -60);
    bar.direction = platform::Slider::Direction::BottomToTop;
    select.scrollbar = bar;
    platform::Ref<platform::ScrollRect> view(list);
    // The listener holds a Ref and looks the list up on each change, so it does nothing once the
    // list is gone.
    bar.onValueChanged.addListener([view](float v) {
        if (auto* l = view.get()) l->setVerticalNormalizedPosition(v);
    });
}

// Hands the widgets to select while making them, so it can fill the blank texts later.
void buildLevelSelectPanel(HomeSceneParts& p, ZNLevelSelect& select) {
    ui::Node panel(select.gameObject());
    select.homeScene = p.home;
    select.chapterTitleText = label(panel, "Title", "", 0, 920, 56, TextAnchor::MiddleCenter, {900, 80});
    select.currChapterText = label(panel, "ChapterText", "", 0, 840, 44, TextAnchor::MiddleCenter, {900, 70});
    select.hintText = label(panel, "HintText", "", 0, 200, 40, TextAnchor::MiddleCenter, {900, 300});
    buildLevelItems(panel, select);
    placedButton(panel, "ChapterButton", "", tapOn(select, &ZNLevelSelect::chapterSelectBtnTapped), {300, 110}, -300, 760)
        .gameObject().getComponent<platform::Image>()->sprite = "Sprites/LevelSelect/chapter_button";
    auto& ride = placedButton(panel, "RideButton", "", tapOn(select, &ZNLevelSelect::rideBtnTapped), {150, 150}, 420, 760);
    ride.gameObject().getComponent<platform::Image>()->sprite = "Sprites/LevelSelect/ride_button";
    select.rideBtn = ride.gameObject();
    ui::Node hint = panel.child("RideHint").size(60, 60).at(480, 820);
    // The mark overlaps the upper right corner of the ride button (x 450 to 495, y 790 to 835), so
    // it lets touches through to it.
    hint.image("Sprites/Home/new_mark").raycastTarget = false;
    select.hintTrans = hint.object();
    // The battle team: the seats screen opens over the level select and closes back to it.
    auto& seats = placedButton(panel, "Seats", ZNGameManager::T("BattleTeam"),
                               [&engine = p.engine] { ZNHeroSelect::open(engine); }, {1000, 200}, 0, -720);
    select.heroSelect = seats.gameObject();
    placedButton(panel, "HireButton", "", tapOn(select, &ZNLevelSelect::HireBtnTapped), {160, 160}, -420, -900)
        .gameObject().getComponent<platform::Image>()->sprite = "Sprites/LevelSelect/hire_button";
    placedButton(panel, "KnightButton", "", tapOn(select, &ZNLevelSelect::KnightBtnTapped), {160, 160}, -220, -900)
        .gameObject().getComponent<platform::Image>()->sprite = "Sprites/LevelSelect/train_button";
    placedButton(panel, "CloseButton", "X", tapOn(select, &ZNLevelSelect::closeBtnTapped), {110, 110}, 480, 960);
}

// Builds a card with its buttons closed; titles and states come with initChapter. The chooser is
// set directly, which spares the search up the parents in KVSingleInfiniteChapter::chooser.
KVSingleInfiniteChapter& buildCard(ui::Node content, int index, KVChapterSelect& chooser) {
    ui::Node card = ui::panel(content, "Card" + std::to_string(index), {kCardWidth, 1400});
    auto& c = card.add<KVSingleInfiniteChapter>();
    c.chapterSelect = chooser;
    c.title = label(card, "Title", "", 0, 620, 52, TextAnchor::MiddleCenter, {900, 80});
    c.subtitle = label(card, "Subtitle", "", 0, 540, 40, TextAnchor::MiddleCenter, {900, 70});
    ui::Node story = card.child("Story").size(900, 420).at(0, 260);
    c.storyBg = story.image("Sprites/LevelSelect/story1");
    // Seven pictures match the seven titles and story texts that initChapter cycles through: great
    // chapters 0 and 7 both show story1.
    for (int s = 1; s <= 7; ++s) c.storySps.push_back("Sprites/LevelSelect/story" + std::to_string(s));
    c.des = label(card, "Des", "", 0, -10, 32, TextAnchor::UpperLeft, {900, 120});
    c.btnBgSps = {"Sprites/LevelSelect/chapter_open", "Sprites/LevelSelect/chapter_closed",
                  "Sprites/LevelSelect/chapter_current"};
    for (int i = 0; i < KVSingleInfiniteChapter::kButtons; ++i) {
        // Centres run -360, -180, 0, 180, 360, which leaves 20 between buttons 160 wide.
        const float x = -360 + float(i) * 180;
        auto& btn = placedButton(card, ("Btn" + std::to_string(i)).c_str(), "", {}, {160, 160}, x, -300);
        platform::Ref<KVSingleInfiniteChapter> self(c);
        // i is copied, so each button keeps its own number after the loop moves on; the card is
        // looked up through a Ref at the tap.
        btn.onClick.addListener([self, i] {
            if (auto* s = self.get()) s->chapterSelectBtnTapped(i);
        });
        c.btns[size_t(i)] = btn;
        c.btnImgs[size_t(i)] = *btn.gameObject().getComponent<platform::Image>();
        c.btnImgs[size_t(i)]->sprite = c.btnBgSps[1]; // closed until the card is filled
        ui::Node num = ui::Node(btn.gameObject()).child("Num").size(80, 80);
        c.numImgs[size_t(i)] = num.image();
        c.numImgs[size_t(i)]->raycastTarget = false;
        c.numSps[size_t(i)] = "Sprites/LevelSelect/num" + std::to_string(i + 1);
        c.numGraySps[size_t(i)] = "Sprites/LevelSelect/num" + std::to_string(i + 1) + "_gray";
    }
    // Starts over button 0. initChapter moves it by copying a button's anchoredPosition, which
    // works because both sit on the card and share its coordinates. Larger than a button, it would
    // swallow taps if it took touches.
    ui::Node marker = card.child("Selected").size(180, 180).at(-360, -300);
    marker.image("Sprites/LevelSelect/selected").raycastTarget = false;
    c.selectedAnim = marker.object();
    return c;
}

// Prepares the flat list without any cells: the list starts hidden, and
// KVChapterSelect::initChapter calls makeCell once for each listed chapter.
void buildFlatList(ui::Node panel, KVChapterSelect& chooser) {
    auto& list = ui::scrollList(panel, "ChapterList", {600, 800}, true, 0);
    ui::Node(list.gameObject()).at(0, -200).active(false);
    chooser.scrollRect = list;
    chooser.chapterParent = list.content;
    const float height = float(chooser.singlePrefHeight);
    // height is copied now, so a later change of singlePrefHeight alters the content height worked
    // out in initChapter but not the cells made here.
    chooser.makeCell = [height](platform::Object& parent) -> platform::Object& {
        auto& btn = ui::button(parent, "Chapter", "", {}, {560, height});
        auto& cell = btn.gameObject().addComponent<KVSingleChapter>();
        auto& text = ui::text(btn.gameObject(), "Text", "", 36);
        text.raycastTarget = false;
        cell.chapterText = text;
        btn.onClick.addListener(tapOn(cell, &KVSingleChapter::chapterBtnTapped));
        return btn.gameObject();
    };
}

// Links the parts both ways: the chooser and the level select hold each other, and so do the
// chooser and the carousel.
void buildChapterSelect(HomeSceneParts& p, ZNLevelSelect& select) {
    ui::Node panel = ui::panel(p.canvas, "ChapterSelect", {1100, 1700});
    auto& chooser = panel.add<KVChapterSelect>();
    chooser.levelSelect = select;
    select.chapterSelect = chooser;
    auto& view = ui::scrollList(panel, "Carousel", {kCardWidth, 1400}, false, 0);
    ui::Node(view.gameObject()).at(0, 50);
    view.inertia = false;
    // Clamped stops the view at the outer cards instead of letting it be pulled past them.
    view.movementType = platform::ScrollRect::MovementType::Clamped;
    auto& carousel = view.gameObject().addComponent<ScrollRectToggleManage>();
    carousel.scrollRect = view;
    carousel.chapterSelect = chooser;
    chooser.scrollRectToggleManage = carousel;
    // Cards are added from left to right, so chapter1, chapter2 and chapter3 sit at positions 0,
    // 0.5 and 1.
    carousel.chapter1 = buildCard(ui::Node(*view.content), 0, chooser);
    carousel.chapter2 = buildCard(ui::Node(*view.content), 1, chooser);
    carousel.chapter3 = buildCard(ui::Node(*view.content), 2, chooser);
    // Shared by the four buttons that call a ScrollRectToggleManage method. It captures by
    // reference, so it must not be kept beyond this function.
    auto arrow = [&](const char* name, const char* sprite, void (ScrollRectToggleManage::*op)(), float x, float y) {
        auto& b = placedButton(panel, name, "", tapOn(carousel, op), {110, 150}, x, y);
        b.gameObject().getComponent<platform::Image>()->sprite = sprite;
        return platform::Ref<platform::Object>(b.gameObject());
    };
    carousel.leftArrow = arrow("LeftArrow", "Sprites/Home/arrow_left", &ScrollRectToggleManage::gotoLastChapter, -500, 50);
    carousel.rightArrow = arrow("RightArrow", "Sprites/Home/arrow_right", &ScrollRectToggleManage::gotoNextChapter, 500, 50);
    carousel.backCurrChapter =
        arrow("BackButton", "Sprites/LevelSelect/back_current", &ScrollRectToggleManage::BackToStartChapter, 300, -760);
    // The returned Ref is dropped: the carousel keeps handles to the other three buttons but not
    // to this one.
    arrow("FirstButton", "Sprites/LevelSelect/back_first", &ScrollRectToggleManage::BackToFirstChapter, -300, -760);
    buildFlatList(panel, chooser);
    placedButton(panel, "CloseButton", "X", tapOn(chooser, &KVChapterSelect::closeBtnTapped), {110, 110}, 480, 790);
    panel.active(false);
}
} // namespace

// The level select is built first because buildChapterSelect needs it to link the two. Added to
// the same canvas afterwards, the chooser is drawn over it. Both panels end up inactive, so
// neither shows until something activates it.
void buildLevelSelect(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "LevelSelect", {1100, 2000});
    auto& select = panel.add<ZNLevelSelect>();
    buildLevelSelectPanel(p, select);
    p.home.levelSelect = select;
    buildChapterSelect(p, select);
    panel.active(false);
}
