#pragma once
// The castle town with its knight and item screens built: the bag, its detail and the
// equipment choice reached by their openers, the bag rooms at 12 and empty.
#include "../knights/knight_world.h"
#include "items/KVBagItemDetail.h"
#include "items/KVBagPanel.h"
#include "items/ZNEquipSelect.h"
#include "shell/pages/KVSingleBagGroup.h"
#include "shell/pages/KVSingleBagItem.h"

struct ItemWorld : KnightWorld {
    ItemWorld() {
        player().potions->clear();
        player().materials->clear();
        player().equipments->clear();
    }
    KVBagPanel& bag() { return *KVBagPanel::find(world.engine()); }
    KVBagItemDetail& detail() { return *KVBagItemDetail::find(world.engine()); }
    ZNEquipSelect& choice() { return *ZNEquipSelect::find(world.engine()); }
    // The bag opened from the hub, on its weapons tab.
    KVBagPanel& openBag() {
        bag().open();
        world.frames(2);
        return bag();
    }
    std::string messages() {
        log->scan();
        std::string all;
        for (auto& m : log->seen) all += m + "|";
        return all;
    }
    // Answers the confirm-or-cancel alert that is up.
    void answer(bool confirm) {
        world.advance(0.6f);
        world.tap(confirm ? "PopoutConfirmCon/AlertWindow/ConfirmButton" : "PopoutConfirmCon/AlertWindow/CancelButton");
        world.advance(0.6f);
    }
    int unequipped(int id) {
        for (auto& s : dm().GetAllUnequipHandheld(false))
            if (s->id() == id) return s->num();
        for (auto& s : dm().GetAllUnequipArmors(false))
            if (s->id() == id) return s->num();
        return 0;
    }
    int materialNum(int id) {
        for (auto& m : *player().materials)
            if (m->id() == id) return m->num();
        return 0;
    }
};
