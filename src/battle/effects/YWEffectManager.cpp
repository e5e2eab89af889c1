/*
 * Plays battle effects by name and holds the picture paths for frames, buttons, icons and tags.
 * One fixed table gives each effect a pool size and a sound. registerBattlePools walks it to
 * register the templates with an object pool; playCommonEffect later finds the name in it, plays
 * the sound and takes an object from the current pool. Both build the path with templateOf, so the
 * registered and the requested names agree. The named methods pass their row's name to
 * playCommonEffect, except the Assassin one, which goes to the sound manager and the pool itself.
 */
#include "battle/effects/YWEffectManager.h"

#include "battle/effects/YWObjectPool.h"
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
// The number runs from `first` for `count` entries: ("Sprites/Frame/equipFrame", 1, 5) gives
// equipFrame1 to equipFrame5. A count of 0 gives an empty list.
std::vector<std::string> numbered(const std::string& root, int first, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(root + std::to_string(first + i));
    return out;
}

// Reads the list at the time of the call, so later changes to it are seen. With the constructor's
// four tags, entry 3 gives rareTag3, while -1 and 4 give an empty string.
std::string rareTagPicture(int entry) {
    const auto& tags = YWEffectManager::Instance().careerRareTagSps;
    return entry >= 0 && size_t(entry) < tags.size() ? tags[size_t(entry)] : std::string();
}
}  // namespace

// Each row is name, pool size, sound; a sound of -1 means silent, while 0 is a real sound. The
// table is built on the first call and shared afterwards. More rows than kEffectCount do not
// compile; fewer leave default entries at the end, which registerBattlePools would register as
// well.
const std::array<YWEffectManager::EffectInfo, YWEffectManager::kEffectCount>& YWEffectManager::effects() {
    static const std::array<EffectInfo, kEffectCount> table{{
        {"NormalAttack", 5, 18},
        {"Lightning", 5, 19},
        {"LocalLightning", 3, 19},
        {"CriticalAttack", 6, 18},
        {"Heal", 6, 16},
        {"LocalHeal", 6, 16},
        {"LocalAddMp", 6, 16},
        {"Sleep", 6, 0},
        {"Blind", 6, 0},
        {"Poison", 6, 20},
        {"Burn", 6, -1},
        {"Hurt", 6, -1},
        {"Storm", 3, 19},
        {"Bless", 6, 19},
        {"LocalBless", 6, 19},
        {"Purify", 6, 16},
        {"AOEArrow", 3, 19},
        {"FireArrow", 3, 19},
        {"Block", 6, 0},
        {"LocalBlock", 6, 0},
        {"LocalTaunt", 6, 0},
        {"Shield", 6, 0},
        {"LocalShield", 6, 0},
        {"Hide", 6, 0},
        {"LocalHide", 6, 0},
        {"Revive", 3, 17},
        {"Protect", 6, 19},
        {"BossLightning", 3, 19},
        {"Cast", 3, 19},
        {"Sneak", 6, 0},
        {"Slash", 3, 18},
        {"Assassin", 3, 0},
        {"GoBallistic", 3, -1},
        {"Encore", 6, -1},
        {"BadgerGame", 6, -1},
        {"EsotericDance", 6, -1},
        {"Guardian", 6, -1},
    }};
    return table;
}

// "Heal" becomes "Effects/commonEffectHeal". Changing the prefix changes registration and playing
// together, but the template files must carry the same name.
std::string YWEffectManager::templateOf(std::string_view effectName) {
    return "Effects/commonEffect" + std::string(effectName);
}

