// The hire panel's layout: the nine seats, the refresh and hire buttons, the candidate
// card, and the rare hire box with its own card. Names are fixed: tests and later parts
// reach them under "HirePanel".
#include "battle/figures/CharacterModelController.h"
#include "battle/turns/ZNSkillPanelController.h"
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanel.h"
#include "knights/hire/KVHirePanelBuild.h"
#include "shell/controls/NumberCaption.h"
#include "knights/hire/KVHireTenDiaKnights.h"
#include "knights/hire/KVKnightHireInfo.h"
#include "knights/hire/KVSingleHireItem.h"
#include "knights/roster/KnightPanelsBuild.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "rules/ZNStatComponents.h"
#include "shell/badges/KVKnightGemController.h"
#include "shell/badges/KVKnightStar.h"
#include "shell/game/ZNGameManager.h"

#include <string>

namespace ui = platform::ui;
using platform::Color;
using ui::Node;

namespace {
// Every caption starts empty in a 420 by 50 box around the given anchored position. Callers that
// need another width or height change sizeDelta afterwards, and the text itself is set later or
// through captionNumber and pictureNumber.
platform::Text& label(Node parent, const std::string& name, float x, float y, float size = 32) {
    auto& t = ui::text(parent, name, "", size, platform::TextAnchor::MiddleCenter, Color::white(), {420, 50});
    t.gameObject().transform.anchoredPosition = {x, y};
    return t;
}

// The model holder is a plain object rather than a rect, so it is placed with localPosition
// instead of an anchored position. It is scaled by 100 to suit panel units. `y` lowers the model
// inside its frame: seats pass -120 and cards pass -40.
CharacterModelController& figure(Node parent, float y) {
    platform::Object& seat = parent.object().engine().createObject("Model", &parent.object());
    seat.transform.isRect = false;
    seat.transform.localPosition = {0, y};
    seat.transform.localScale = {100, 100};
    return seat.addComponent<CharacterModelController>();
}

// The caption is passed through ZNGameManager::T here, so callers give a term and not finished
// text. That includes short captions such as "X".
template <class F> platform::Button& button(Node parent, const std::string& name, const std::string& term,
                                            float x, float y, F onTap, platform::Vec2 size = {300, 100}) {
    auto& b = ui::button(parent, name, ZNGameManager::T(term), onTap, size);
    Node(b.gameObject()).at(x, y);
    return b;
}


// Builds one seat and links it both ways: the seat keeps its index, the panel and its button,
// while the button's tap leads back to the seat. The caller must keep the returned seat, since
// nothing here stores it in the panel.
KVSingleHireItem& buildSeat(Node seats, int i, KVHirePanel& panel) {
    platform::Ref<KVSingleHireItem> seatRef;
    // The button is made with an empty handler because the seat component it should call does not
    // exist yet. The real listener is added at the end, once seatRef has been set.
    auto& btn = ui::button(seats, "Seat" + std::to_string(i), "", {}, {340, 420}, Color::rgba8(46, 54, 80));
    Node cell(btn.gameObject());
    cell.child("Stats").add<ZNHero>();
    auto& seat = cell.add<KVSingleHireItem>();
    // The index is zero-based and must match the seat's place in hireItems, which buildHirePanel
    // ensures by appending seats in loop order.
    seat.hireBtnIndex = i;
    seat.panel = panel;
    seat.employerBtn = btn;
    Node frame = cell.child("Frame").size(300, 300).at(0, 40);
    seat.frameImg = frame.image("Sprites/Frame/rarityBattleFrame1");
    seat.employerImg = figure(frame, -120);
    Node icon = cell.child("CareerIcon").size(60, 60).at(-120, 160);
    seat.careerIcon = icon.image("Sprites/empty");
    seat.employerLvText = label(cell, "Level", 90, 160, 28);
    // Only the width is changed here and for the two texts below, so each keeps the height of 50
    // that label gave it.
    seat.employerLvText->gameObject().transform.sizeDelta.x = 140;
    seat.employerNameText = label(cell, "Name", 0, -140, 28);
    seat.employerNameText->gameObject().transform.sizeDelta.x = 320;
    seat.fightForceText = label(cell, "FightForce", 0, -185, 26);
    seat.fightForceText->gameObject().transform.sizeDelta.x = 320;
    // Both captions dereference the text references, so they must come after the labels are
    // assigned.
    captionNumber(*seat.employerLvText.get(), ZNGameManager::T("LV."), 50);
    captionNumber(*seat.fightForceText.get(), ZNGameManager::T("StatFightForce"), 160);
    auto& empty = label(cell, "EmptyText", 0, 40, 34);
    empty.text = ZNGameManager::T("EmployerHired");
    seat.employerEmptyText = empty.gameObject();
    seatRef = seat;
    // The listener holds a reference that is looked up at each tap instead of a raw pointer, so a
    // tap does nothing once the seat is gone.
    btn.onClick.addListener([seatRef] {
        if (auto* s = seatRef.get()) s->tapped();
    });
    return seat;
}

// Fills the box and hands the panel the parts that its refresh methods repaint: price, countdown,
// button images and the list of careers. A part that is created but not stored in the panel can
// only be reached by name.
void buildRareBox(Node root, KVHirePanel& panel) {
    platform::Ref<KVHirePanel> self(panel);
    // Turns a parameterless panel method into a tap handler. The panel is looked up again at every
    // tap, and the tap is dropped if it no longer exists.
    auto call = [self](void (KVHirePanel::*fn)()) {
        return [self, fn] {
            if (auto* p = self.get()) (p->*fn)();
        };
    };
    Node box = ui::panel(root, "GetKnightPanel", {1100, 1500}, Color::rgba8(36, 30, 56, 250));
    // The box starts closed; showRareKnightHirePanel activates it and repaints the daily button.
    box.active(false);
    panel.getKnightPanel = box.object();
    auto& available =
        ui::text(box, "AvailableText", "", 30, platform::TextAnchor::MiddleCenter, Color::white(), {1000, 320});
    available.gameObject().transform.anchoredPosition = {0, 460};
    panel.availableKnightText = available;
    auto& daily = button(box, "DailyButton", "HireBtnDaily", -260, 150, call(&KVHirePanel::getRare3StarKnightBtnTapped));
    // This is the button's own image, which refreshDailyHireBtn tints grey or white. The
    // dereference requires ui::button to place an Image on the same object, and the advert button
    // below relies on the same.
    panel.grayScale = *daily.gameObject().getComponent<platform::Image>();
    panel.dailyHirePrice = label(Node(daily.gameObject()), "Price", 0, -80, 28);
    auto& ads = button(box, "AdsHireButton", "HireBtnAdvert", 260, 150, call(&KVHirePanel::adsHireBtnTapped));
    panel.adsHireGrayScale = *ads.gameObject().getComponent<platform::Image>();
    // The countdown text sits inside its own holder, so RefreshAdsState can show or hide it by
    // switching the holder alone.
    Node cd = Node(ads.gameObject()).child("CdTime").size(300, 50).at(0, -80);
    panel.adsHireCdTime = cd.object();
    panel.adsHireCdTimeText = label(cd, "CdText", 0, 0, 28);
    button(box, "GemHireButton", "HireBtnGems", -260, -60, call(&KVHirePanel::getRare345StarKnightBtnTapped));
    button(box, "Star5Button", "HireBtnStar5", 260, -60, call(&KVHirePanel::getRare5StarKnightBtnTapped));
    button(box, "StoreButton", "HireBtnStore", 0, -260, call(&KVHirePanel::goToStoreBuyStar5Knight));
    button(box, "TenHireButton", "HireBtnTen", -260, -420, call(&KVHirePanel::getTenRare5StarKnightBtnTapped));
    button(box, "TenAllHireButton", "HireBtnTenAll", 260, -420, call(&KVHirePanel::getTenAllRare5StarKnightBtnTapped));
    button(box, "CloseButton", "X", 470, 680, call(&KVHirePanel::closeRareKnightHirePanel), {120, 100});
    Node anim = box.child("GetKnightAnim").size(600, 600);
    anim.image("Sprites/Knight/hire_anim");
    anim.add<platform::CanvasGroup>();
    // The draw animation stays hidden until IERareHire switches it on for the length of the draw.
    anim.active(false);
    panel.getKnightAnim = anim.object();
    // buildCard gives two handles to one card: the object, used to open it, and the KVHeroInfo,
    // used to fill it. The rare draw needs both.
    panel.rareHeroInfo = buildCard(box, "RareHeroInfoPanel", panel.rareHeroInfoPanel);
}

// This panel is not given to KVHirePanel. Its close button calls the KVKnightHireInfo on the panel
// itself, again through a reference checked at the tap.
void buildInfoPanel(Node root) {
    Node info = ui::panel(root, "KnightHireInfoPanel", {1100, 1800}, Color::rgba8(30, 34, 52, 250));
    auto& panel = info.add<KVKnightHireInfo>();
    panel.guildLevelText = label(info, "GuildLevelText", 0, 820, 36);
    auto& body = ui::text(info, "UnlockedKnightText", "", 28, platform::TextAnchor::UpperLeft, Color::white(),
                          {1000, 1500});
    body.gameObject().transform.anchoredPosition = {0, -40};
    panel.unlockedKnightText = body;
    platform::Ref<KVKnightHireInfo> self(panel);
    button(info, "CloseButton", "X", 470, 820, [self] {
        if (auto* p = self.get()) p->closeBtnTapped();
    }, {120, 100});
    info.active(false);
}

void buildButtons(Node root, KVHirePanel& panel) {
    platform::Ref<KVHirePanel> self(panel);
    auto call = [self](void (KVHirePanel::*fn)()) {
        return [self, fn] {
            if (auto* p = self.get()) (p->*fn)();
        };
    };
    button(root, "CloseButton", "X", 520, 880, call(&KVHirePanel::closeBtnTapped), {140, 110});
    // The free and the advert refresh buttons share one position, with the countdown just below.
    // Their objects are stored in the panel so that each can be switched on its own; if both are
    // active they overlap.
    panel.freeRefreshBtn = button(root, "FreeRefreshButton", "HireBtnFreeRefresh", -380, -652,
                                  call(&KVHirePanel::freeRefreshKnightsBtnTapped)).gameObject();
    panel.adsRefreshBtn = button(root, "AdsRefreshButton", "HireBtnAdvertRefresh", -380, -652,
                                 call(&KVHirePanel::adsRefreshBtnTapped)).gameObject();
    Node next = root.child("NextRefreshTime").size(300, 50).at(-380, -730);
    panel.nextRefreshTime = next.object();
    panel.cdTimeText = label(next, "CdText", 0, 0, 30);
    button(root, "GemRefreshButton", "HireBtnGemRefresh", 0, -652, call(&KVHirePanel::refreshByGemBtnTapped));
    button(root, "HireAllButton", "HireBtnAll", 380, -652, call(&KVHirePanel::autoHireBtnTapped));
    button(root, "RareHireButton", "HireBtnRare", -380, -800, call(&KVHirePanel::showRareKnightHirePanel));
    button(root, "InfoButton", "HireBtnInfo", 0, -800, call(&KVHirePanel::knightInfoBtnTapped));
    button(root, "KnightButton", "HireBtnTrain", 380, -800, call(&KVHirePanel::KnightBtnTapped));
    button(root, "LevelButton", "HireBtnLevels", 380, -940, call(&KVHirePanel::LevelBtnTapped));
    // This handler is written out because `call` only accepts methods without parameters, and
    // showHeroesSelectPanel takes an argument.
    button(root, "KnightListButton", "HireBtnKnights", -380, -940, [self] {
        if (auto* p = self.get()) p->showHeroesSelectPanel(0);
    });
#ifdef VANTORELS_DEV_TOOLS
    button(root, "DebugFireAllButton", "DEBUG", 0, -940, call(&KVHirePanel::Debug_FireAllKnight));
#endif
}
}  // namespace

