/*
 * Turns a request for one kind of pop-out into a live window. The alert factories choose a
 * template path and go through alert(), which instantiates, sets up, fills in extra parts and
 * plays a sound, in that order. The two message factories call make() themselves and lower the
 * shared isShowingPopout flag before they return. Whichever way is taken, a template that cannot
 * be used gives null and nothing is shown. The marks in HeldTemplates live in the engine's state
 * and are shared by CreatePopoutMessage, CreatePopoutAlert and dropHeldMessageTemplate.
 */
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

using P = YWPopoutController;
using Fill = std::function<void(P&)>;

namespace {
// Copies of the two standard alerts are loaded once and kept for the run; the message's
// is kept until any pop-out finishes.
struct HeldTemplates {
    // popout1 stands for the default alert and popout2 for the "con" one. They are marks only:
    // make() instantiates a new object each time, whatever they say.
    bool popout1 = false, popout2 = false, popoutMessage = false;
};
// Returns a reference to the one record, and callers write through it. Storing the result in a
// plain `auto` would make a copy and lose the change.
HeldTemplates& held() {
    return platform::Engine::current().state<HeldTemplates>();
}

// Not a sound index: playSound tests for it and returns before it reaches the sound manager.
constexpr int kNoSound = -1;

// The step that alerts and messages have in common. The result is instantiated but not set up, so
// the caller still has to run Setup or SetupMsgFlow on it. Null means that there is no template at
// the path, or that its root object has no pop-out component.
P* make(const std::string& path) {
    platform::Engine& e = platform::Engine::current();
    platform::Object* o = e.resources().instantiate(path);
    if (!o) return nullptr;
    auto* p = o->getComponent<P>();
    if (!p) {
        platform::logError("template ", path, " is not a pop-out");
        // The object already exists at this point. Without this it would stay in the scene with no
        // controller to dismiss it.
        e.destroy(*o);
        return nullptr;
    }
    platform::logInfo("loading file ", path);
    return p;
}

void playSound(int index) {
    if (index == kNoSound) return;
    // With no audio manager the pop-out simply appears in silence.
    if (auto* sound = ZNGameManager::Instance().audioManager.get()) sound->PlayButtonSound(index);
}

// Common body of the alert factories. `fill` writes the parts that Setup does not know about, and
// `sound` is the alert sound unless the caller names another or kNoSound. A change meant for all
// alerts belongs here.
P* alert(const std::string& path, const std::string& title, const std::string& message, int order,
         bool dismiss, P::AlertType type, P::Action action, const Fill& fill = {},
         int sound = YWSoundManager::kAlertSound) {
    P* p = make(path);
    // Here the action is dropped without being called and no sound plays, so a caller that waits
    // for an answer has to check for null.
    if (!p) return nullptr;
    p->Setup(title, message, order, dismiss, type, std::move(action));
    // Runs after Setup, so what a fill writes is the last word on a part. It also runs before this
    // function returns, which is what lets the factories capture their arguments by reference;
    // storing the fill for later would leave those references dangling. An empty fill tests false
    // and is skipped.
    if (fill) fill(*p);
    playSound(sound);
    return p;
}

// For bare names only: "RatePopout" becomes "Windows/RatePopout". A path that already has the
// folder, such as the `style` of many factories, must not go through here.
std::string windows(const std::string& name) {
    return "Windows/" + name;
}

// Does nothing when the template has no such part, so one fill can serve templates with different
// parts.
void setText(platform::Ref<platform::Text>& t, const std::string& s) {
    if (auto* text = t.get()) text->text = s;
}
// Expects the whole sprite path; the fills put the folder in front of the bare file name. A
// template without the picture is passed over, as in setText.
void setPicture(platform::Ref<platform::Image>& i, const std::string& sprite) {
    if (auto* image = i.get()) image->sprite = sprite;
}

// One channel type has its own wording for tickets. The test selects the text keys that end in
// "_2" and is made anew on each call.
bool torven() {
    return ZNGameManager::Instance().channelType == ZNConstants::ChannelType::TORVEN;
}

// The lambda captures nothing, so it can be returned freely. It reads the ticket count when
// alert() runs it, once per pop-out, so the figure does not follow tickets gained or spent while
// the window is open.
Fill ticketCount() {
    return [](P& p) {
        std::string label = ZNGameManager::T(torven() ? "CURR_TICKET_NUM_2" : "CURR_TICKET_NUM");
        // Label and number are joined with nothing between them, so a space has to be part of the
        // translated label: "Tickets: " and 5 give "Tickets: 5".
        setText(p.woodNumText, label + std::to_string(ZNDataManager::Instance().getAdsTicketsNum()));
    };
}
} // namespace