YWEffectManager::YWEffectManager() {
    // The frame lists count from 1, so index 0 holds rarityFrame1 and index 5 holds rarityFrame6.
    // Code that picks by a number starting at 1 has to subtract one.
    rarityFrameSps = numbered("Sprites/Frame/rarityFrame", 1, 6);
    rarityBigFrameSps = numbered("Sprites/Frame/rarityBigFrame", 1, 6);
    rarityBattleFrameSps = numbered("Sprites/Frame/rarityBattleFrame", 1, 6);
    knightManageFrameSps = numbered("Sprites/Frame/knightManageFrame", 1, 6);
    heroDetailFrameSps = numbered("Sprites/Frame/heroDetailFrame", 1, 6);
    equipFrameSps = numbered("Sprites/Frame/equipFrame", 1, 5);
    // In these pairs the position carries the meaning: filled then empty, rarity then plain,
    // normal then selected. Swapping two entries swaps the pictures without any error.
    bagItemBgSps = {"Sprites/Frame/bagItemBgFilled", "Sprites/Frame/bagItemBgEmpty"};
    storeItemBgSps = {"Sprites/Frame/storeItemBgRarity", "Sprites/Frame/storeItemBgPlain"};
    typeBtnBgSps = {"Sprites/Button/typeBtnBg", "Sprites/Button/typeBtnBgSelected"};
    forgeTypeBtnBgSps = {"Sprites/Button/forgeTypeBtnBg", "Sprites/Button/forgeTypeBtnBgSelected"};
    // Counted from 0, so index and file number agree here: career0 to career12.
    careerIconSps = numbered("Sprites/CareerIcon/career", 0, 13);
    // The ordinary tag, then the special tag in Chinese (Simplified), English, Chinese (Traditional).
    careerRareTagSps = numbered("Sprites/CareerRareTag/rareTag", 0, 4);
    // By knight state: idle, battle team, mine, mission, employed.
    heroStatusSps = {"Sprites/HeroStatus/idle", "Sprites/HeroStatus/battle", "Sprites/HeroStatus/dispatch",
                     "Sprites/HeroStatus/mission", "Sprites/HeroStatus/hiring"};
}

// Pool sizes come straight from the table, for instance 5 for NormalAttack and 3 for Storm.
void YWEffectManager::registerBattlePools(YWObjectPool& pool) {
    for (const EffectInfo& e : effects()) pool.RegisterPoolingObject(templateOf(e.name), e.poolSize);
}

// Hands over a plain function that holds no pointer to this object; it fetches the instance each
// time it is asked.
void YWEffectManager::bindRareTagPictures(platform::Engine& engine) {
    ZNDataManager::setRareTagPictureSource(engine, rareTagPicture);
}

// Returns null for an unknown name, before any sound, and also when there is no pool. In the
// second case the sound has already been played. The third coordinate is ignored and the rotation
// is 0.
platform::Object* YWEffectManager::playCommonEffect(std::string_view effectName, float x, float y, float) {
    const EffectInfo* info = nullptr;
    for (const EffectInfo& e : effects())
        if (e.name == effectName) info = &e;
    if (!info) return nullptr;
    // The test is >= 0, not > 0, so that effects with sound 0, such as Sleep and Block, are heard.
    // Without a sound manager the effect still appears.
    if (info->sound >= 0)
        if (YWSoundManager* sound = ZNGameManager::Instance().audioManager.get()) sound->PlayButtonSound(info->sound);
    YWObjectPool* pool = YWObjectPool::Instance();
    return pool ? pool->Instantiate(templateOf(effectName), {x, y}, 0) : nullptr;
}

// Ignores the position it is given: the object is placed at the origin with a fixed rotation,
// which playCommonEffect cannot pass on. Sound 0 is written here directly, so changing the
// Assassin row's sound does not affect this method.
platform::Object* YWEffectManager::playCommonEffectAssassin(float, float, float) {
    if (YWSoundManager* sound = ZNGameManager::Instance().audioManager.get()) sound->PlayButtonSound(0);
    YWObjectPool* pool = YWObjectPool::Instance();
    return pool ? pool->Instantiate(templateOf("Assassin"), {0, 0}, kAssassinRotation) : nullptr;
}

