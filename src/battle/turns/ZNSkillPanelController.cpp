/*
 * Turns a knight's skill names into numbers and icons, and remembers them with the hero and its
 * id. Opening the detail later hands over that remembered state, so the row must be initialised
 * first.
 */
#include "battle/turns/ZNSkillPanelController.h"

#include "battle/turns/ZNSkillDetailController.h"
#include "battle/turns/ZNSkillRegistry.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"

#include <algorithm>
#include <array>

// An unknown name reads as the first skill, as the row's pictures expect.
int ZNSkillPanelController::skillNumber(std::string_view name) {
    const int index = ZNSkillRegistry::indexOf(name);
    return index < 0 ? 0 : index;
}

// Wider than the range the detail panel uses for its "_2" titles: 10000008 and 10000009 are added
// here.
bool ZNSkillPanelController::showsRareIcons(int heroId) {
    return (heroId >= 10000001 && heroId <= 10000005) || heroId == 10000008 || heroId == 10000009;
}

void ZNSkillPanelController::initSkillPanel(const std::vector<std::string>& skills, const ZNBasicProperty* hero,
                                            int heroId) {
    // The pointer is kept, not a copy, so the stat block must outlive later openings of the
    // detail.
    _hero = hero;
    for (auto& img : skillImgs)
        if (img) {
            img->sprite = ZNSkillDetailController::kEmptyIcon;
            img->gameObject().setActive(false);
        }
    // The id list may stay longer than the new row; -1 makes the detail panel skip the spare
    // entries.
    std::fill(skillIds.begin(), skillIds.end(), -1);
    std::fill(skillNames.begin(), skillNames.end(), std::string());
    const size_t n = std::min(skills.size(), skillImgs.size());
    if (skillIds.size() < n) skillIds.resize(n, -1);
    if (skillNames.size() < n) skillNames.resize(n);
    for (size_t k = 0; k < n; ++k) {
        const int number = skillNumber(skills[k]);
        skillIds[k] = number;
        skillNames[k] = skills[k];
        platform::Image* icon = skillImgs[k].get();
        // The number and name are already stored, so a skill without an image still appears in the
        // detail.
        if (!icon) continue;
        if (size_t(number) < allSkillsSprites.size()) icon->sprite = allSkillsSprites[size_t(number)];
        icon->gameObject().setActive(true);
        // Builds on the sprite set just above, and uses its whole file name rather than a
        // ten-character prefix.
        if (showsRareIcons(heroId))
            icon->sprite = std::string(ZNSkillDetailController::kIconFolder) +
                           icon->sprite.substr(icon->sprite.rfind('/') + 1) + "_2";
    }
    currheroId = heroId;
}

void ZNSkillPanelController::showSkillsDetailPanel() { showSkillsDetail(skillIds, skillNames, _hero, currheroId); }

void ZNSkillPanelController::showSkillsDetail(const std::vector<int>& ids, const std::vector<std::string>& names,
                                              const ZNBasicProperty* hero, int heroId) {
    ZNSkillDetailController* detail = skillDetailController.get();
    if (!detail) return;
    detail->initSkillDetailPanel(ids, names, hero, heroId);
    detail->showSkillDetailPanel();
}