// Used for both the candidate card and the rare hire card, so a change here shows in both. What
// belongs to one of them only, such as the candidate's hire button, is added by the caller
// afterwards.
KVHeroInfo& buildCard(Node parent, const std::string& name, platform::Ref<platform::Object>& panelRef) {
    Node card = ui::panel(parent, name, {1000, 1300}, Color::rgba8(30, 34, 52, 250));
    card.active(false);
    panelRef = card.object();
    card.child("Stats").add<ZNHero>();
    auto& info = card.add<KVHeroInfo>();
    Node frame = card.child("Frame").size(420, 420).at(0, 330);
    info.frameImg = frame.image("Sprites/Frame/rarityBigFrame1");
    info.heroHeadImage = figure(frame, -40); // inside the frame, feet and all
    info.heroName = label(card, "Name", 0, 590, 44);
    info.heroLevel = label(card, "Level", -300, 590);
    info.heroCareerText = label(card, "Career", 200, 90);
    Node icon = card.child("CareerIcon").size(80, 80).at(-200, 90);
    info.heroCareerIconImg = icon.image("Sprites/CareerIcon/career0");
    auto& stars = card.child("Stars").size(400, 60).at(0, 30).add<KVKnightStar>();
    stars.starSps = {"Sprites/Knight/star_off", "Sprites/Knight/star_on"};
    // The stars are 80 apart and centred on the row: star 0 lies at -160, star 2 at 0 and star 4
    // at 160. With a width of 60 they span -190 to 190, inside the 400 of the row. A sixth star
    // would need new spacing.
    for (int j = 0; j < 5; ++j) {
        Node star = Node(stars.gameObject()).child("Star" + std::to_string(j)).size(60, 60).at(-160 + 80.0f * float(j), 0);
        stars.stars[size_t(j)] = star.image("Sprites/Knight/star_on");
    }
    info.knightStars = stars;
    auto& badge = card.child("PromoteBadge").size(90, 90).at(260, 30).add<KVKnightGemController>();
    Node gem = Node(badge.gameObject()).child("Gem").size(90, 90);
    gem.image("Sprites/Knight/star_gem");
    // The number is a child of the gem, so switching this object hides the picture and its count
    // together.
    badge.diaImg = gem.object();
    badge.diaNumText = label(gem, "Num", 0, 0, 30);
    info.knightPromoteNum = badge;
    info.heroHp = label(card, "Hp", -220, -40);
    info.heroAtk = label(card, "Atk", 220, -40);
    info.heroMp = label(card, "Mp", -220, -100);
    // Magic damage gets a row of its own, unlike the other stats, so that the row can be handled
    // as one object through mgDamageTrans.
    Node mg = card.child("MgDamageRow").size(420, 50).at(220, -100);
    info.mgDamageTrans = mg.object();
    info.heroMgDamage = label(mg, "MgDamage", 0, 0);
    // The bonus line runs to three lines in English: it shrinks to stay between the stats
    // and the fight force.
    info.heroStatus = label(card, "Status", 0, -170, 28);
    info.heroStatus->gameObject().transform.sizeDelta = {900, 90};
    info.heroStatus->bestFit = true;
    info.heroStatus->minSize = 16;
    info.heroStatus->maxSize = 28;
    info.fightForce = label(card, "FightForce", 0, -240);
    info.goldText = label(card, "GoldText", -200, -330);
    Node(buildSkillRow(card, -415).gameObject()).scale(0.7f);
    info.gemText = label(card, "GemText", 200, -330);
    // The list holds the addresses of the reference fields, which must already be assigned because
    // each is dereferenced in the loop. The first entry names std::pair so that the compiler can
    // deduce the type for the others.
    for (auto [value, term] : {std::pair{&info.heroHp, "Hp"}, {&info.heroAtk, "Atk"}, {&info.heroMp, "Mp"},
                               {&info.heroMgDamage, "StatMgDamage"}})
        captionNumber(*value->get(), ZNGameManager::T(term), 200);
    captionNumber(*info.fightForce.get(), ZNGameManager::T("StatFightForce"), 200);
    pictureNumber(*info.goldText.get(), "Sprites/Currency/gold", 44);
    pictureNumber(*info.gemText.get(), "Sprites/Currency/gem", 44);
    platform::Ref<KVHeroInfo> self(info);
    button(card, "CloseButton", "X", 420, 580, [self] {
        if (auto* c = self.get()) c->closeBtnTapped();
    }, {120, 100});
    return info;
}

