// The rare tag on knight icons: the special knights carry a tag written in the player's
// language, every other knight the ordinary one.
#include "rules/ZNDataManager.h"

#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"

namespace {

// Bound with each engine, so one engine's pictures (or a test's) never reach another.
struct RareTagPictures {
    ZNDataManager::RareTagPictureSource source;
    // Limits the warning to one per engine, however many icons are drawn before a source is bound.
    bool reported = false;
};

std::string careerRareTagSp(platform::Engine& engine, int entry) {
    auto& bound = engine.state<RareTagPictures>();
    if (bound.source) return bound.source(entry);
    if (!bound.reported) platform::logWarning("rare-knight tags: no picture table is bound yet");
    bound.reported = true;
    return {};
}

// Entries 1 to 3 are the special tags by language; 0 is the ordinary tag. For other languages -1
// tells addRareKnightTag to leave the picture as it is.
int specialTagEntry(const std::string& language) {
    if (language == "English") return 2;
    if (language == "Chinese (Simplified)") return 1;
    if (language == "Chinese (Traditional)") return 3;
    return -1;
}

}  // namespace

// Replaces any earlier source. Tags already drawn keep their picture until addRareKnightTag runs
// on them again.
void ZNDataManager::setRareTagPictureSource(platform::Engine& engine, RareTagPictureSource source) {
    engine.state<RareTagPictures>().source = std::move(source);
}

// Can be called repeatedly on one icon: the child named "RareTag" is found and reused, so an icon
// passed to another knight gets no second tag.
void ZNDataManager::addRareKnightTag(platform::Image& iconImg, int heroId, float scale) {
    platform::Object& icon = iconImg.gameObject();
    // Only the height follows scale: 1.2 gives 36 by 39.6.
    const platform::Vec2 size{36, 33 * scale};
    platform::Object* tag = icon.find("RareTag");
    if (!tag) {
        platform::ui::Node node = platform::ui::node(icon, "RareTag");
        platform::Image& image = node.image();
        image.preserveAspect = true;
        // Keeps the tag from catching touches meant for the icon beneath it.
        image.raycastTarget = false;
        node.size(size.x, size.y);
        platform::setLocalPosition(node, {0, 8.5f});
        node.transform().localScale = {1, 1};
        tag = &node.object();
    }
    platform::Image* image = tag->getComponent<platform::Image>();
    if (!image) return;
    if (isSpecialHeroId(heroId)) {
        // A reused tag may have been made with another scale.
        tag->transform.sizeDelta = size;
        const int entry = specialTagEntry(platform::currentLanguage());
        if (entry >= 0) image->sprite = careerRareTagSp(icon.engine(), entry);
    } else {
        image->sprite = careerRareTagSp(icon.engine(), 0);
    }
}
