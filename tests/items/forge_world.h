/*
 * Prepares a world in which forge tests can start at a chosen level with a known stock. The
 * constructor raises the kingdom and marks the tutorials as seen, and the accessors reach the
 * result panels through the forge panel and its material layer. A test sets the experience with
 * forgeAt() first, then calls layerOn(), which opens the panel, picks the kind, lowers the level
 * and stocks the bag. The counting helpers read the player's data and not the screen, so they show
 * what was really granted.
 */
#pragma once
// The castle town with the forge built and its tutorials seen: the forge opened by its
// opener at a chosen forge level, the material layer stocked for a kind and level.
#include "item_world.h"
#include "foundations/Utility.h"
#include "items/KVEquipUpPanel.h"
#include "items/KVForgeMaterial.h"
#include "items/KVForgePanel.h"
#include "items/KVForgeSuccess.h"
#include "items/KVForgeTenSuccess.h"
#include "items/ZNSingleEquipItem.h"

#include <sstream>

struct ForgeWorld : ItemWorld {
    static constexpr const char* kForge = "HomeCanvas/ForgePanel/";
    using Kind = ZNConstants::ForgeType;

    ForgeWorld() {
        player().set_kingdomLv(10);
        settings().set_tut_forge(1);
        for (int i = 0; i < int(settings().newTuts->size()); ++i) (*settings().newTuts)[size_t(i)] = true;
        // The flags above are changed in place, so they are handed back to the settings once the
        // loop is done.
        settings().Set_newTuts();
        player().potions->clear();
    }
    KVForgePanel& forge() { return *KVForgePanel::find(world.engine()); }
    KVForgeMaterial& material() { return *forge().forgeMaterial.get(); }
    KVForgeSuccess& single() { return *material().forgeSuccess.get(); }
    KVForgeTenSuccess& ten() { return *material().forgeTenSuccess.get(); }
    KVEquipUpPanel& upgrade() { return *forge().equipUpPanel.get(); }
    // The experience at which the forge reaches a level (0 for level 1).
    void forgeAt(int level, int more = 0) {
        // allExp is the total at which a level ends, so level n starts at the row of n - 1. Level
        // 1 finds no row and stays at 0: forgeAt(1, 28) gives 28, two short of the 30 in row 1.
        int exp = 0;
        for (const auto& row : dm().ReadFromCSV("forgeLvUp"))
            if (KVSingleBagItem::getInteger(row["lv"]) == level - 1) exp = KVSingleBagItem::getInteger(row["allExp"]);
        player().forge()->set_forgeExp(exp + more);
    }
    KVForgePanel& openForge() {
        KVForgePanel::open(world.engine(), false);
        world.advance(1.0f);
        return forge();
    }
    // The material layer on a kind at a level, with `forges` forges' worth of materials.
    KVForgeMaterial& layerOn(Kind kind, int level, int forges) {
        openForge();
        switch (kind) {
        case Kind::Armor: forge().forgeArmorBtnTapped(); break;
        case Kind::Handheld: forge().forgeHandheldBtnTapped(); break;
        case Kind::Stone: forge().forgeStoneBtnTapped(); break;
        default: forge().forgePotionBtnTapped(); break;
        }
        auto& m = material();
        while (m.forgeLevel > level) m.forgeLevelReduceBtnTapped();
        // Stocking has to wait until the level is final, since the requirement depends on it. The
        // layer is then refreshed because the bag was changed behind its back.
        stock(m.requirement(), forges);
        m.updateMaterialState();
        world.advance(1.0f);
        return m;
    }
    void stock(const KVForgeMaterial::Requirement& need, int forges) {
        for (int s = 0; s < KVForgeMaterial::kSlots; ++s)
            if (need.ids[size_t(s)] != 0) {
                // Sets the stock to an exact amount instead of adding to it. With 3 needed, 10
                // forges and 4 held, it adds 26; with more held than wanted, the difference is
                // negative and takes the surplus away.
                const int have = dm().getMaterialNum(need.ids[size_t(s)]);
                dm().addMaterial(need.ids[size_t(s)], need.counts[size_t(s)] * forges - have);
            }
    }
    int spareOfKind(Kind kind) {
        // Adds up the sizes of the stacks, since equal items may share one entry.
        int n = 0;
        if (kind == Kind::Handheld)
            for (auto& s : dm().GetAllUnequipHandheld(false)) n += s->num();
        if (kind == Kind::Armor)
            for (auto& s : dm().GetAllUnequipArmors(false)) n += s->num();
        if (kind == Kind::Stone)
            for (auto& s : dm().GetAllUnequipStones(false)) n += s->num();
        if (kind == Kind::Potion)
            for (auto& p : *player().potions) n += p->num();
        return n;
    }
    int forgeExp() { return player().forge()->forgeExp(); }
    bool up(const std::string& part) { return shown(std::string("ForgePanel/") + part); }
};