void P::dropHeldMessageTemplate() {
    // Clears the message's mark alone; the marks of the two standard alerts stay set.
    held().popoutMessage = false;
}

P* P::CreatePopoutMessage(const std::string& message, int sortingoder, Action action) {
    held().popoutMessage = true;
    P* p = make(kMessageTemplate);
    if (!p) return nullptr;
    // The title is empty, and SetupMsgFlow, not Setup, is what places the message in the rows.
    p->SetupMsgFlow("", message, sortingoder, true, AlertType::MessageDismissWithDelay, std::move(action));
    // A message does not count as an alert. The line follows the setup so that false is the value
    // left behind; when the template is missing, the flag is not touched.
    isShowingPopout() = false;
    playSound(YWSoundManager::kMessageSound);
    return p;
}

P* P::CreatePopoutAlert(const std::string& title, const std::string& message, int sortingoder,
                        bool dismissAfterTapButton, AlertType type, Action action, const std::string& style) {
    // The match is exact, so "Con" or a full path gives the default template and not an error.
    bool con = style == "con";
    const char* path = con ? kConTemplate : kDefaultTemplate;
    // A reference, so that setting it below changes the shared record and not a local copy.
    bool& loaded = con ? held().popout2 : held().popout1;
    // Only this log line depends on the mark. A second "con" alert skips it but still gets its own
    // object through alert(), and make() logs each load.
    if (!loaded) {
        loaded = true;
        platform::logInfo("loading popout file ", path);
    }
    return alert(path, title, message, sortingoder, dismissAfterTapButton, type, std::move(action));
}

P* P::CreatePopoutAlertByFile(const std::string& title, const std::string& message, int sortingoder,
                              bool dismissAfterTapButton, AlertType type, Action action,
                              const std::string& file) {
    // The path is used as given, with no folder added.
    return alert(file, title, message, sortingoder, dismissAfterTapButton, type, std::move(action));
}

P* P::CreateDownloadCNVersionPopoutAlert(const std::string& title, const std::string& message,
                                         int sortingoder, bool dismissAfterTapButton, AlertType type,
                                         Action action, const std::string&) {
    return alert(windows("PopoutDownloadCNVersion"), title, message, sortingoder, dismissAfterTapButton, type,
                 std::move(action));
}

P* P::CreateBossPopoutAlert(const std::string& title, const std::string& message, int sortingoder,
                            bool dismissAfterTapButton, AlertType type, Action action, const std::string&) {
    return alert(windows("PopoutConfirmBoss"), title, message, sortingoder, dismissAfterTapButton, type,
                 std::move(action));
}

P* P::CreateAnnoucePopout(const std::string& announceName, const std::string& title,
                          const std::string& message, int sortingoder, bool dismissAfterTapButton,
                          AlertType type, Action action, const std::string&) {
    // announceName is a bare template name, so "Notice" would load "Windows/Notice".
    return alert(windows(announceName), title, message, sortingoder, dismissAfterTapButton, type,
                 std::move(action));
}

P* P::CreateTrainLvUpPopoutAlert(const std::string& title, const std::string& originNum,
                                 const std::string& message, int sortingoder, bool dismissAfterTapButton,
                                 AlertType type, Action action, const std::string& style) {
    // originNum goes into woodNumText after the setup. The lambda holds its own copy, though a
    // reference would do as well, because the fill runs inside alert().
    return alert(style, title, message, sortingoder, dismissAfterTapButton, type, std::move(action),
                 [originNum](P& p) { setText(p.woodNumText, originNum); });
}

