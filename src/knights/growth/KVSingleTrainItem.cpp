/*
 * Draws one slot either as a knight or as an empty place, and passes a tap on its remove button to
 * whoever owns the list. InitKnight and initEmpty undo each other's switches, so a slot can go
 * from one state to the other repeatedly. The slot does not change the list itself: the page
 * controller or the removeHero callback does that.
 */
#include "knights/growth/KVSingleTrainItem.h"

#include "battle/figures/CharacterModelController.h"
#include "battle/effects/YWEffectManager.h"
#include "data/GDEHeroData.h"
#include "knights/growth/KVTrainPageController.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

// With 1,000 experience and star 3 the tenth is 100, so the result is 100 + 100 + 216 = 416. With
// 20 experience and star 1 the tenth, 2, is lifted to 5, giving 5 + 5 + 6 = 16.
Number KVSingleTrainItem::getTrainExp(const Number& exp, int starNum) {
    const Number q = exp / 10.0f;
    const Number m = q < 5 ? Number(5) : q;
    const float p = std::pow(6.0f, float(starNum));
    // Converting a float beyond the int range is undefined, so the limit is tested first. 6 to the
    // 11th, 362,797,056, still fits; from star 12 the cap applies.
    const int power = p >= 2147483647.0f ? INT_MAX : int(p);
    return m + m + Number(power);
}

void KVSingleTrainItem::InitKnight(int heroHashcode) {
    auto& dm = ZNDataManager::Instance();
    auto hero = dm.GetHeroOwnedByHashcode(heroHashcode);
    // A hashcode that is no longer owned turns the slot into an empty one.
    if (!hero) return initEmpty();
    if (auto* o = removeBtn.get()) o->setActive(true);
    if (auto* o = addBtn.get()) o->setActive(false);
    itemId = hero->id();
    itemHashcode = heroHashcode;
    itemExp = Number(hero->n_exp());
    const int star = hero->lv() + hero->starNumUpgradeTimes();
    if (trainPanel.get()) itemTrainExp = getTrainExp(itemExp, star);
    const int career = ZNDataManager::getHeroCareerById(itemId);
    if (auto* seat = itemImg.get()) {
        auto* model = seat->getComponent<CharacterModelController>();
        if (!model) model = &seat->addComponent<CharacterModelController>();
        model->initCharacterModel(heroHashcode, ZNConstants::CharacterAnimType(career), ZNConstants::KNIGHTS_MODLE_RATIO);
    }
    auto& fx = YWEffectManager::Instance();
    // Frames are indexed from 0 for star 1, and stars above 6 share the last one: star 3 uses
    // index 2, star 9 index 5.
    const size_t frame = size_t(std::clamp(star, 1, 6) - 1);
    if (auto* f = frameImg.get(); f && frame < fx.rarityFrameSps.size()) f->sprite = fx.rarityFrameSps[frame];
    if (auto* icon = careerImg.get()) {
        const size_t c = size_t(ZNDataManager::normalizeCareerCode(career));
        if (c < fx.careerIconSps.size()) icon->sprite = fx.careerIconSps[c];
        ZNDataManager::addRareKnightTag(*icon, itemId, 0.64f);
    }
    if (auto* t = levelText.get()) {
        // initEmpty hides this label, so it has to be shown again before it is filled.
        t->gameObject().setActive(true);
        t->text = std::to_string(dm.getLevelByExp(itemExp));
    }
    if (auto* t = nameText.get()) t->text = ZNGameManager::T(hero->name());
}

void KVSingleTrainItem::initEmpty() {
    itemId = 0;
    itemHashcode = 0;
    // getAllTraiExp adds up this value slot by slot, so a leftover amount would go on counting
    // after the knight has left.
    itemTrainExp = Number();
    auto& fx = YWEffectManager::Instance();
    if (auto* f = frameImg.get(); f && !fx.rarityFrameSps.empty()) f->sprite = fx.rarityFrameSps[0];
    if (auto* o = removeBtn.get()) o->setActive(false);
    if (auto* t = levelText.get()) t->gameObject().setActive(false);
    if (auto* t = nameText.get()) t->text.clear();
    if (auto* o = addBtn.get()) o->setActive(true);
    // Clears a model only if the seat already has one; an unused slot does not get a component
    // just to be empty.
    if (auto* seat = itemImg.get())
        if (auto* model = seat->getComponent<CharacterModelController>()) model->setEmptyCharacterModel();
    if (auto* icon = careerImg.get()) {
        icon->sprite = "Sprites/empty";
        ZNDataManager::addRareKnightTag(*icon, 0, 1);
    }
}

void KVSingleTrainItem::removeBtnTapped() {
    using K = ZNConstants::KnightSelectType;
    const K purpose = ZNGameManager::Instance().knightSelectType;
    const bool team = purpose == K::NewClass || purpose == K::DancerClass || purpose == K::TamerDungeon;
    // Team slots hand the knight back through the callback. If none is set, the tap falls through
    // to the page controller's list.
    if (team && removeHero) return removeHero(itemHashcode);
    if (auto* page = pageController.get()) page->removeTrainKnight(itemHashcode);
}

// Differs from the other remove handler in its target: removePromoteKnight refreshes the promotion
// tab, not the training panel.
void KVSingleTrainItem::removePromoteBtnTapped() {
    if (auto* page = pageController.get()) page->removePromoteKnight(itemHashcode);
}
