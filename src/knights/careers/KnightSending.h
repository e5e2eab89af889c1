#pragma once
// Knights chosen into slots and sent away for a quest's progress (the dancer's and the
// pugilist's quests): the chosen list and the slots move together, and nothing is taken
// from the player until the send.
#include "foundations/ZNConstants.h"
#include "platform/engine/ref.h"

#include <vector>

class KVSingleTrainItem;
class ZNHeroesSelect;

namespace knightsend {
using Slots = std::vector<platform::Ref<KVSingleTrainItem>>;
// A knight's star (`lv` + `starNumUpgradeTimes`); 0 for a hash no knight has.
int starOf(int hashcode);
// The special knights and those of four stars or more are asked about before they go.
bool isRare(int hashcode);
// Opens the picker for `purpose` with every owned knight except the chosen ones.
void openPicker(ZNHeroesSelect& picker, ZNConstants::KnightSelectType purpose, std::vector<int>& chosen);
// Adds the knight to the chosen list and shows it in slot `slot`; a knight already
// chosen is not added twice.
void choose(std::vector<int>& chosen, const Slots& slots, int slot, int hashcode);
// Takes the knight out of the chosen list and empties every slot holding it.
void remove(std::vector<int>& chosen, const Slots& slots, int hashcode);
// Empties every slot and the chosen list.
void clear(std::vector<int>& chosen, const Slots& slots);
// Fires the knight of every filled slot, in slot order, and empties the slots; returns
// the sum of their stars.
int sendAll(std::vector<int>& chosen, const Slots& slots);
} // namespace knightsend
