/*
 * Works out what one temple node shows and whether it is open, from the career of its temple and
 * the saved levels of its prerequisites. initTemple must run again after a change of career or
 * level, because BtnTapped uses the stored enable flag.
 */
#include "skills/temple/KVSingleTemple.h"

#include "battle/turns/ZNSkillRegistry.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "skills/temple/KVSkillTemple.h"
#include "skills/temple/KVTempleDetail.h"

std::pair<ZNTempleType, ZNTempleType> KVSingleTemple::prerequisites(TempleType type) {
    using T = TempleType;
    switch (type) {
    case T::Hp: return {T::Dodge, T::CriDmg};
    case T::Str: return {T::CriDmg, T::Cri};
    case T::MgDmg: return {T::Cri, T::NONE};
    case T::Skill1: return {T::Hp, T::NONE};
    case T::Skill2: return {T::Str, T::NONE};
    case T::Skill3: return {T::MgDmg, T::NONE};
    default: return {T::NONE, T::NONE};
    }
}

void KVSingleTemple::drawArrow(platform::Image* arrow, bool present, int level) {
    if (!arrow) return;
    arrow->gameObject().setActive(present);
    arrow->color = platform::Color::white();
    // Level 4 draws the arrow faint and level 5 draws it in full.
    arrow->color.a = level < kOpenLevel ? kFaintAlpha : 1.0f;
}

void KVSingleTemple::initTemple() {
    if (skillTemple) careerType = skillTemple->careerType;
    const int t = int(templeType);
    if (t <= int(TempleType::MgDmg)) {
        if (iconImg && size_t(t) < skillSps.size()) iconImg->sprite = skillSps[size_t(t)];
    } else {
        // Each career owns three consecutive keys in the skill registry. Type value 7 with career
        // 3 gives 1 + 9 = 10; an index past the keys leaves the icon unchanged.
        skillIndex = t % 3 + int(careerType) * 3;
        const auto& keys = ZNSkillRegistry::keys();
        const TableRow* row = size_t(skillIndex) < keys.size() ? ZNSkillRegistry::Instance().row(keys[size_t(skillIndex)]) : nullptr;
        if (iconImg && row) iconImg->sprite = "Sprites/KVSkillIcon_assets/" + row->getString("icon");
    }
    ZNDataManager& dm = ZNDataManager::Instance();
    const auto [r1, r2] = prerequisites(templeType);
    reqType1 = r1;
    reqType2 = r2;
    reqLevel1 = r1 == TempleType::NONE ? 0 : dm.getTempleLevelByType(careerType, r1);
    reqLevel2 = r2 == TempleType::NONE ? 0 : dm.getTempleLevelByType(careerType, r2);
    drawArrow(arrow1.get(), r1 != TempleType::NONE, reqLevel1);
    drawArrow(arrow2.get(), r2 != TempleType::NONE, reqLevel2);
    // A missing prerequisite counts as met. Hp needs both Dodge and CriDmg, so levels 5 and 4 keep
    // it locked.
    enable = (r1 == TempleType::NONE || reqLevel1 >= kOpenLevel) && (r2 == TempleType::NONE || reqLevel2 >= kOpenLevel);
    if (lockImg) lockImg->setActive(!enable);
}

void KVSingleTemple::BtnTapped() {
    // A locked node shows the message and still opens its detail, with enable passed as false.
    if (!enable) YWPopoutController::CreatePopoutMessage(ZNGameManager::T("C7Knight33"), 901);
    if (auto* d = templeDetail.get()) {
        d->templeItem = this;
        d->showTempleDetail(enable);
    }
}
