/*
 * Works out the rebirth reward and the text that explains it. GetData reads the records, turns
 * each count into stones, adds them up, multiplies the sum by SumZoom and last builds BillingInfo
 * from the stored results. It has to run before any field is read, and again whenever the records
 * have changed.
 */
#include "town/rebirth/KVRelicStoneNum.h"

#include "foundations/Utility.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
std::string T(std::string_view term) { return ZNGameManager::T(term); }
} // namespace

int KVRelicStoneNum::PassLv() { return ZNDataManager::Instance().GetMaxPassLevel(); }

int KVRelicStoneNum::SumZoom() {
    // Level 150 gives 50 / 10 + 1 = 6. Truncation makes 91 to 109 all give 1, while 90 gives -1 +
    // 1 = 0, which wipes out the whole reward.
    const int steps = (PassLv() - 100) / 10 + 1; // truncating toward zero, as the factor always has
    return steps > 0 ? steps : 0;
}

void KVRelicStoneNum::GetData() {
    auto& dm = ZNDataManager::Instance();
    BillingInfo.clear();
    // The first stone comes at level 91, the same level at which the factor leaves zero.
    TowerLevelStone = PassLv() >= 91 ? Number(PassLv() - 90) : Number::Zero;
    CastleLevel = dm.getMainCastleLevel();
    // Integer division drops the rest, so castle level 11 pays 11 / 3 = 3 stones. Knights, potions
    // and equipment are cut down in the same way.
    CastleLevelStone = Number(CastleLevel / CastleLevelZoom);
    KnightNum = dm.getStar5KnightsNum();
    MaxKnightNum = dm.getStar5MaxLvKnightsNum();
    KnightNumStone = Number(KnightNum / KnightNumZoom + MaxKnightNum / MaxKnightNumZoom);
    ItemNum = dm.getAchievementDataByType("forgePotion");
    ItemNumStone = Number(ItemNum / ItemNumZoom);
    const Number coins = dm.GetCoin();
    // GoldNum serves the printed line only; the stones are computed from the Number itself. The
    // cap is reached at 100 million coins.
    GoldNum = coins.ConvertNumberToLong();
    GoldNumStone = coins / float(GoldNumZoom);
    if (GoldNumStone > kGoldStoneCap) GoldNumStone = Number(kGoldStoneCap);
    EquipNum = dm.getStar5EquipmentsNum();
    EquipNumStone = Number(EquipNum / EquipNumZoom);
    const Number parts =
        TowerLevelStone + CastleLevelStone + KnightNumStone + ItemNumStone + GoldNumStone + EquipNumStone;
    // The factor applies to the sum of the parts: 50 stones at factor 6 become 300. Crystals are
    // taken from that multiplied total, so 20000 stones bring 2.
    StoneSumNum = parts * float(SumZoom());
    CrystalNum = dm.playerData->unlockedChapter() >= 1 ? StoneSumNum / float(CrystalZoom) : Number::Zero;
    buildBillingInfo();
}

std::string KVRelicStoneNum::GetTextColor(std::string_view color, const std::string& text) {
    const char* tag = color == "red"     ? "<color=#FF0000FF>"
                      : color == "green" ? "<color=#68C26CFF>"
                      : color == "blue"  ? "<color=#3485FFFF>"
                                         : nullptr;
    return tag ? tag + text + "</color>" : std::string();
}

std::string KVRelicStoneNum::line(std::string_view term, const std::string& count, const Number& part) {
    return T(term) + count + "->" + T("ElfStone") + GetTextColor("green", part.ToString()) + "\n";
}

void KVRelicStoneNum::buildBillingInfo() {
    auto n = [](long long v) { return std::to_string(v); };
    std::string& b = BillingInfo;
    b += line("ElfStone_CurrLv", n(PassLv()), TowerLevelStone);
    b += line("ElfStone_GuildNum", n(CastleLevel), CastleLevelStone);
    // KnightNumStone holds both knight parts together, so each is divided again here to get a line
    // of its own.
    b += line("ElfStone_5StarKnightsNum", n(KnightNum), Number(KnightNum / KnightNumZoom));
    b += line("ElfStone_MaxLvKnightsNum", n(MaxKnightNum), Number(MaxKnightNum / MaxKnightNumZoom));
    b += line("ElfStone_ForgePotionNum", n(ItemNum), ItemNumStone);
    b += line("ElfStone_GoldNum", n(GoldNum), GoldNumStone);
    b += line("ElfStone_MaxLvEquipNum", n(EquipNum), EquipNumStone);
    b += Utility::ReplaceAll(T("ElfStone_Dimension_Text"), "{0}", n(SumZoom())) + "\n";
    b += "<color=#FF7660>" + T("ElfStoneAvailable") + ":" + StoneSumNum.ToString() + "</color>\n";
    if (!(CrystalNum == 0)) b += Utility::ReplaceAll(T("C7ForgeText5"), "{0}", CrystalNum.ToString());
    b += "\n" + T("NewSceneText34");
}
