/*
 * Binds each career skill's class to the string key it is looked up by, in one run over the given
 * engine. The class is fixed at compile time through the template argument, while the key is plain
 * text.
 */
#include "skills/SkillsRegistry.h"

#include "battle/ZNSkillRegistry.h"
#include "skills/KVAOEArrow.h"
#include "skills/KVBlock.h"
#include "skills/KVEnergyBlast.h"
#include "skills/KVFireArrow.h"
#include "skills/KVFireball.h"
#include "skills/KVGroupHeal.h"
#include "skills/KVHeal.h"
#include "skills/KVPurify.h"
#include "skills/KVShoot.h"
#include "skills/KVSlash.h"
#include "skills/KVStorm.h"
#include "skills/KVTaunt.h"

void registerSkills(platform::Engine& engine) {
    // The compiler can't check a key against the places that use it, so a changed spelling here
    // has to be matched wherever that skill is asked for by name.
    ZNSkillRegistry::registerSkill<KVTaunt>(engine, "Taunt");
    ZNSkillRegistry::registerSkill<KVBlock>(engine, "Block");
    ZNSkillRegistry::registerSkill<KVSlash>(engine, "Slash");
    ZNSkillRegistry::registerSkill<KVFireball>(engine, "Fireball");
    ZNSkillRegistry::registerSkill<KVStorm>(engine, "Storm");
    ZNSkillRegistry::registerSkill<KVEnergyBlast>(engine, "EnergyBlast");
    ZNSkillRegistry::registerSkill<KVHeal>(engine, "Heal");
    ZNSkillRegistry::registerSkill<KVPurify>(engine, "Purify");
    ZNSkillRegistry::registerSkill<KVGroupHeal>(engine, "GroupHeal");
    ZNSkillRegistry::registerSkill<KVAOEArrow>(engine, "AOEArrow");
    ZNSkillRegistry::registerSkill<KVShoot>(engine, "Shoot");
    ZNSkillRegistry::registerSkill<KVFireArrow>(engine, "FireArrow");
}