// This and the similar methods below must spell the name exactly as in the table. A mismatch still
// compiles, but plays nothing and returns null.
platform::Object* YWEffectManager::playCommonEffectNormalAttack(float x, float y, float z) {
    return playCommonEffect("NormalAttack", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectLightning(float x, float y, float z) {
    return playCommonEffect("Lightning", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectLocalLightning(float x, float y, float z) {
    return playCommonEffect("LocalLightning", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectCriticalAttack(float x, float y, float z) {
    return playCommonEffect("CriticalAttack", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectHeal(float x, float y, float z) {
    return playCommonEffect("Heal", x, y, z);
}

// The Local effects have rows and templates of their own: LocalHeal shares sound 16 with Heal but
// draws on a separate pool of 6.
platform::Object* YWEffectManager::playCommonEffectLocalHeal(float x, float y, float z) {
    return playCommonEffect("LocalHeal", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectLocalAddMp(float x, float y, float z) {
    return playCommonEffect("LocalAddMp", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectSleep(float x, float y, float z) {
    return playCommonEffect("Sleep", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectBlind(float x, float y, float z) {
    return playCommonEffect("Blind", x, y, z);
}

// The one row with sound 20.
platform::Object* YWEffectManager::playCommonEffectPoison(float x, float y, float z) {
    return playCommonEffect("Poison", x, y, z);
}

// Burn and Hurt have sound -1, so they show without one.
platform::Object* YWEffectManager::playCommonEffectBurn(float x, float y, float z) {
    return playCommonEffect("Burn", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectHurt(float x, float y, float z) {
    return playCommonEffect("Hurt", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectStorm(float x, float y, float z) {
    return playCommonEffect("Storm", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectBless(float x, float y, float z) {
    return playCommonEffect("Bless", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectLocalBless(float x, float y, float z) {
    return playCommonEffect("LocalBless", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectPurify(float x, float y, float z) {
    return playCommonEffect("Purify", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectAOEArrow(float x, float y, float z) {
    return playCommonEffect("AOEArrow", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectFireArrow(float x, float y, float z) {
    return playCommonEffect("FireArrow", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectBlock(float x, float y, float z) {
    return playCommonEffect("Block", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectLocalBlock(float x, float y, float z) {
    return playCommonEffect("LocalBlock", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectLocalTaunt(float x, float y, float z) {
    return playCommonEffect("LocalTaunt", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectShield(float x, float y, float z) {
    return playCommonEffect("Shield", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectLocalShield(float x, float y, float z) {
    return playCommonEffect("LocalShield", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectHide(float x, float y, float z) {
    return playCommonEffect("Hide", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectLocalHide(float x, float y, float z) {
    return playCommonEffect("LocalHide", x, y, z);
}

// The one row with sound 17, with a pool of 3.
platform::Object* YWEffectManager::playCommonEffectRevive(float x, float y, float z) {
    return playCommonEffect("Revive", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectProtect(float x, float y, float z) {
    return playCommonEffect("Protect", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectBossLightning(float x, float y, float z) {
    return playCommonEffect("BossLightning", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectCast(float x, float y, float z) {
    return playCommonEffect("Cast", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectSneak(float x, float y, float z) {
    return playCommonEffect("Sneak", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectSlash(float x, float y, float z) {
    return playCommonEffect("Slash", x, y, z);
}

// Silent like the four effects after it, but with a pool of 3 where those have 6.
platform::Object* YWEffectManager::playCommonEffectGoBallistic(float x, float y, float z) {
    return playCommonEffect("GoBallistic", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectEncore(float x, float y, float z) {
    return playCommonEffect("Encore", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectBadgerGame(float x, float y, float z) {
    return playCommonEffect("BadgerGame", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectEsotericDance(float x, float y, float z) {
    return playCommonEffect("EsotericDance", x, y, z);
}

platform::Object* YWEffectManager::playCommonEffectGuardian(float x, float y, float z) {
    return playCommonEffect("Guardian", x, y, z);
}