P* P::CreateCoinRewardsPopoutAlert(const std::string& title, const std::string& message, int sortingoder,
                                   bool dismissAfterTapButton, AlertType type, Action action,
                                   const std::string& style) {
    // `style` is a complete path here. The short form "con" means something only to
    // CreatePopoutAlert; passed here, it would be looked up as a template of that name.
    return alert(style, title, message, sortingoder, dismissAfterTapButton, type, std::move(action));
}

// The same call as CreateCoinRewardsPopoutAlert, and so are the factories from here to
// CreateFreeCoinPopoutAlert: path, texts and type all come from the caller. Something special for
// one kind can go in its own factory without touching the others.
P* P::CreateFirstFailPopoutAlert(const std::string& title, const std::string& message, int sortingoder,
                                 bool dismissAfterTapButton, AlertType type, Action action,
                                 const std::string& style) {
    return alert(style, title, message, sortingoder, dismissAfterTapButton, type, std::move(action));
}

P* P::CreateFirstAdsExplainPopoutAlert(const std::string& title, const std::string& message, int sortingoder,
                                       bool dismissAfterTapButton, AlertType type, Action action,
                                       const std::string& style) {
    return alert(style, title, message, sortingoder, dismissAfterTapButton, type, std::move(action));
}

P* P::CreateGemRewardsPopoutAlert(const std::string& title, const std::string& message, int sortingoder,
                                  bool dismissAfterTapButton, AlertType type, Action action,
                                  const std::string& style) {
    return alert(style, title, message, sortingoder, dismissAfterTapButton, type, std::move(action));
}

P* P::CreateForgeUnlockPopoutAlert(const std::string& title, const std::string& message, int sortingoder,
                                   bool dismissAfterTapButton, AlertType type, Action action,
                                   const std::string& style) {
    return alert(style, title, message, sortingoder, dismissAfterTapButton, type, std::move(action));
}

P* P::CreateJobsUnlockPopoutAlert(const std::string& title, const std::string& message, int sortingoder,
                                  bool dismissAfterTapButton, AlertType type, Action action,
                                  const std::string& style) {
    return alert(style, title, message, sortingoder, dismissAfterTapButton, type, std::move(action));
}

P* P::CreateKeysUnlockPopoutAlert(const std::string& title, const std::string& message, int sortingoder,
                                  bool dismissAfterTapButton, AlertType type, Action action,
                                  const std::string& style) {
    return alert(style, title, message, sortingoder, dismissAfterTapButton, type, std::move(action));
}

P* P::CreateVipPurchasePopoutAlert(const std::string& title, const std::string& message, int sortingoder,
                                   bool dismissAfterTapButton, AlertType type, Action action,
                                   const std::string& style) {
    return alert(style, title, message, sortingoder, dismissAfterTapButton, type, std::move(action));
}

P* P::CreateDailyNoviceGiftPurchasePopoutAlert(const std::string& title, const std::string& message,
                                               int sortingoder, bool dismissAfterTapButton, AlertType type,
                                               Action action, const std::string& style) {
    return alert(style, title, message, sortingoder, dismissAfterTapButton, type, std::move(action));
}

P* P::CreateFreeCoinPopoutAlert(const std::string& title, const std::string& message, int sortingoder,
                                bool dismissAfterTapButton, AlertType type, Action action,
                                const std::string& style) {
    return alert(style, title, message, sortingoder, dismissAfterTapButton, type, std::move(action));
}

// The last parameter has no name because the template is fixed; callers can still use the same
// argument list as for the other factories.
P* P::CreateVipStorePurchasePopoutAlert(const std::string& title, const std::string& message, int sortingoder,
                                        bool dismissAfterTapButton, AlertType type, Action action,
                                        const std::string&) {
    return alert(windows("PopoutAndroidVipStorePurchaseConfirmCon"), title, message, sortingoder,
                 dismissAfterTapButton, type, std::move(action));
}

