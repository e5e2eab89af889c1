/*
 * Each cell looks up its milestone by lvIndex, compares it with the player's best level and the
 * stored claim list, and caches the outcome in two flags. A tap acts on those flags, so the cell
 * has to be filled before it can be claimed. A successful claim is written to the player data
 * first, then paid by reward type, and the cell is filled again from the stored state.
 */
#include "town/rewards/KVPassLvItem.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rewards/KVActivityPanel.h"
#include "town/rewards/KVRewardReveal.h"

using ST = ZNConstants::SignUpType;
// The levels equal KVActivityPanel::kThresholds entry by entry; change both together, or the bar
// and the cells will disagree.
const KVPassLvItem::Milestone KVPassLvItem::kMilestones[kCount] = {
    {20, ST::Gem, 10},  {50, ST::Gem, 20},         {100, ST::Gem, 30}, {200, ST::Knight, 1},
    {300, ST::Gem, 80}, {500, ST::ElfStone, 20000}, {700, ST::Gem, 200}, {1000, ST::ElfStone, 100000}};

namespace {
GDEPlayerData& passLvItemPlayer() { return *ZNDataManager::Instance().playerData; }
// A missing list or an index outside it reads as not taken; a negative index becomes a huge size_t
// and fails the same test.
int taken(int index) {
    const auto& list = passLvItemPlayer().firstTimePassLvReward;
    return list && size_t(index) < list->size() ? int((*list)[size_t(index)]) : 0;
}
} // namespace

void KVPassLvItem::initPassLvRewardItem() {
    const int best = passLvItemPlayer().newBestLevel();
    if (lvIndex >= 0 && lvIndex < kCount) {
        reqLv = kMilestones[lvIndex].level;
        type = kMilestones[lvIndex].type;
        rewardNum = kMilestones[lvIndex].num;
    }
    if (auto* t = rewardNumText.get())
        t->text = type == SignUpType::Knight ? ZNGameManager::T("SIGNUP_RANDOM_3_STAR_KNIGHT")
                                             : "X" + std::to_string(rewardNum);
    // The sprite order must follow the numeric values of SignUpType.
    if (auto* c = contentImg.get(); c && size_t(type) < contentSprites.size()) c->sprite = contentSprites[size_t(type)];
    if (auto* t = lvText.get()) t->text = std::to_string(reqLv) + "F";
    isCurrGetReward = false;
    isRewardReceived = false;
    if (auto* r = receivedImg.get()) r->setActive(false);
    if (auto* a = canReceivedAnim.get()) a->setActive(false);
    auto background = [this](int i) {
        if (auto* bg = bgImg.get(); bg && size_t(i) < bgSprites.size()) bg->sprite = bgSprites[size_t(i)];
    };
    background(0);
    // The flags and both overlays were reset above, so leaving here shows a plain unreached cell
    // even if it was drawn differently before.
    if (best < reqLv) return;
    isCurrGetReward = true;
    background(1);
    isRewardReceived = taken(lvIndex) == 1;
    if (auto* r = receivedImg.get()) r->setActive(isRewardReceived);
    if (auto* a = canReceivedAnim.get()) a->setActive(!isRewardReceived);
}

void KVPassLvItem::getReawrd() {
    if (!isCurrGetReward) {
        YWPopoutController::CreatePopoutMessage(rewardgrants::fill(ZNGameManager::T("PassLevelMsg"), {reqLv}),
                                                rewardgrants::kPopoutOrder);
        return;
    }
    if (isRewardReceived) return rewardgrants::message("C5_Got");
    auto& dm = ZNDataManager::Instance();
    // Checked before the claim is recorded, so a full guild leaves the milestone open for later.
    if (type == SignUpType::Knight && !dm.checkIfCanHireKnight()) return rewardgrants::message("GuildFull");
    auto& list = passLvItemPlayer().firstTimePassLvReward;
    // Without a slot the claim could not be recorded, so nothing is paid either.
    if (!list || size_t(lvIndex) >= list->size()) return;
    (*list)[size_t(lvIndex)] = 1;
    passLvItemPlayer().Set_firstTimePassLvReward();
    switch (type) {
    case SignUpType::Gem: getGem(rewardNum); break;
    case SignUpType::Gold: getCoin(rewardNum); break;
    case SignUpType::Knight: getKnight(); break;
    case SignUpType::ElfStone:
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("ElfStone") + " +" + std::to_string(rewardNum),
                                                rewardgrants::kPopoutOrder);
        dm.addElfStoneNum(Number(rewardNum));
        break;
    }
    initPassLvRewardItem();
}

void KVPassLvItem::getKnight() {
    if (!ZNDataManager::Instance().checkIfCanHireKnight()) return rewardgrants::message("GuildFull");
    // The slot is already marked by now, so the cell shows as received before the reveal starts.
    initPassLvRewardItem();
    const auto careers = rewardgrants::rewardCareers();
    const int career = careers[size_t(engine().random().Range(0, int(careers.size())))];
    KVActivityPanel* hub = activityPanel.get();
    if (auto* reveal = hub ? hub->reveal.get() : nullptr)
        reveal->grantAndReveal(ZNDataManager::CreateHeroId(career, 3), 3, rewardgrants::signUpExp(3));
}

void KVPassLvItem::getCoin(int amount) { rewardgrants::getCoin(amount); }
void KVPassLvItem::getGem(int amount) { rewardgrants::getGem(amount); }
