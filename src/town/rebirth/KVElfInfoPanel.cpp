/*
 * Turns one reading of KVRelicStoneNum into the calculator's text. GetData fills the figures,
 * S::line formats each source of stones, and the factor, the total and the crystals are appended
 * before the whole string goes to a single label.
 */
#include "town/rebirth/KVElfInfoPanel.h"

#include "foundations/Utility.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVRelicStoneNum.h"

// The mode changes only the title; the body lists both the stones and the crystals either way.
void KVElfInfoPanel::initElfInfoPanel(bool crystalMode) {
    using S = KVRelicStoneNum;
    auto T = [](std::string_view term) { return ZNGameManager::T(term); };
    if (titleText) titleText->text = T(crystalMode ? "C7ElfStore3" : "ElfStoneInfo");
    S s;
    // Must run before the lines are built, since the counts and stone amounts below are read from
    // this object.
    s.GetData();
    auto n = [](int v) { return std::to_string(v); };
    std::string calc;
    calc += S::line("ElfStone_CurrLv", n(S::PassLv()), s.TowerLevelStone);
    // The two knight lines work out their stones here, as the count divided by its zoom; the other
    // lines show an amount taken ready-made from s.
    calc += S::line("ElfStone_5StarKnightsNum", n(s.KnightNum), Number(s.KnightNum / S::KnightNumZoom));
    calc += S::line("ElfStone_MaxLvKnightsNum", n(s.MaxKnightNum), Number(s.MaxKnightNum / S::MaxKnightNumZoom));
    calc += S::line("ElfStone_GoldNum", ZNDataManager::Instance().GetCoin().ToString(), s.GoldNumStone);
    calc += S::line("ElfStone_GuildNum", n(s.CastleLevel), s.CastleLevelStone);
    calc += S::line("ElfStone_ForgePotionNum", n(s.ItemNum), s.ItemNumStone);
    calc += S::line("ElfStone_MaxLvEquipNum", n(s.EquipNum), s.EquipNumStone);
    calc += "\n" + Utility::ReplaceAll(T("ElfStone_Dimension_Text"), "{0}", n(S::SumZoom())) + "\n";
    calc += "<color=#FF7660>" + T("ElfStoneAvailable") + ":" + s.StoneSumNum.ToString() + "</color>\n";
    calc += Utility::ReplaceAll(T("C7ForgeText5"), "{0}", s.CrystalNum.ToString());
    if (elfStoneCalcuText) elfStoneCalcuText->text = calc;
    if (currStoneText) currStoneText->text.clear();
}

std::string KVElfInfoPanel::getTextColor(std::string_view color, const std::string& text) {
    return KVRelicStoneNum::GetTextColor(color, text);
}

void KVElfInfoPanel::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
