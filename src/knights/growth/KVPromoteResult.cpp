/*
 * Fills one result view from three kinds of tab. Each init method takes its tab from the matching
 * reference, has shownOf copy the tab's fields into a Shown, and passes that to fill, which writes
 * the widgets. Shown carries the star and wake count from before the change, and fill derives the
 * later figures by adding one. The tab's reference must therefore be set before its init method is
 * called.
 */
#include "knights/growth/KVPromoteResult.h"

#include "battle/figures/CharacterModelController.h"
#include "battle/effects/YWEffectManager.h"
#include "data/GDEHeroData.h"
#include "knights/growth/KVGrowthKnight.h"
#include "knights/growth/KVPromote.h"
#include "knights/growth/KVStarUpPanel.h"
#include "knights/growth/KVWakePanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/localization.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNBasicProperty.h"
#include "rules/ZNStatComponents.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
void set(platform::Ref<platform::Text>& t, const std::string& s) {
    if (auto* p = t.get()) p->text = s;
}
// The name is taken from the label on the tab, so the result shows the same text; a missing view
// or label gives an empty name.
std::string nameIn(const platform::Ref<KVGrowthKnightView>& view) {
    auto* v = view.get();
    auto* t = v ? v->nameText.get() : nullptr;
    return t ? t->text : std::string();
}
}  // namespace

// Works for any tab type with these field names. The two stat pointers are borrowed from the tab's
// own blocks, so a Shown is meant to be used at once and not stored.
template <class Tab> KVPromoteResult::Shown KVPromoteResult::shownOf(Tab& tab, int star, int wake) {
    Shown s;
    s.hashcode = tab.traiKnightHashcode;
    s.name = nameIn(tab.view);
    s.before = tab.originTrainHero.get();
    s.after = tab.afterTrainHero.get();
    s.power = tab.originPower;
    s.power2 = tab.afterTrainPower;
    s.star = star;
    s.wake = wake;
    return s;
}

void KVPromoteResult::refeshLogo() {
    auto* img = successImg.get();
    // With fewer than three sprites the image keeps the one it has, which also keeps the fixed
    // indices below in range.
    if (!img || successSps.size() < 3) return;
    const std::string& lang = engine().localization().currentLanguage();
    img->sprite = lang == "English" ? successSps[2] : lang == "Chinese (Traditional)" ? successSps[1] : successSps[0];
}

void KVPromoteResult::fill(const Shown& s) {
    auto& dm = ZNDataManager::Instance();
    auto hero = dm.GetHeroOwnedByHashcode(s.hashcode);
    // A knight that is no longer owned leaves the view with its previous contents.
    if (!hero) return;
    refeshLogo();
    const int career = ZNDataManager::getHeroCareerById(hero->id());
    if (auto* seat = heroHeadImage.get()) {
        // An existing model component is used again, so showing the result repeatedly does not
        // pile up models on the same seat.
        auto* model = seat->getComponent<CharacterModelController>();
        if (!model) model = &seat->addComponent<CharacterModelController>();
        model->initCharacterModel(s.hashcode, ZNConstants::CharacterAnimType(career), 0.8f);
    }
    const int c = ZNDataManager::normalizeCareerCode(career);
    set(heroCareerText, ZNDataManager::getCareerStr(c));
    if (auto* icon = heroCareerIconImg.get()) {
        auto& fx = YWEffectManager::Instance();
        // The cast turns a negative code into a very large index, so this one comparison rejects
        // both ends of the range.
        if (size_t(c) < fx.careerIconSps.size()) icon->sprite = fx.careerIconSps[size_t(c)];
        ZNDataManager::addRareKnightTag(*icon, hero->id(), 1);
    }
    set(heroName, s.name);
    set(heroLevel, ZNGameManager::T("LV.") + std::to_string(growth::levelOf(s.hashcode)));
    // Without both blocks the stat texts keep what they showed before; power, star and cap are
    // still written.
    if (s.before && s.after) {
        set(heroHp, s.before->HP.ToString());
        set(heroHp2, s.after->HP.ToString());
        set(heroMp, s.before->MP.ToString());
        set(heroMp2, s.after->MP.ToString());
        set(heroAtk, s.before->STR.ToString());
        set(heroAtk2, s.after->STR.ToString());
        set(heroMgDamage, s.before->MGDamage.ToString());
        set(heroMgDamage2, s.after->MGDamage.ToString());
    }
    set(heroPower, s.power.ToString());
    set(heroPower2, s.power2.ToString());
    set(heroStarNum, ZNDataManager::getStarNumName(s.star));
    set(heroStarNum2, ZNDataManager::getStarNumName(s.star + 1));
    set(heroMaxLv, std::to_string(ZNDataManager::getMaxLvByRarity(s.star)));
    set(heroMaxLv2, std::to_string(ZNDataManager::getMaxLvByRarity(s.star + 1)));
    set(heroWakeNum, std::to_string(s.wake));
    set(heroWakeNum2, std::to_string(s.wake + 1));
}

void KVPromoteResult::initPromotePanel() {
    auto* p = currPromoteItem.get();
    if (!p) return;
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(p->traiKnightHashcode);
    // The tab's star was noted when the knight was chosen, so it is still the old one. A knight
    // promoted from 5 shows 5 and 6.
    fill(shownOf(*p, p->trainKnightStarNum, hero ? hero->wakeNum() : 0));
}

void KVPromoteResult::initWakePanel() {
    auto* p = currWakeItem.get();
    if (!p) return;
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(p->traiKnightHashcode);
    // The awakening has already raised the count, so one is taken off to get the earlier figure: a
    // knight now at 3 passes 2, and fill writes 2 and 3.
    fill(shownOf(*p, p->itemLevel, hero ? hero->wakeNum() - 1 : 0));
}

void KVPromoteResult::initStarUpPanel() {
    auto* p = currStarUpItem.get();
    if (!p) return;
    auto hero = ZNDataManager::Instance().GetHeroOwnedByHashcode(p->traiKnightHashcode);
    // itemLevel is likewise the star from before the star-up, while the wake count is read from
    // the knight as it stands.
    fill(shownOf(*p, p->itemLevel, hero ? hero->wakeNum() : 0));
}

void KVPromoteResult::closeBtnTapped() { gameObject().setActive(false); }
