#pragma once
// The process-wide holder of the battle effect templates, with one play operation per
// effect (its sound, then an instance from the scene's pool), and of the sprite tables
// the interface uses for frames and icons by rarity, career and state.
#include "platform/engine/singleton.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
class Object;
}  // namespace platform

class YWEffectManager : public platform::Singleton<YWEffectManager> {
public:
    struct EffectInfo {
        std::string_view name;  // the template is "commonEffect" + name
        int poolSize;           // as the battle scene registers it
        int sound;              // button-sound index; -1: none
    };
    static constexpr int kEffectCount = 37;
    // The assassin's strike keeps its template's slant wherever it plays.
    static constexpr float kAssassinRotation = 35;
    static const std::array<EffectInfo, kEffectCount>& effects();
    // "Effects/commonEffect" + name: the interface template of an effect.
    static std::string templateOf(std::string_view effectName);

    // The battle scene's pools: every effect with its size.
    static void registerBattlePools(class YWObjectPool& pool);
    // Registers the 37 effect templates under "Effects/".
    static void registerEffectTemplates(platform::Engine& engine);

    std::vector<std::string> rarityFrameSps, rarityBigFrameSps, rarityBattleFrameSps;
    std::vector<std::string> knightManageFrameSps, heroDetailFrameSps, equipFrameSps;
    std::vector<std::string> bagItemBgSps, storeItemBgSps, typeBtnBgSps, forgeTypeBtnBgSps;
    std::vector<std::string> careerIconSps, careerRareTagSps, heroStatusSps;

    YWEffectManager();

    // Plays an effect by name at a position: its sound, then a pooled instance. Returns
    // the instance or none (unknown name, no pool, first request of a template).
    platform::Object* playCommonEffect(std::string_view effectName, float x, float y, float z);

    platform::Object* playCommonEffectNormalAttack(float x, float y, float z);
    platform::Object* playCommonEffectLightning(float x, float y, float z);
    platform::Object* playCommonEffectLocalLightning(float x, float y, float z);
    platform::Object* playCommonEffectCriticalAttack(float x, float y, float z);
    platform::Object* playCommonEffectHeal(float x, float y, float z);
    platform::Object* playCommonEffectLocalHeal(float x, float y, float z);
    platform::Object* playCommonEffectLocalAddMp(float x, float y, float z);
    platform::Object* playCommonEffectSleep(float x, float y, float z);
    platform::Object* playCommonEffectBlind(float x, float y, float z);
    platform::Object* playCommonEffectPoison(float x, float y, float z);
    platform::Object* playCommonEffectBurn(float x, float y, float z);
    platform::Object* playCommonEffectHurt(float x, float y, float z);
    platform::Object* playCommonEffectStorm(float x, float y, float z);
    platform::Object* playCommonEffectBless(float x, float y, float z);
    platform::Object* playCommonEffectLocalBless(float x, float y, float z);
    platform::Object* playCommonEffectPurify(float x, float y, float z);
    platform::Object* playCommonEffectAOEArrow(float x, float y, float z);
    platform::Object* playCommonEffectFireArrow(float x, float y, float z);
    platform::Object* playCommonEffectBlock(float x, float y, float z);
    platform::Object* playCommonEffectLocalBlock(float x, float y, float z);
    platform::Object* playCommonEffectLocalTaunt(float x, float y, float z);
    platform::Object* playCommonEffectShield(float x, float y, float z);
    platform::Object* playCommonEffectLocalShield(float x, float y, float z);
    platform::Object* playCommonEffectHide(float x, float y, float z);
    platform::Object* playCommonEffectLocalHide(float x, float y, float z);
    platform::Object* playCommonEffectRevive(float x, float y, float z);
    platform::Object* playCommonEffectProtect(float x, float y, float z);
    platform::Object* playCommonEffectBossLightning(float x, float y, float z);
    platform::Object* playCommonEffectCast(float x, float y, float z);
    platform::Object* playCommonEffectSneak(float x, float y, float z);
    platform::Object* playCommonEffectSlash(float x, float y, float z);
    // Ignores the position: (0, 0, 1) with the template's own rotation.
    platform::Object* playCommonEffectAssassin(float x, float y, float z);
    platform::Object* playCommonEffectGoBallistic(float x, float y, float z);
    platform::Object* playCommonEffectEncore(float x, float y, float z);
    platform::Object* playCommonEffectBadgerGame(float x, float y, float z);
    platform::Object* playCommonEffectEsotericDance(float x, float y, float z);
    platform::Object* playCommonEffectGuardian(float x, float y, float z);

    // Binds the rare-knight tag pictures of the rules to careerRareTagSps.
    static void bindRareTagPictures(platform::Engine& engine);
};
