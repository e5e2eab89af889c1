/*
 * Spreads the battle team over the town's spots, then keeps one member talking. setupHeroes passes
 * one shrinking list of free spots to placeSeat for each filled seat, picks the talker and hands
 * over to autoTalk. autoTalk schedules its own next call and relies on talkIndex being set first.
 */
#include "town/scene/KVTalk.h"

#include "battle/figures/CharacterModelController.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <numeric>

void KVTalk::placeSeat(Seat& seat, int hashcode, int knightId, std::vector<int>& freeSpots) {
    if (CharacterModelController* model = seat.model.get()) {
        const auto anim = ZNConstants::CharacterAnimType(ZNDataManager::getHeroCareerById(knightId));
        model->initCharacterModel(hashcode, anim, 0.5f);
    }
    // A drawn spot leaves the list, so two knights cannot share one. At most six seats draw from
    // nine spots, so the sixth draw still has four to choose from.
    const int pick = engine().random().Range(0, int(freeSpots.size()));
    const int spot = freeSpots[size_t(pick)];
    freeSpots.erase(freeSpots.begin() + pick);
    platform::Object* c = seat.character.get();
    platform::Object* at = positions[size_t(spot)].get();
    if (!c || !at) return;
    c->transform.localPosition = at->transform.localPosition;
    if (c->transform.isRect) c->transform.anchoredPosition = at->transform.anchoredPosition;
}

void KVTalk::setupHeroes() {
    auto& dm = ZNDataManager::Instance();
    std::vector<int> freeSpots(kSpots);
    std::iota(freeSpots.begin(), freeSpots.end(), 0);
    std::vector<int> occupied;
    talkIndex = 0;
    const auto& team = dm.GetHeroTeam();
    const int teamSize = team ? int(team->size()) : 0;
    for (int i = 0; i < kSeats && i < teamSize; ++i) {
        Seat& seat = seats[size_t(i)];
        const int hashcode = (*team)[size_t(i)];
        // A hash code of 0 marks an empty seat: it uses up no spot, does not enter the talker draw
        // and has its shadow hidden.
        if (hashcode != 0) {
            occupied.push_back(i);
            placeSeat(seat, hashcode, dm.GetHeroIdByTeamIndex(i), freeSpots);
        } else if (CharacterModelController* model = seat.model.get()) {
            model->setEmptyCharacterModel();
        }
        if (platform::Object* s = seat.shadow.get()) s->setActive(hashcode != 0);
    }
    if (!occupied.empty()) talkIndex = occupied[size_t(engine().random().Range(0, int(occupied.size())))];
    for (int i = 0; i < teamSize && i < kSeats; ++i)
        if (platform::Object* b = seats[size_t(i)].bubble.get()) b->setActive(i == talkIndex);
    autoTalk();
}

void KVTalk::autoTalk() {
    // Range leaves out its upper end, so the + 1 brings in the last line: keys run from C7Talk1 to
    // C7Talk20.
    const int line = engine().random().Range(1, kLines + 1);
    if (platform::Text* t = seats[size_t(talkIndex)].bubbleText.get())
        t->text = ZNGameManager::T("C7Talk" + std::to_string(line));
    invoke("autoTalk", [this] { autoTalk(); }, kTalkEvery);
}
