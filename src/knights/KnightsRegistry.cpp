/*
 * Connects the knight screens to the hooks of the shared list cells, the knight card, the hire
 * panel, the knight sheet and the growth panel. registerKnights only stores functions; the panels
 * are looked up or opened when a hook is called, so they need not exist at registration. Many of
 * the stored functions hold the engine by reference, so it has to live as long as they can be
 * called.
 */
#include "knights/KnightsRegistry.h"

#include "battle/figures/CharacterModelController.h"
#include "battle/effects/YWEffectManager.h"
#include "battle/turns/ZNSkillPanelController.h"
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanel.h"
#include "knights/careers/KVFinishTask.h"
#include "knights/hire/KVHireTenPanel.h"
#include "knights/hire/KVKnightHireInfo.h"
#include "knights/roster/KVKnightManagePanel.h"
#include "knights/growth/KVKnightsUpPanel.h"
#include "knights/growth/KVStarUpPanel.h"
#include "knights/roster/ZNHeroDetail.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNSingleItem.h"

namespace {
using Pictures = ZNSingleItem::Pictures;

// Entries count from 0. A negative or too large entry gives an empty string instead of reading
// past the list: with five sprites, 4 is the last that resolves.
std::string pictureOf(Pictures list, int entry) {
    auto& e = YWEffectManager::Instance();
    const std::vector<std::string>* sprites = nullptr;
    switch (list) {
    case Pictures::RarityBattleFrame: sprites = &e.rarityBattleFrameSps; break;
    case Pictures::KnightManageFrame: sprites = &e.knightManageFrameSps; break;
    case Pictures::EquipFrame: sprites = &e.equipFrameSps; break;
    case Pictures::CareerIcon: sprites = &e.careerIconSps; break;
    case Pictures::HeroStatus: sprites = &e.heroStatusSps; break;
    }
    return entry >= 0 && size_t(entry) < sprites->size() ? (*sprites)[size_t(entry)] : std::string();
}

// A hire candidate's cell inside the hire panel opens its knight on the candidate card.
void hireCellTapped(ZNSingleItem& cell) {
    auto* panel = cell.gameObject().getComponentInParent<KVHirePanel>();
    // A cell that does not sit under a hire panel ignores the tap.
    if (!panel) return;
    if (auto* hint = panel->clickKnightHintText.get()) hint->text.clear();
    if (auto* card = panel->heroInfo.get()) {
        card->currentSelectHeroId = cell.itemId;
        card->currentSelectHeroExp = cell.itemExp;
        card->currentSelectHeroLv = cell.itemLevel;
    }
    // The card's fields and this index are written before showHeroDetail, so whatever it reads
    // belongs to the tapped cell and not to the one chosen before.
    ZNGameManager::Instance().currentEmployerIndex = cell.hireBtnIndex;
    panel->showHeroDetail();
    if (auto* effect = panel->selectEffect.get()) {
        // One highlight serves the whole panel and moves from cell to cell. Its position is set to
        // zero after the move so that it sits at its anchor in the new cell.
        effect->setParent(&cell.gameObject());
        effect->transform.anchoredPosition = {0, 0};
    }
}
}  // namespace

void registerKnights(platform::Engine& engine) {
    auto& cells = ZNSingleItem::hooks(engine);
    cells.picture = pictureOf;
    cells.showModel = [](platform::Object& seat, int hashcode, int career, float scale) {
        auto* model = seat.getComponent<CharacterModelController>();
        // The model component is added the first time a seat is shown and reused later, while the
        // setup below runs on each call, so a seat can change its knight.
        if (!model) model = &seat.addComponent<CharacterModelController>();
        model->initCharacterModel(hashcode, ZNConstants::CharacterAnimType(career), scale);
    };
    cells.hireTapped = hireCellTapped;
    // The knight card's skill row, a sibling of the card's stat block.
    KVHeroInfo::hooks(engine).initSkillPanel.bind(
        [](const std::vector<std::string>& skills, ZNBasicProperty& block, int id) {
            platform::Object* card = block.gameObject().parent();
            if (auto* row = card ? card->getComponentInChildren<ZNSkillPanelController>(true) : nullptr)
                row->initSkillPanel(skills, &block, id);
        });
    auto& hire = KVHirePanel::hooks(engine);
    hire.knightManagePanel.bind([&engine] {
        // The search can return a roster that is closed, so its active flag is tested; only a
        // roster on display is refreshed.
        if (auto* roster = engine.findObjectOfType<KVKnightManagePanel>(true); roster && roster->gameObject().activeSelf())
            roster->knightsInit(false);
    });
    hire.knightInfoPanel.bind([&engine] { KVKnightHireInfo::open(engine); });
    // The number handed over by the hook is not used; the roster opens the same way for any value.
    hire.heroesSelectPanel.bind([&engine](int) { KVKnightManagePanel::open(engine); });
    hire.knightTrainPanel.bind([&engine] { KVKnightsUpPanel::open(engine, 1); });
    // The sheet's altar button opens star-up with the sheet's knight chosen.
    ZNHeroDetail::hooks(engine).starUp.bind([&engine](ZNHeroDetail& sheet) {
        // The hash is copied before the sheet is closed, so the choice below does not depend on
        // what closing does to the sheet. If the growth panel does not open, the sheet stays as it
        // is.
        const int hash = sheet.heroHashcode;
        if (!KVKnightsUpPanel::open(engine, 2)) return;
        sheet.closeBtnTapped();
        if (auto* tab = KVKnightsUpPanel::find(engine)->starUpPanel.get()) tab->chooseKnightToTrain(hash);
    });
    // The sheet closed over the ten-knight panel re-shows its cells. Every sheet that is
    // filled in asks for the panel, so its components are kept in a list of their own.
    engine.trackType<KVHireTenPanel>();
    auto& sheet = ZNHeroDetail::hooks(engine);
    sheet.hireTenOpen = [&engine] {
        for (auto* ten : engine.findObjectsOfType<KVHireTenPanel>(true))
            if (ten->isOpen()) return true;
        return false;
    };
    sheet.initHireTenKnights.bind([&engine] {
        for (auto* ten : engine.findObjectsOfType<KVHireTenPanel>(true))
            if (ten->isOpen()) ten->initKnights();
    });
    KVFinishTask::registerTemplate(engine);
    auto& growthPanel = KVKnightsUpPanel::hooks(engine);
    growthPanel.hirePanel.bind([&engine] { KVHirePanel::open(engine); });
}