P* P::RatePopout(const std::string& title, const std::string& message, int sortingoder,
                 bool dismissAfterTapButton, AlertType type, Action action, const std::string&) {
    return alert(windows("RatePopout"), title, message, sortingoder, dismissAfterTapButton, type,
                 std::move(action));
}

P* P::FeedbackPopout(const std::string& title, const std::string& message, int sortingoder,
                     bool dismissAfterTapButton, AlertType type, Action action, const std::string&) {
    return alert(windows("FeedbackPopout"), title, message, sortingoder, dismissAfterTapButton, type,
                 std::move(action));
}

P* P::CreateNoviceGiftPurchasePopoutAlert(const std::string& title, const std::string& message,
                                          int sortingoder, bool dismissAfterTapButton, AlertType type,
                                          Action action, const std::string& style) {
    // The flag is read on each call, so a change takes effect with the next pop-out. While it is
    // set, the caller's `style` is ignored.
    std::string path =
        ZNGameManager::Instance().DEBUG_HIDE_EQUIP ? windows("PopoutNoviceGiftPurchaseHideEquip") : style;
    return alert(path, title, message, sortingoder, dismissAfterTapButton, type, std::move(action));
}

P* P::CreateTVGif1PopoutAlert(const std::string& message, int sortingoder, bool dismissAfterTapButton,
                              AlertType type, Action action, const std::string&) {
    return alert(windows("PopoutTVGif1Popout"), "", message, sortingoder, dismissAfterTapButton, type,
                 std::move(action));
}

// The second parameter is unnamed because the caller's message is not used; the text is looked up
// below, by channel. The title is still the caller's.
P* P::PurchasePopoutAds1(const std::string& title, const std::string&, int sortingoder,
                         bool dismissAfterTapButton, AlertType type, Action action, const std::string&) {
    std::string message = ZNGameManager::T(torven() ? "UseTicket_2" : "UseTicket");
    return alert(windows("PopoutAds1"), title, message, sortingoder, dismissAfterTapButton, type,
                 std::move(action), ticketCount());
}

P* P::PurchasePopoutAds2(const std::string& title, const std::string&, int sortingoder,
                         bool dismissAfterTapButton, AlertType type, Action action, const std::string&) {
    // Asks a different question from PurchasePopoutAds1, with text keys of its own, but shows the
    // ticket count through the same fill.
    std::string message = ZNGameManager::T(torven() ? "UseTicketOrGem_2" : "UseTicketOrGem");
    return alert(windows("PopoutAds2"), title, message, sortingoder, dismissAfterTapButton, type,
                 std::move(action), ticketCount());
}

namespace {
// Used by both buy-success factories, so that they switch templates together. Their fills run on
// either template; parts that the equipment-free one lacks are skipped by setText and setPicture.
std::string buySuccessTemplate(const std::string& style) {
    return ZNGameManager::Instance().DEBUG_HIDE_EQUIP ? windows("PopoutNoviceGiftPurchaseSuccessHideEquip")
                                                      : style;
}
} // namespace

P* P::CreateNoviceGiftBuySuccessPopoutAlert(const std::string& fileName, const std::string& equipName,
                                            const std::string& title, const std::string& message,
                                            int sortingoder, bool dismissAfterTapButton, AlertType type,
                                            Action action, const std::string& style) {
    return alert(buySuccessTemplate(style), title, message, sortingoder, dismissAfterTapButton, type,
                 std::move(action), [&](P& p) {
                     // A fileName of "sword" gives "Sprites/EquipImage/sword". The daily gift uses
                     // the same picture slot with another folder, so the two factories' file names
                     // are not interchangeable.
                     setPicture(p.star5EquipImage, "Sprites/EquipImage/" + fileName);
                     setText(p.star5EquipName, equipName);
                 });
}

