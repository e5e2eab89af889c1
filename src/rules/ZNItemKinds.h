/*
 * Gives code written once for a record type R a common set of static members through which to
 * reach that kind's list, type field, key words and worn slots. The caller picks the kind by the
 * template argument, so the choice is made at compile time and no object is created. The members
 * hold no state; they work on the player data or record passed in. Changing a record and calling
 * store are separate steps, left to the caller.
 */
#pragma once
// What differs between the three kinds of item stack (armour, handheld, stone): their
// list, record key words, table, kind field and the knight slots that wear them. The
// bag's rules are written once over these.
#include "data/GDERecords.h"
#include "rules/ZNOwnedLists.h"

#include <string_view>
#include <vector>

// Declared without a body, so using it with a record type that has no specialisation below fails
// to compile.
template <class R> struct ZNItemKind;

template <> struct ZNItemKind<GDEArmorData> {
    static constexpr std::string_view word = "armor";
    static constexpr std::string_view copyWord = "armorTmp";
    static constexpr std::string_view table = "armor";
    // Returns the list pointer itself by reference, so owned::make can put a new list into the
    // player data when there is none.
    static GDERecordList<GDEArmorData>& list(GDEPlayerData& p) { return p.armors; }
    static const GDERecordList<GDEArmorData>& list(const GDEPlayerData& p) { return p.armors; }
    static void store(GDEPlayerData& p) { p.Set_armors(); }
    static int type(const GDEArmorData& r) { return r.armorType(); }
    static void setType(GDEArmorData& r, int t) { r.set_armorType(t); }
    static std::vector<std::shared_ptr<GDEEquipmentData>> wornSlots(const GDEPlayerData& p) {
        // Null knights are skipped, but the slot pointers are passed on unchecked. The order
        // follows the owned list.
        std::vector<std::shared_ptr<GDEEquipmentData>> slots;
        for (const auto& h : owned::heroes(p))
            if (h) slots.push_back(h->equipedArmor());
        return slots;
    }
};

template <> struct ZNItemKind<GDEHandheldData> {
    static constexpr std::string_view word = "handheld";
    static constexpr std::string_view copyWord = "handheldTmp";
    static constexpr std::string_view table = "handheld";
    static GDERecordList<GDEHandheldData>& list(GDEPlayerData& p) { return p.handhelds; }
    static const GDERecordList<GDEHandheldData>& list(const GDEPlayerData& p) { return p.handhelds; }
    static void store(GDEPlayerData& p) { p.Set_handhelds(); }
    static int type(const GDEHandheldData& r) { return r.handheldType(); }
    static void setType(GDEHandheldData& r, int t) { r.set_handheldType(t); }
    // Each knight's main hand, then its off hand.
    static std::vector<std::shared_ptr<GDEEquipmentData>> wornSlots(const GDEPlayerData& p) {
        // Two knights A and B give A main, A off, B main, B off, so a knight's two hands stay side
        // by side.
        std::vector<std::shared_ptr<GDEEquipmentData>> slots;
        for (const auto& h : owned::heroes(p))
            if (h) {
                slots.push_back(h->equipedMasterHand());
                slots.push_back(h->equipedSlaveHand());
            }
        return slots;
    }
};

template <> struct ZNItemKind<GDEStoneData> {
    static constexpr std::string_view word = "stone";
    static constexpr std::string_view copyWord = "stoneTmp";
    static constexpr std::string_view table = "stone";
    static GDERecordList<GDEStoneData>& list(GDEPlayerData& p) { return p.stones; }
    static const GDERecordList<GDEStoneData>& list(const GDEPlayerData& p) { return p.stones; }
    static void store(GDEPlayerData& p) { p.Set_stones(); }
    static int type(const GDEStoneData& r) { return r.stoneType(); }
    static void setType(GDEStoneData& r, int t) { r.set_stoneType(t); }
    // Every knight's second stone, then every knight's first.
    static std::vector<std::shared_ptr<GDEEquipmentData>> wornSlots(const GDEPlayerData& p) {
        // Two walks keep the stones grouped by slot: knights A and B give A2, B2, A1, B1. Merging
        // the loops would change which slot a search from the front meets first.
        std::vector<std::shared_ptr<GDEEquipmentData>> slots;
        for (const auto& h : owned::heroes(p))
            if (h) slots.push_back(h->equipedStone2());
        for (const auto& h : owned::heroes(p))
            if (h) slots.push_back(h->equipedStone1());
        return slots;
    }
};