// The order matters: the panel component comes first because the seats, buttons and cards keep
// references to it, and the root is deactivated last, when everything is wired.
KVHirePanel& buildHirePanel(platform::Object& canvas) {
    Node root = ui::panel(canvas, "HirePanel", {1242, 2280}, Color::rgba8(24, 28, 44, 245));
    root.stretch();
    auto& panel = root.add<KVHirePanel>();
    // Two lines each at most, one above the other between the close button and the seats.
    panel.clickKnightHintText = label(root, "HintText", 0, 840, 34);
    panel.clickKnightHintText->gameObject().transform.sizeDelta = {860, 60};
    panel.clickKnightHintText->bestFit = true;
    panel.clickKnightHintText->minSize = 20;
    panel.clickKnightHintText->maxSize = 34;
    panel.mainCastleText = label(root, "CastleText", 0, 755, 30);
    panel.mainCastleText->gameObject().transform.sizeDelta = {1000, 90};
    // The area fits three columns and three rows exactly as needed: 3 x 340 + 2 x 20 = 1060 of
    // 1080 across, and 3 x 420 + 2 x 20 = 1300 down. Larger cells or gaps would break the three by
    // three layout.
    auto& grid = ui::grid(root, "Seats", {340, 420}, {20, 20}, {1080, 1300});
    Node seats(grid.gameObject());
    seats.at(0, 50);
    for (int i = 0; i < KVHirePanel::kSeats; ++i) panel.hireItems.emplace_back(buildSeat(seats, i, panel));
    // The marker waits far to the left, out of view. It is 20 larger than a seat in both
    // directions, so it shows a rim of 10 on each side when centred on one.
    Node effect = root.child("SelectEffect").size(360, 440).at(-9999, 0);
    effect.image("Sprites/Knight/seat_select");
    panel.selectEffect = effect.object();
    buildButtons(root, panel);
    KVHeroInfo& candidate = buildCard(root, "EmployerDetailPanel", panel.employerDetailPanel);
    panel.heroInfo = candidate;
    // Only the candidate card is linked back to the hire panel here; the rare card is built
    // without this link or a hire button.
    candidate.rtHirePanel = panel;
    platform::Ref<KVHeroInfo> card(candidate);
    button(Node(candidate.gameObject()), "HireButton", "HireBtnHire", 0, -520, [card] {
        if (auto* c = card.get()) c->hireBtnTapped();
    });
    buildRareBox(root, panel);
    buildInfoPanel(root);
    // Created with an empty handler because the component it calls is only built by
    // buildHireTenPanels on the next line. If that component is not found, the button stays
    // without an action.
    auto& dia = button(root, "DiaHireButton", "HireBtnMedal", 0, -1060, [] {});
    buildHireTenPanels(root, panel);
    if (auto* medal = root.object().getComponentInChildren<KVHireTenDiaKnights>(true))
        dia.onClick.addListener(knightui::call(*medal, [](KVHireTenDiaKnights& m) { m.DiaHireBtnTapped(); }));
    root.active(false);
    return panel;
}
