/*
 * Writes skill icons, titles, mana costs and descriptions into parallel lists of widgets, where
 * one position stands for one skill. A full refill blanks the widgets and then adds the skills one
 * by one. Each add first writes the plain description with the temple's value, then appends a red
 * number worked out from the hero's stats. The two public ways of adding differ in where those
 * stats come from, a stat block or a battle unit, and meet again in one shared formula.
 */
#include "battle/turns/ZNSkillDetailController.h"

#include "battle/units/ZNBattleUnit.h"
#include "foundations/Utility.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNBasicProperty.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

// Base values and steps per temple level by skill number; 30 to 38 (pugilist, dancer,
// tamer) are ours, see docs/data.md.
const std::array<int, ZNSkillDetailController::kSkillNumbers>& ZNSkillDetailController::defaultOriginBuffs() {
    static constexpr std::array<int, kSkillNumbers> v{60,  30,  150, 100, 75,  250, 100, 80, 80,  50,
                                                      200, 100, 180, 30,  50,  150, 60,  100, 100, 300,
                                                      40,  40,  150, 60,  200, 50,  50,  200, 100, 200,
                                                      20,  150, 200, 30,  100, 50,  40,  180, 100};
    return v;
}

// A step may be negative: skill 0 starts at 60 and loses 5 per level, so level 2 shows 50 with
// (-10) behind it.
const std::array<int, ZNSkillDetailController::kSkillNumbers>& ZNSkillDetailController::defaultBuffs() {
    static constexpr std::array<int, kSkillNumbers> v{-5, 5,  20, 10, 10, 15, 10, 5,  10, 10, 20, 15, 10,
                                                      3,  5,  10, 3,  10, 10, 20, 5,  2,  10, 3,  20, 5,
                                                      5,  15, 20, 10, 2,  10, 15, 3,  10, 5,  4,  15, 10};
    return v;
}

// This list sets the word after the title and nothing else. Skills 21, 23 and 34 count as magic
// here, yet getExtraSkillDesVal gives them no extra value.
bool ZNSkillDetailController::isMagicSkill(int skill) {
    static constexpr int kMagic[] = {3, 4, 5, 6, 7, 8, 21, 22, 23, 34};
    return std::find(std::begin(kMagic), std::end(kMagic), skill) != std::end(kMagic);
}

// Gives null both for a position outside the list and for an empty reference, so callers need a
// single test and the widget lists may differ in length.
template <class T> T* ZNSkillDetailController::at(const std::vector<platform::Ref<T>>& list, int position) const {
    return position >= 0 && position < int(list.size()) ? list[size_t(position)].get() : nullptr;
}

void ZNSkillDetailController::initSkillDetailPanel(const std::vector<int>& skills,
                                                   const std::vector<std::string>& names, const ZNBasicProperty* hero,
                                                   int heroId) {
    // Blanking comes first because a shorter list than last time would otherwise leave old skills
    // in the last positions.
    for (auto& img : skillImgs)
        if (img) img->sprite = kEmptyIcon;
    for (auto* list : {&skillNameTexts, &skillMpConsumeTexts, &skillTexts})
        for (auto& t : *list)
            if (t) t->text.clear();
    // The mana cost passed here is 0, so the cost text ends in 0. A negative number in the list
    // leaves its position blank.
    for (size_t k = 0; k < skills.size(); ++k)
        addSkill(int(k), skills[k], k < names.size() ? names[k] : std::string(), 0, hero, heroId);
}

