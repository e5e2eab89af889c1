/*
 * Runs the panel where the player picks male or female. A tap on either side starts `change`,
 * which marks the choice at once, turns the frame in two halves and swaps the head between them.
 * The choice lives in isMale until confirmBtnTapped stores it and fades the panel out. `build`
 * makes the whole panel, wires the buttons and leaves it hidden.
 */
#include "shell/startup/KVSelectSex.h"

#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/builder.h"
#include "platform/ui/theme.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

#include <utility>

// The chosen side is lit (the theme's gold button) and the other plain; a button that
// cannot be tapped while the frame turns keeps its look, so the two never read as "off"
// and "on".
void KVSelectSex::showChoice(bool male) {
    const platform::Theme& theme = platform::Theme::of(engine());
    // The two flags are opposites, so exactly one side counts as chosen; a missing button or image
    // is passed over.
    for (auto [button, chosen] : {std::pair{maleBtn.get(), male}, std::pair{femaleBtn.get(), !male}})
        if (button)
            if (auto* img = button->gameObject().getComponent<platform::Image>())
                theme.dressButton(*img, chosen ? "premium" : "secondary");
}

// Sets pictures, buttons and isMale to agree on male, so confirming without a tap stores what is
// shown.
void KVSelectSex::initSelectPanel() {
    if (headImg) headImg->sprite = headSps[0];
    if (maleImg) maleImg->sprite = maleSps[1];
    if (femaleImg) femaleImg->sprite = femaleSps[0];
    // The chosen side's button is off, so a tap cannot start a turn towards the side already
    // showing.
    if (maleBtn) maleBtn->interactable = false;
    if (femaleBtn) femaleBtn->interactable = true;
    isMale = true;
    showChoice(true);
}

void KVSelectSex::maleBtnTapped() { startCoroutine(IEChangeToMale()); }
void KVSelectSex::femaleBtnTapped() { startCoroutine(IEChangeToFemale()); }
platform::Sequence KVSelectSex::IEChangeToMale() { return change(true); }
platform::Sequence KVSelectSex::IEChangeToFemale() { return change(false); }

void KVSelectSex::turnFrame(float degrees) {
    platform::Image* frame = frameImg.get();
    if (!frame) return;
    platform::Object& o = frame->gameObject();
    // Turns from the present angle to an absolute one. The lambdas hold the object by plain
    // reference, which is why its life token goes along.
    platform::tween::to(&o, &o.lifeToken(), [&o] { return o.transform.rotationY; },
                        [&o](float v) { o.transform.rotationY = v; }, degrees, ANIMTIME);
}

// Takes two ANIMTIME steps, 0.4 seconds at the default. isMale changes before the first wait, so a
// confirm during the turn already stores the new side.
platform::Sequence KVSelectSex::change(bool male) {
    if (maleImg) maleImg->sprite = maleSps[male ? 1 : 0];
    if (femaleImg) femaleImg->sprite = femaleSps[male ? 0 : 1];
    isMale = male;
    showChoice(male);
    // Both stay off while the frame turns; a second tap would start another change working on the
    // same frame and head.
    if (maleBtn) maleBtn->interactable = false;
    if (femaleBtn) femaleBtn->interactable = false;
    turnFrame(-90);
    co_await platform::waitSeconds(ANIMTIME);
    // At -90 the frame is edge-on, which hides the swap. The head list is ordered male, female,
    // while in the side lists element 1 is the chosen look: for female this takes headSps[1],
    // maleSps[0] and femaleSps[1].
    if (headImg) headImg->sprite = headSps[male ? 0 : 1];
    // The frame rests at -180 after the first change, so later ones swing from -180 to -90 and
    // back.
    turnFrame(-180);
    co_await platform::waitSeconds(ANIMTIME);
    // The chosen side's button stays off.
    if (platform::Button* other = male ? femaleBtn.get() : maleBtn.get()) other->interactable = true;
}

void KVSelectSex::confirmBtnTapped() {
    // The save uses 1 for male and 2 for female.
    ZNDataManager::Instance().playerData->set_sex(isMale ? 1 : 2);
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
}

KVSelectSex& KVSelectSex::build(platform::Object& parent) {
    namespace ui = platform::ui;
    // The panel is the backdrop over the whole screen: it dims the first-run steps
    // under it and takes their taps; its window is opaque.
    ui::Node panel = ui::panel(parent, "SexPanel", {1000, 1200}, platform::Color::rgba8(0, 0, 0, 150));
    panel.stretch();
    platform::Theme::of(parent.engine()).dressPanel(ui::node(panel, "Window").size(1000, 1200).image());
    auto& sex = panel.add<KVSelectSex>();
    ui::text(panel, "Title", ZNGameManager::T("SELECT_SEX_TITLE"), 56).gameObject().transform.anchoredPosition = {0, 480};
    ui::Node frame = panel.child("Frame").size(360, 360).at(0, 180);
    sex.frameImg = frame.image("Sprites/Frame/rarity5");
    sex.headImg = frame.child("Head").size(300, 300).image();
    sex.headSps = {"Sprites/Start/head_male", "Sprites/Start/head_female"};
    sex.maleSps = {"Sprites/Start/male_off", "Sprites/Start/male_on"};
    sex.femaleSps = {"Sprites/Start/female_off", "Sprites/Start/female_on"};
    // The handlers hold `sex` by reference; the component sits on the panel, the buttons' parent,
    // so they belong to the same tree.
    auto& male = ui::button(panel, "MaleButton", ZNGameManager::T("SEX_MALE"), [&sex] { sex.maleBtnTapped(); });
    male.gameObject().transform.anchoredPosition = {-230, -200};
    auto& female = ui::button(panel, "FemaleButton", ZNGameManager::T("SEX_FEMALE"), [&sex] { sex.femaleBtnTapped(); });
    female.gameObject().transform.anchoredPosition = {230, -200};
    sex.maleBtn = male;
    sex.femaleBtn = female;
    sex.maleImg = ui::Node(male.gameObject()).child("Look").size(120, 120).at(0, 130).image();
    sex.femaleImg = ui::Node(female.gameObject()).child("Look").size(120, 120).at(0, 130).image();
    auto& confirm = ui::button(panel, "ConfirmButton", ZNGameManager::T("SEX_CONFIRM"), [&sex] { sex.confirmBtnTapped(); });
    platform::Theme::of(panel.object().engine()).dressButton(*confirm.gameObject().getComponent<platform::Image>(), "primary");
    confirm.gameObject().transform.anchoredPosition = {0, -450};
    // The head and the two "Look" images have no sprite yet; initSelectPanel gives them theirs
    // from Start.
    panel.active(false);
    return sex;
}
