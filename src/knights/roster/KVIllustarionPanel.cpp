/*
 * Fills a grid of collection cells and explains how to get a knight that is still locked. Opening
 * shows the panel, gives the cells their ids in order and returns the scroll view to its start. A
 * cell with id 0 draws itself empty; any other id is looked up in the game data for figure,
 * career, name and ownership. The ownership found during that fill is kept in the cell, and a
 * later tap relies on it instead of asking again.
 */
#include "knights/roster/KVIllustarionPanel.h"

#include "battle/figures/CharacterModelController.h"
#include "battle/effects/YWEffectManager.h"
#include "foundations/Utility.h"
#include "platform/anim/armature.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "knights/roster/KnightPanelShow.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNSingleItem.h"

#include <array>

namespace {
// Ids run on from this one without gaps, so an id minus this value is both the cell's place in the
// grid and its row in the term table.
constexpr int kFirstId = 10000001;
// The summon stone and the knight of each cell, as translation terms.
constexpr std::array<std::array<const char*, 2>, 9> kTerms = {{
    {"战士凯斯召唤石", "战士凯斯"},
    {"吸血鬼泰格尔召唤石", "吸血鬼泰格尔"},
    {"圣骑士格鲁召唤石", "圣骑士格鲁"},
    {"射手艾亚召唤石", "射手艾亚"},
    {"法师贝卡召唤石", "法师贝卡"},
    {"拜桑召唤石", "Assassin Baisan"},
    {"涅罗召唤石", "Fighter Nairo"},
    {"舞娘卡特琳娜召唤石", "卡特琳娜"},
    {"驯兽师昂沁召唤石", "昂沁"},
}};

void setText(const platform::Ref<platform::Text>& t, const std::string& s) {
    if (auto* p = t.get()) p->text = s;
}
// An index past the end of the list leaves the present picture in place, so a short sprite list
// does no harm.
void setSprite(const platform::Ref<platform::Image>& img, const std::vector<std::string>& list, size_t i) {
    if (auto* p = img.get(); p && i < list.size()) p->sprite = list[i];
}
}  // namespace

bool KVIllustarionPanel::open(platform::Engine& engine) {
    auto* panel = engine.findObjectOfType<KVIllustarionPanel>(true);
    if (!panel) return false;
    panel->illustrationBtnTapped();
    return true;
}

void KVIllustarionPanel::illustrationBtnTapped() {
    showKnightPanel(gameObject());
    initIllustrationPanel();
    if (auto* s = scrollRect.get()) ZNGameManager::Instance().resetScollViewPosition(*s);
}

void KVIllustarionPanel::initIllustrationPanel() {
    for (size_t i = 0; i < items.size(); ++i)
        if (auto* cell = items[i].get()) {
            // With nine knights, cell 0 gets 10000001, cell 8 gets 10000009, and cell 9 onwards
            // get 0, which InitHero takes as empty.
            cell->itemId = int(i) < rareKnightCount ? kFirstId + int(i) : 0;
            cell->InitHero();
        }
}

void KVIllustarionPanel::closeBtnTapped() {
    if (gameObject().activeSelf()) UIEffectManager::Instance().hideAnimFadeOut(gameObject());
}

void KVSingleIllustration::initEmpty() {
    if (auto* m = characterModel.get()) m->setEmptyCharacterModel();
    setSprite(frameImg, frameSps, 1);
    setSprite(careerImg, frameSps, 2);
    setText(nameText, "");
    setText(hintText, ZNGameManager::T("C5_Collect4"));
    if (auto* lock = lockState.get()) lock->setActive(false);
}

// Safe to run again on a filled cell: it sets the frame, texts, lock and figure speed anew, so a
// knight gained since the last fill shows unlocked the next time the panel opens.
void KVSingleIllustration::InitHero() {
    if (itemId == 0) return initEmpty();
    auto& dm = ZNDataManager::Instance();
    const auto def = dm.GetHeroDataByID(itemId, 0);
    const int career = ZNDataManager::getHeroCareerById(itemId);
    auto* model = characterModel.get();
    if (model)
        model->initCharacterModelById(itemId, ZNConstants::CharacterAnimType(career), ZNConstants::KNIGHTS_MODLE_RATIO,
                                      true);
    setSprite(frameImg, frameSps, 0);
    if (auto* icon = careerImg.get()) {
        const auto& icons = YWEffectManager::Instance().careerIconSps;
        const int index = ZNSingleItem::careerIconIndex(itemId);
        // An icon index outside the list keeps the old picture, but the rare tag below is still
        // added.
        if (index >= 0 && size_t(index) < icons.size()) icon->sprite = icons[size_t(index)];
        ZNDataManager::addRareKnightTag(*icon, itemId, 1);
    }
    setText(nameText, ZNGameManager::T(def.name));
    setText(hintText, "");
    // Stored for BtnTapped and for the figure's speed below, so it must be set before both.
    isRareKnightOwned = dm.checkHeroOwned(itemId);
    if (auto* lock = lockState.get()) lock->setActive(!isRareKnightOwned);
    // A locked knight's figure stands still.
    if (auto* figure = model ? model->currentCharacterModel() : nullptr)
        if (auto* armature = figure->_armatureComp.get()) armature->timeScale = isRareKnightOwned ? 1.0f : 0.0f;
}

// For 10000003 the row is 2 and the first wording is used; 10000008 and 10000009 take the second.
// An id outside the table gives an empty text.
std::string KVSingleIllustration::lockedHint(int heroId) {
    const int i = heroId - kFirstId;
    if (i < 0 || i >= int(kTerms.size())) return "";
    const std::string stone = ZNGameManager::T(kTerms[size_t(i)][0]);
    const std::string knight = ZNGameManager::T(kTerms[size_t(i)][1]);
    std::string text = ZNGameManager::T(heroId <= 10000007 ? "C5_Collect5" : "C5_Collect6");
    text = Utility::ReplaceAll(text, "{0}", stone);
    text = Utility::ReplaceAll(text, "{1}", knight);
    // The stone's name fills two slots, {0} and {2}, with the knight's name in {1}.
    return Utility::ReplaceAll(text, "{2}", stone);
}

void KVSingleIllustration::BtnTapped() {
    // Empty cells and owned knights do not react to a tap.
    if (itemId == 0 || isRareKnightOwned) return;
    YWPopoutController::CreatePopoutAlert("", lockedHint(itemId), 901, true,
                                          YWPopoutController::AlertType::ConfrimMessage, {}, "");
}
