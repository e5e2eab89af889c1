/*
 * Ties skill keys to their numbers, their rows in the template table and the objects built from
 * them. A registered template makes a button, adds the skill component and then copies the key's
 * row into it. The table is loaded on demand and shared by the row and icon lookups.
 */
#include "battle/turns/ZNSkillRegistry.h"

#include "battle/turns/ZNAttack.h"
#include "battle/turns/ZNSkillDetailController.h"
#include "foundations/ZNConstants.h"
#include "platform/anim/sprite_renderer.h"
#include "platform/engine/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

#include <algorithm>

// The order is a contract: the position is the skill number, which also indexes the base and step
// tables of the detail panel, and each run of three is a career. Moving a key changes both.
const std::array<std::string_view, ZNSkillRegistry::kSkillCount>& ZNSkillRegistry::keys() {
    static constexpr std::array<std::string_view, kSkillCount> kKeys{
        "Taunt",       "Block",       "Slash",         "Fireball", "Storm",         "EnergyBlast",
        "Heal",        "Purify",      "GroupHeal",     "AOEArrow", "Shoot",         "FireArrow",
        "Bless",       "Shield",      "Punish",        "Sneak",    "Hide",          "Poison",
        "Drunk",       "Duel",        "Bullshit",      "Protect",  "Cure",          "Sleep",
        "HeavenSword", "Immortality", "Revive",        "Weakness", "BackWay",       "DarkMonster",
        "Focus",       "FistOfAnger", "FistOfJustice", "Encore",   "EsotericDance", "BadgerGame",
        "Guardian",    "GoBallistic", "Therapeutic"};
    return kKeys;
}

int ZNSkillRegistry::indexOf(std::string_view key) {
    const auto& k = keys();
    const auto it = std::find(k.begin(), k.end(), key);
    return it == k.end() ? -1 : int(it - k.begin());
}

// Career 2 starts at index 6 and yields Heal, then Purify and GroupHeal as the stars allow. With
// 39 keys the valid careers are 0 to 12.
std::vector<std::string> ZNSkillRegistry::careerSkills(int career, int starNum) {
    constexpr int kPerCareer = 3;
    // A key count that is not a multiple of three would leave a last career incomplete.
    static_assert(kSkillCount % kPerCareer == 0);
    std::vector<std::string> out;
    if (career < 0 || career >= kSkillCount / kPerCareer) return out;
    const auto first = keys().begin() + career * kPerCareer;
    out.emplace_back(first[0]);
    if (starNum >= ZNConstants::SKILL2_UNLOCK_REQ_STARNUM) out.emplace_back(first[1]);
    if (starNum >= ZNConstants::SKILL3_UNLOCK_REQ_STARNUM) out.emplace_back(first[2]);
    return out;
}

bool ZNSkillRegistry::isBossKey(std::string_view key) {
    return std::find(kBossKeys.begin(), kBossKeys.end(), key) != kBossKeys.end();
}

const ResourceTable& ZNSkillRegistry::templates() {
    // As long as the table does not report itself as read, the next call tries to load it again.
    if (!table_.read()) table_ = ResourceTable::load("Data/skillTemplates");
    return table_;
}

// The result points into table_, so it must not be kept across a reload. The first matching row
// wins.
const TableRow* ZNSkillRegistry::row(std::string_view key) {
    for (const TableRow& r : templates())
        if (r["key"] == key) return &r;
    return nullptr;
}

// Rows with the right number but no icon are passed over, so a later row of the same number can
// still supply one.
std::string ZNSkillRegistry::iconOf(int skillIndex) {
    for (const TableRow& r : templates())
        if (r.getInteger("skillIndex") == skillIndex && !r.getString("icon").empty())
            return ZNSkillDetailController::kIconFolder + r.getString("icon");
    return ZNSkillDetailController::kEmptyIcon;
}

std::vector<std::string> ZNSkillRegistry::iconsByNumber() {
    // Numbers 0 to 49 match the limit the detail panel tests before it takes an icon; the basic
    // attack's 99 falls outside and is served by iconOf.
    constexpr int kNumbers = 50;
    std::vector<std::string> icons(kNumbers, ZNSkillDetailController::kEmptyIcon);
    std::vector<bool> found(kNumbers, false);  // the first row of a number names its icon
    for (const TableRow& r : templates()) {
        const int n = r.getInteger("skillIndex");
        if (n < 0 || n >= kNumbers || found[size_t(n)] || r.getString("icon").empty()) continue;
        icons[size_t(n)] = ZNSkillDetailController::kIconFolder + r.getString("icon");
        found[size_t(n)] = true;
    }
    return icons;
}

void ZNSkillRegistry::applyTemplate(ZNBasicSkillController& skill, std::string_view key) {
    const TableRow* r = row(key);
    // Without a row the skill keeps the field values it was built with, and no bullet is made.
    if (!r) {
        platform::logWarning("skill templates: no row for \"", key, "\"");
        return;
    }
    skill.skillIndex = r->getInteger("skillIndex");
    skill.ConsumeMpPerLevel = r->getInteger("ConsumeMpPerLevel");
    skill.ConsumeMpPerTime = r->getInteger("ConsumeMpPerTime");
    skill.TargetTag = r->getString("TargetTag");
    skill.isSkillOnlyUseForSelf = r->getInteger("isSkillOnlyUseForSelf") != 0;
    skill.isPassive = r->getInteger("isPassive") != 0;
    skill.useOnceTimePerFight = r->getInteger("useOnceTimePerFight") != 0;
    skill.effectLastTime = r->getFloat("effectLastTime");
    // The image has to be on the object already, which is why makeButton adds it before
    // registerSkill adds the skill.
    if (auto* img = skill.gameObject().getComponent<platform::Image>())
        img->sprite = "Sprites/KVSkillIcon_assets/" + r->getString("icon");
    const std::string bulletName = r->getString("bullet");
    if (!bulletName.empty()) {
        // The bullet is a child of the skill's object and starts at alpha 0. A row with an empty
        // bullet name leaves skill.bullet untouched.
        platform::Object& b = skill.engine().createObject("bullet", &skill.gameObject());
        b.addComponent<platform::CanvasGroup>().alpha = 0;
        b.addComponent<platform::SpriteRenderer>().sprite = "Sprites/KVBullet_assets/" + bulletName;
        skill.bullet = &b;
    }
}

// Asking also records the key, so a second call with the same key gives false.
bool ZNSkillRegistry::firstReport(std::string_view key) {
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return false;
    reported_.emplace_back(key);
    return true;
}

platform::Object& ZNSkillRegistry::makeButton(platform::Engine& engine, platform::Object* parent,
                                              const std::string& key) {
    platform::Engine::BuildScope scope(engine);
    platform::Object& o = engine.createObject(key, parent);
    o.transform.isRect = true;
    o.addComponent<platform::Image>();
    o.addComponent<platform::Button>();
    return o;
}

// Both keys share one class; what sets the two attacks apart here is the key, and with it the
// table row applied when a button is made.
void registerBasicAttacks(platform::Engine& engine) {
    ZNSkillRegistry::registerSkill<ZNAttack>(engine, std::string(ZNSkillRegistry::kKnightAttackKey));
    ZNSkillRegistry::registerSkill<ZNAttack>(engine, std::string(ZNSkillRegistry::kEnemyAttackKey));
}
