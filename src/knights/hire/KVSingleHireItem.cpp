/*
 * Fills one seat of the hire panel from its stored employer record and hands the seat's knight to
 * the candidate card on a tap. updateEmployer empties the seat through showHired when the record
 * is missing, hired or has id 0; otherwise it builds the knight in a ZNHero component, whose stats
 * feed the labels. Both paths end by setting the cell values, and tapped uses itemId to tell an
 * offered knight from an empty seat.
 */
#include "knights/hire/KVSingleHireItem.h"

#include "battle/figures/CharacterModelController.h"
#include "battle/effects/YWEffectManager.h"
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanel.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNStatComponents.h"
#include "shell/game/ZNGameManager.h"

namespace {
void singleHireItemSetText(const platform::Ref<platform::Text>& t, const std::string& s) {
    if (auto* p = t.get()) p->text = s;
}
}  // namespace

void KVSingleHireItem::Awake() { findHero(); }

// The seats may be filled while the panel is still closed, before they woke.
ZNHero& KVSingleHireItem::findHero() {
    // Looks among inactive children too, and adds a ZNHero if there is none, so the dereference
    // below holds whether or not Awake has run.
    if (!hero_) {
        if (auto* h = gameObject().getComponentInChildren<ZNHero>(true)) hero_ = h;
        else hero_ = gameObject().addComponent<ZNHero>();
    }
    return *hero_;
}

void KVSingleHireItem::showHired() {
    if (auto* b = employerBtn.get()) b->interactable = false;
    if (auto* e = employerEmptyText.get()) e->setActive(true);
    singleHireItemSetText(employerLvText, "");
    singleHireItemSetText(employerNameText, "");
    singleHireItemSetText(fightForceText, "");
    if (auto* icon = careerIcon.get()) icon->sprite = "Sprites/empty";
    if (auto* model = employerImg.get()) model->setEmptyCharacterModel();
    // Zero is what makes tapped ignore the seat; employerID and itemExp keep their former values
    // here.
    itemId = 0;
}

void KVSingleHireItem::updateEmployer() {
    auto& dm = ZNDataManager::Instance();
    auto record = dm.getEmployer(employerIndex);
    if (!record || record->isHired() || record->employerId() == 0) return showHired();
    employerID = record->employerId();
    employerLv = record->employerLv();
    const Number exp(record->n_employerExp());
    const int level = dm.getLevelByExp(exp);
    const int career = KVHeroInfo::careerIndexOf(employerID);
    const auto def = dm.GetHeroDataByID(employerID, 0);
    ZNHero& h = findHero();
    h.initHeroData(ZNConstants::CareerType(career), level, def.starNum, def.hp, def.str, def.def, def.speed, def.cri,
                   def.criDmg, def.dodge, def.dmgReduction, def.dmgReflection, def.goldRate, def.mgDamage,
                   def.mgRate, def.mp, def.hpRegenPerTurn, employerID, def.name, 0);
    // The relic effect goes on before the stats are read for the fight power below.
    h.addRelicEffect();
    if (auto* b = employerBtn.get()) b->interactable = true;
    if (auto* e = employerEmptyText.get()) e->setActive(false);
    if (auto* model = employerImg.get())
        model->initCharacterModelById(employerID, ZNConstants::CharacterAnimType(career),
                                      ZNConstants::KNIGHTS_BIG_MODLE_RATIO, true);
    auto& effects = YWEffectManager::Instance();
    // Frames are stored from index 0 while employerLv counts from 1: level 3 takes sprite 2, and
    // level 0 gives -1, which the range check rejects.
    const int frame = employerLv - 1;
    if (auto* f = frameImg.get(); f && frame >= 0 && size_t(frame) < effects.rarityBattleFrameSps.size())
        f->sprite = effects.rarityBattleFrameSps[size_t(frame)];
    if (auto* icon = careerIcon.get()) {
        if (career >= 0 && size_t(career) < effects.careerIconSps.size()) icon->sprite = effects.careerIconSps[size_t(career)];
        ZNDataManager::addRareKnightTag(*icon, employerID, 1);
    }
    singleHireItemSetText(employerLvText, std::to_string(level));
    singleHireItemSetText(employerNameText, h.Name);
    singleHireItemSetText(fightForceText, ZNDataManager::getKnightPower(h.HP, h.STR, h.MGDamage, h.MP, level).ToString());
    itemId = employerID;
    itemExp = exp;
    // This is employerLv and not the level worked out from experience; the card uses it for its
    // frame and stars.
    itemLevel = employerLv;
}

void KVSingleHireItem::tapped() {
    auto& gm = ZNGameManager::Instance();
    auto* p = panel.get();
    if (!gm.isHireKnignt || !p || itemId == 0) return;
    if (auto* hint = p->clickKnightHintText.get()) hint->text.clear();
    if (auto* card = p->heroInfo.get()) {
        // The card gets the experience rather than a finished level, because it works the level
        // out itself with getLevelByExp.
        card->currentSelectHeroId = itemId;
        card->currentSelectHeroExp = itemExp;
        card->currentSelectHeroLv = itemLevel;
    }
    gm.currentEmployerIndex = hireBtnIndex;
    p->showHeroDetail();
    // One effect object serves the panel: it is moved under the tapped seat, and its offset is
    // reset so it sits at that seat's anchor.
    if (auto* effect = p->selectEffect.get()) {
        effect->setParent(&gameObject());
        effect->transform.anchoredPosition = {0, 0};
    }
}