P* P::CreateDailyNoviceGiftBuySuccessPopoutAlert(int equipNum, int gemNum, const std::string& fileName,
                                                 const std::string& equipName, const std::string& title,
                                                 const std::string& message, int sortingoder,
                                                 bool dismissAfterTapButton, AlertType type, Action action,
                                                 const std::string& style) {
    return alert(buySuccessTemplate(style), title, message, sortingoder, dismissAfterTapButton, type,
                 std::move(action), [&](P& p) {
                     setPicture(p.star5EquipImage, "Sprites/PotionImage/" + fileName);
                     setText(p.star5EquipName, equipName);
                     // The slots do not follow the parameter order: gems go to the second slot and
                     // the equipment count to the third. With equipNum 3 and gemNum 50,
                     // stoneNumText shows "X50" and copperNumText "X3".
                     setText(p.stoneNumText, "X" + std::to_string(gemNum));
                     setText(p.copperNumText, "X" + std::to_string(equipNum));
                 });
}

P* P::CreateDailySubRewardPopoutAlert(const std::string& fileName, const std::string& equipName,
                                      const std::string& fileName2, const std::string& equipName2,
                                      const std::string& num1, const std::string& num2,
                                      const std::string& num3, const std::string& title,
                                      const std::string& message, int sortingoder, bool dismissAfterTapButton,
                                      AlertType type, Action action, const std::string& style) {
    return alert(style, title, message, sortingoder, dismissAfterTapButton, type, std::move(action),
                 [&](P& p) {
                     // Both rewards take their pictures from the material folder, although the
                     // first one uses the star5Equip slot.
                     setPicture(p.star5EquipImage, "Sprites/Material_assets/" + fileName);
                     setText(p.star5EquipName, equipName);
                     setPicture(p.rewardMaterialImage, "Sprites/Material_assets/" + fileName2);
                     setText(p.rewardMaterialName, equipName2);
                     // The three numbers go to the wood, stone and copper slots in the order
                     // given, with no prefix added.
                     setText(p.woodNumText, num1);
                     setText(p.stoneNumText, num2);
                     setText(p.copperNumText, num3);
                 });
}

P* P::CreateMaterialRewardsPopoutAlert(const std::string& title, const std::string& message,
                                       const std::string& woodNum, const std::string& stoneNum,
                                       const std::string& coppedNum, int sortingoder,
                                       bool dismissAfterTapButton, AlertType type, Action action,
                                       const std::string& style) {
    // The sound is the last parameter of alert(), after the fill, so kNoSound can only be given
    // together with a fill. Leaving it out would bring back the default alert sound.
    return alert(
        style, title, message, sortingoder, dismissAfterTapButton, type, std::move(action),
        [&](P& p) {
            setText(p.woodNumText, woodNum);
            setText(p.stoneNumText, stoneNum);
            setText(p.copperNumText, coppedNum);
        },
        kNoSound);
}

P* P::CreateDamagePopoutMessage(const std::string& fontname, platform::Vec2 pos, const std::string& message,
                                int sortingoder, Action action) {
    std::string path = windows("PopoutDamageMessage");
    // "font2" gives "Windows/PopoutDamageMessage2", since substr(4) drops the four letters of
    // "font". Any other name keeps the plain template. The comparison also protects the call:
    // substr(4) throws std::out_of_range on a name shorter than four characters.
    if (fontname == "font1" || fontname == "font2" || fontname == "font3") path += fontname.substr(4);
    P* p = make(path);
    if (!p) return nullptr;
    // Setup and not SetupMsgFlow, because the figure belongs over its target and not in the
    // message rows. The minus sign is added here, so "25" is shown as "-25" and a caller must pass
    // the number without a sign.
    p->Setup("", "-" + message, sortingoder, true, AlertType::MessageDismissWithDelay, std::move(action));
    if (auto* window = p->alertWindow.get()) {
        platform::Engine& e = platform::Engine::current();
        auto& ui = platform::UiSystem::of(e);
        // The canvas has only just been made. Laying it out first gives it its size and place
        // before a screen point is converted into its space.
        ui.layout();
        // World point to screen, then screen to the space of the pop-out's own root object. This
        // is done once, so the figure does not follow a target that moves on.
        platform::Vec2 local = ui.screenToLocal(p->gameObject(), platform::worldToScreen(e, pos));
        platform::setLocalPosition(*window, local);
    }
    // As for the other message, false is left behind after the setup. No sound is played for
    // damage.
    isShowingPopout() = false;
    return p;
}
