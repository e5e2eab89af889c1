// An enemy's resistance displays: the shield marks by reduction band, the short text
// of what was resisted, and the message after repeated immune hits.
#include "battle/units/ZNBattleUnit.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <string>

namespace {
// The shield mark of a reduction band: 30 to 59, 60 to 84, above 84.
const ZNBattleUnit::ObjectRef* shieldFor(int reduce, const ZNBattleUnit::ObjectRef& s50,
                                         const ZNBattleUnit::ObjectRef& s80, const ZNBattleUnit::ObjectRef& s100) {
    // Tested from the top down, so the first match is the highest band: 85 gives the last mark, 84
    // the middle one, 29 none. The result is the address of an argument, so callers pass members
    // that outlive the call.
    if (reduce > 84) return &s100;
    if (reduce >= 60) return &s80;
    if (reduce >= 30) return &s50;
    return nullptr;
}
}  // namespace

// An active shield shows the full mark and its own text whatever physReduce is, and does not add
// to resistCount.
void ZNBattleUnit::showPhysReduceAnim(bool hasShield) {
    std::string text;
    if (hasShield) {
        setShown(physShiled100, true);
        text = ZNGameManager::T("C7Knight36");
    } else {
        // A unit without the first mark has no resistance display: no text is shown and nothing is
        // counted.
        if (!physShiled50) {
            showResistMsg();
            return;
        }
        if (const ObjectRef* s = shieldFor(physReduce, physShiled50, physShiled80, physShiled100)) setShown(*s, true);
        // Zero shows no text. From 1 to 29 the text still appears, though shieldFor gives no mark
        // for it.
        if (physReduce == 0) {
            showResistMsg();
            return;
        }
        // Only full immunity counts towards the repeated-hit message; a reduction of 45 just
        // prints its text with "45%" at the end.
        if (physReduce == 100) {
            ++resistCount;
            text = ZNGameManager::T("C7Knight34");
        } else {
            text = ZNGameManager::T("C7Knight35") + std::to_string(physReduce) + "%";
        }
    }
    startCoroutine(IEShowReduceTextAnimation(text, true));
    showResistMsg();
}

// The magic counterpart of showPhysReduceAnim, without a shield case. Every path ends in
// showResistMsg, which decides by itself whether a message is due.
void ZNBattleUnit::showMagicReduceAnim() {
    if (magicShiled50) {
        if (const ObjectRef* s = shieldFor(magicReduce, magicShiled50, magicShiled80, magicShiled100))
            setShown(*s, true);
        if (magicReduce != 0) {
            std::string text;
            if (magicReduce == 100) {
                // The same counter as for physical hits, so two immune physical hits and one
                // immune magic hit together bring up the message.
                ++resistCount;
                text = ZNGameManager::T("C7Knight37");
            } else {
                text = ZNGameManager::T("C7Knight38") + std::to_string(magicReduce) + "%";
            }
            startCoroutine(IEShowReduceTextAnimation(text, true));
        }
    }
    showResistMsg();
}

void ZNBattleUnit::showResistMsg() {
    // Counts of 1 and 2 pass silently; the third immune hit shows the message and starts again
    // from zero, so the next message needs three more.
    if (resistCount <= 2) return;
    resistCount = 0;
    YWPopoutController::CreatePopoutMessage(ZNGameManager::T(magicReduce == 100 ? "C7Knight40" : "C7Knight39"), 901);
}

// The text is taken by value because the sequence outlives the caller's local string.
platform::Sequence ZNBattleUnit::IEShowReduceTextAnimation(std::string textContent, bool isPhysReduce) {
    // The sequence keeps its own reference and tests it after the waits; the plain pointer beside
    // it is used again only once that test has passed.
    TextRef ref = ReduceText;
    platform::Text* t = ref.get();
    if (!t) co_return;
    const auto c = isPhysReduce ? ZNConstants::color_blue_light : ZNConstants::color_green;
    t->text = std::move(textContent);
    t->color = platform::Color::rgba8(c.r, c.g, c.b, c.a);
    t->gameObject().setActive(true);
    // Has to follow the colour, which brings its own alpha and would otherwise make the text
    // appear at once instead of fading in.
    t->setAlpha(0);
    platform::tween::alpha(*t, 1, 0.15f);
    co_await platform::waitSeconds(0.15f);
    // The text stays fully visible for the two waits of 0.2 seconds; with both fades of 0.15 the
    // display lasts 0.7 seconds.
    co_await platform::waitSeconds(0.2f);
    co_await platform::waitSeconds(0.2f);
    if (!ref) co_return;
    platform::tween::alpha(*t, 0, 0.15f);
    co_await platform::waitSeconds(0.15f);
    if (ref) t->gameObject().setActive(false);
}
