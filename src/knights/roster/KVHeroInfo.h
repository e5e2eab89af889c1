#pragma once
// The knight card: shows a knight kind the player does not own yet and turns it into an
// owned knight. The caller picks id, star and experience, fills the card, shows it and
// calls one grant. Only the paid hire checks money and room; every other grant trusts
// its caller's checks.
#include "foundations/Number.h"
#include "rules/ZNBasicProperty.h"
#include "shell/game/HXHook.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class Object;
class Text;
}  // namespace platform
class CharacterModelController;
class KVHirePanel;
class KVKnightGemController;
class KVKnightStar;
class YWPlayerInfoController;
class ZNHero;

class KVHeroInfo : public ZNBasicProperty {
public:
    struct Hooks {
        // The skill row under the card: skill names, the stat block, the id.
        HXHook<const std::vector<std::string>&, ZNBasicProperty&, int> initSkillPanel{"knight card skill row"};
    };
    static Hooks& hooks(platform::Engine& engine);

    // ---- set by the caller before a fill ----
    int currentSelectHeroId = 0;
    int currentSelectHeroLv = 1;  // the star shown and given
    Number currentSelectHeroExp;
    int currentSelectHeroStarUpNum = 0;  // kept until a caller resets it

    // ---- filled by the card ----
    std::vector<std::string> skills;
    Number fightForceVal;
    Number buyprice_gold;
    int buyprice_gem = 0;
    platform::Ref<KVHirePanel> rtHirePanel;
    platform::Ref<YWPlayerInfoController> playerInfoController;

    // ---- display parts, all optional ----
    platform::Ref<CharacterModelController> heroHeadImage;
    platform::Ref<platform::Text> heroName, heroLevel, heroCareerText, heroHp, heroAtk, heroMp, heroMgDamage,
        heroStatus, fightForce, goldText, gemText;
    platform::Ref<platform::Object> mgDamageTrans;
    platform::Ref<platform::Image> frameImg, heroCareerIconImg;
    platform::Ref<KVKnightStar> knightStars;
    platform::Ref<KVKnightGemController> knightPromoteNum;

    void Awake() override;

    void initHeroInfoPanel(int wakeNum, const std::string& n_hpPotionAdd, const std::string& n_mpPotionAdd,
                           const std::string& n_strPotionAdd, const std::string& n_mgDamagePotionAdd);
    // The card's hire button: charges the price and takes the tapped seat.
    void hireBtnTapped();
    void getRareKnigts();
    void getDiaKnigts(int upStarNum);
    void getRareReplaceKnigts(int wakeNum, const std::string& n_hpPotionAdd, const std::string& n_mpPotionAdd,
                              const std::string& n_strPotionAdd, const std::string& n_mgDamagePotionAdd);
    void closeBtnTapped();

    // ---- the rules of the card ----
    // The career 0..12 of a knight id: the later careers' ids carry an offset.
    static int careerIndexOf(int heroId);
    // The coin price from the stats before the relic effect; `level` from the experience.
    static Number getBuyPriceGold(const Number& hp, const Number& mp, const Number& str, const Number& mgDamage,
                                  int goldRate, int level, int starNum);
    // The career's skill names that the base star unlocks; none for a career off the table.
    static std::vector<std::string> skillsOf(int career, int starNum);
    // Element of the big rarity frames for a shown star and star-ups.
    static int frameIndex(int star, int starUps);

    ZNHero* hero() const;

private:
    void setHero(int career, int wakeNum, const std::string& hpAdd, const std::string& mpAdd,
                 const std::string& strAdd, const std::string& mgAdd);
    void showTexts(int level);
    int levelFromExp() const;
    // Common grant steps: hash code, record, counters. Returns the new hash code.
    int grant(const Number& force, int starUps, bool count);
    void countHire();
    Number powerOfCopy() const;

    platform::Ref<ZNHero> hero_;
};