bool ZNSkillDetailController::_addSkill(int position, int skill, const std::string& /*name*/, int mpConsume,
                                        int heroId) {
    using GM = ZNGameManager;
    if (skill < 0) return false;
    platform::Image* icon = at(skillImgs, position);
    // The basic attack, 99, fails this test, as does a number beyond the sprite list; the icon
    // then keeps the sprite it had.
    if (icon && skill <= 49 && size_t(skill) < allSkillsSprites.size()) icon->sprite = allSkillsSprites[size_t(skill)];
    const std::string number = std::to_string(skill);
    std::string title = GM::T("Skill_Name_" + number) + GM::T(isMagicSkill(skill) ? "C7Knight31" : "C7Knight32");
    // Position 0 keeps the ordinary title and icon even for these heroes. Elsewhere the "_2" title
    // replaces the whole string, so the magic or physical ending is dropped.
    if (position != 0 && heroId >= 10000001 && heroId <= 10000005) {
        title = GM::T("Skill_Name_" + number + "_2");
        if (icon) {
            // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is
            // taken.
            std::string base = icon->sprite.substr(icon->sprite.rfind('/') + 1);
            // The length is tested because resize would pad a shorter name with null characters
            // and spoil the path.
            if (base.size() < size_t(kIconPrefix))
                platform::logInfo("skill detail: icon \"", base, "\" is shorter than ", kIconPrefix,
                                  " characters; used whole");
            else
                base.resize(size_t(kIconPrefix));
            icon->sprite = std::string(kIconFolder) + base + "_2";
        }
    }
    if (platform::Text* t = at(skillNameTexts, position)) t->text = title;
    if (platform::Text* t = at(skillMpConsumeTexts, position)) t->text = GM::T("MpConsumeText") + std::to_string(mpConsume);
    platform::Text* des = at(skillTexts, position);
    if (!des) return true;
    // The basic attack has to leave before the division below: 99 / 3 would ask for career 33, and
    // the base and step tables have no entry for it.
    if (skill == kBasicAttack) {
        des->text = GM::T("Skill_DES_" + number);
        return true;
    }
    // Three consecutive numbers make a career. Skill 14 gives career 4 and the node two after
    // Skill1; with base 50 and step 5, level 3 shows 65 followed by a green (15).
    const auto career = ZNConstants::CareerType(skill / 3);
    const auto node = ZNTempleType(int(ZNTempleType::Skill1) + skill % 3);
    const int level = ZNDataManager::Instance().getTempleLevelByType(career, node);
    // Both tables are public vectors that can be replaced by shorter ones, so a number past the
    // end counts as 0.
    const int base = size_t(skill) < skillOriginBuffs.size() ? skillOriginBuffs[size_t(skill)] : 0;
    const int step = size_t(skill) < skillBuffs.size() ? skillBuffs[size_t(skill)] : 0;
    const std::string value = level <= 0 ? std::to_string(base)
                                         : std::to_string(base + level * step) + "<color=#68C26CFF>(" +
                                               std::to_string(level * step) + ")</color>";
    des->text = Utility::ReplaceAll(GM::T("Skill_DES_" + number), "{0}", value);
    return true;
}

void ZNSkillDetailController::addSkill(int position, int skill, const std::string& name, int mpConsume,
                                       const ZNBasicProperty* hero, int heroId) {
    // The position is filled before hero is tested, so a null hero still gets the full
    // description, just without the red value.
    if (!_addSkill(position, skill, name, mpConsume, heroId) || !hero) return;
    if (platform::Text* des = at(skillTexts, position)) des->text += getExtraSkillDesVal(skill, *hero);
}

void ZNSkillDetailController::addSkill(int position, int skill, const std::string& name, int mpConsume,
                                       const ZNBattleUnit& hero, int heroId) {
    if (!_addSkill(position, skill, name, mpConsume, heroId)) return;
    // Appending relies on _addSkill having assigned the text just before; without that, repeated
    // calls would pile up values.
    if (platform::Text* des = at(skillTexts, position)) des->text += getExtraSkillDesVal(skill, hero);
}

std::string ZNSkillDetailController::getValDes(const Number& value) {
    return "(<color=#ff0000>" + value.ToString() + "</color>)";
}

std::string ZNSkillDetailController::getExtraSkillDesVal(int skill, const Number& str, const Number& mgDamage,
                                                         int mgRate) {
    static constexpr int kPhysical[] = {2, 9, 10, 11, 14, 15, 17, 19, 24};
    static constexpr int kMagical[] = {3, 4, 5, 6, 7, 8, 22};
    auto in = [skill](const auto& list) { return std::find(std::begin(list), std::end(list), skill) != std::end(list); };
    // The basic attack shows STR as it is, with no temple factor.
    if (skill == kBasicAttack) return getValDes(str);
    const bool physical = in(kPhysical);
    if (!physical && !in(kMagical)) return {};
    const float v = ZNDataManager::Instance().getSkillTempleValByType(skill);
    // Magic power: the damage raised by the magic rate, a percentage (two rounded steps).
    const Number power = physical ? str : mgDamage * float(mgRate + 100) / 100.0f;
    // With magic damage 200, a rate of 50 and a factor of 1.5, power is 200 * 150 / 100 = 300 and
    // the text shows 450. A physical skill with STR 200 ignores the rate and shows 300.
    return getValDes(power * v);
}

std::string ZNSkillDetailController::getExtraSkillDesVal(int skill, const ZNBasicProperty& hero) {
    return getExtraSkillDesVal(skill, hero.STR, hero.MGDamage, hero.MGRate);
}

std::string ZNSkillDetailController::getExtraSkillDesVal(int skill, const ZNBattleUnit& hero) {
    return getExtraSkillDesVal(skill, hero.getUnitSTR(), hero.getUnitMGDamage(), hero.getUnitMGRate());
}

// Fills nothing itself, so the content has to be set before this call.
void ZNSkillDetailController::showSkillDetailPanel() { UIEffectManager::Instance().showAnimFadeIn(gameObject()); }
void ZNSkillDetailController::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
