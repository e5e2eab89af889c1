/*
 * Classifies the screen by its width to height ratio and fits masks, scale, offset and canvas
 * matching to the result; the other components set labels or hide objects by edition flags. The
 * shape components ask KVScreenShape, whose checks without arguments read the device size and hand
 * it to the checks that take numbers. Layout changes are made in Awake, straight on the object's
 * transform, so a later change of screen size is not followed.
 */
#include "shell/controls/KVScreenHelpers.h"

#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
double ratio(int width, int height) { return double(float(width) / float(height)); }

// Without a device service the size is 1242 by 2280, a ratio of about 0.545, so the screen counts
// as tall.
platform::ScreenSize deviceScreen() {
    auto& services = platform::Engine::current().services();
    return services.device ? services.device->screen() : platform::ScreenSize{1242, 2280};
}
}  // namespace

bool KVScreenShape::checkIfIPhoneX(int width, int height) {
    // A height of zero or less has no ratio and counts as not tall.
    if (height <= 0) return false;
    double r = ratio(width, height);
    // 1080 by 2400 gives 0.45 and is tall; 1080 by 1920 gives 0.5625 and is not.
    return r >= 1.8 || r <= 0.55;
}

bool KVScreenShape::checkIfIPad(int width, int height) {
    if (height <= 0) return false;
    double r = ratio(width, height);
    // 2048 by 1536 gives about 1.33 and 1536 by 2048 gives 0.75, so both orientations pass.
    return (r >= 1.2 && r <= 1.4) || (r >= 0.65 && r <= 0.85);
}

bool KVScreenShape::checkIfIPhoneX() {
    auto s = deviceScreen();
    return checkIfIPhoneX(s.width, s.height);
}

bool KVScreenShape::checkIfIPad() {
    auto s = deviceScreen();
    return checkIfIPad(s.width, s.height);
}

void IPhoneXHelper::Awake() {
    bool tall = KVScreenShape::checkIfIPhoneX();
    // Masks are switched both ways, and before the early return, so a screen that is not tall has
    // them turned off.
    for (auto* mask : {TopMask.get(), BottomMask.get()})
        if (mask) mask->setActive(tall);
    if (!tall) return;
    auto& t = gameObject().transform;
    // Multiplies the scale the layout already has, so running this twice would enlarge and shift
    // the object twice.
    t.localScale = t.localScale * Scale;
    // A flat scene has no depth to move in, so OffsetZ stays unused.
    (t.isRect ? t.anchoredPosition : t.localPosition) = (t.isRect ? t.anchoredPosition : t.localPosition) + platform::Vec2{OffsetX, OffsetY};
}

void IPhoneXCanvasHelper::Awake() {
    if (auto* canvas = gameObject().getComponent<platform::Canvas>())
        canvas->matchWidthOrHeight = KVScreenShape::checkIfIPhoneX() ? 0.0f : 1.0f;
}

void iPadHelper::Awake() {
    if (!KVScreenShape::checkIfIPad()) return;
    auto& t = gameObject().transform;
    t.localScale = {Scale, Scale};
    // A flat scene has no depth to move in, so OffsetZ stays unused.
    (t.isRect ? t.anchoredPosition : t.localPosition) = (t.isRect ? t.anchoredPosition : t.localPosition) + platform::Vec2{OffsetX, OffsetY};
}

void KVVersion::Start() {
    auto* text = gameObject().getComponent<platform::Text>();
    if (!text) return;
    auto& services = engine().services();
    // With no device service the line is only the suffix, its leading space included.
    text->text = (services.device ? services.device->appVersion() : std::string()) + " GooglePlay";
}

void KVVersionHelper::OnEnable() {
    if (isCheck) return;
    const auto& settings = ZNDataManager::Instance().settingData;
    // Missing settings count as neither edition reached, which hides the object.
    const bool dancer = settings && settings->DancerVersion(), tamer = settings && settings->TamerVersion();
    if (dancer && !tamer)
        show(dancer_Active, dancerText, dancerSp);
    else if (tamer)
        show(Tamer_Active, tamerText, tamerSp);
    else
        gameObject().setActive(false);
    // Set whichever way the choice went, so a later enable leaves the object as it is.
    isCheck = true;
}

void KVVersionHelper::show(bool active, const std::string& term, const std::string& picture) {
    if (!active) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    if (auto* text = gameObject().getComponent<platform::Text>()) text->text = ZNGameManager::T(term);
    if (auto* image = gameObject().getComponent<platform::Image>(); image && !picture.empty()) image->sprite = picture;
}

void KVHideToApple::hideAll() {
    for (auto& o : transforms)
        if (o) o->setActive(false);
}

void KVHideToApple::Start() {
    if (!ZNGameManager::Instance().isHideToApple) return;
    hideAll();
    // Other scripts may show some of them during the first second.
    invoke([this] { hideAll(); }, 1.0f);
}

void KVGPHelper::Start() {
    if (isHideObj) gameObject().setActive(false);
    // Shown whether or not this object was just hidden.
    if (objGPShow) objGPShow->setActive(true);
}
