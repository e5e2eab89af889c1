/*
 * Shows one quest's saved points as a count and a bar; QuestInit stores the index first because
 * Progress reads through it.
 */
#include "knights/careers/KVTamerQuest.h"

#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

int KVTamerQuest::Progress() const {
    const auto& list = ZNDataManager::Instance().playerData->tamerQuestProgress;
    // A missing list or an index outside it counts as 0 points.
    return list && questIndex >= 0 && size_t(questIndex) < list->size() ? (*list)[size_t(questIndex)] : 0;
}

void KVTamerQuest::QuestInit(int index) {
    questIndex = index;
    const int points = Progress();
    const std::string stem = "TamerQuest_dialog_2.";
    // Title and info terms alternate from 1: index 1 takes numbers 3 and 4.
    if (auto* t = titleText.get()) t->text = ZNGameManager::T(stem + std::to_string(2 * index + 1));
    if (auto* t = infoText.get())
        t->text = ZNGameManager::T(stem + std::to_string(2 * index + 2)) + " (" + std::to_string(points) + "/50)";
    if (auto* img = progressImg.get()) img->fillAmount = float(points) / float(kGoal);
}
