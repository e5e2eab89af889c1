// Potions and materials: their detail, using a potion on a knight with the preview of
// its gain, summoning a special knight from 50 stones.
#include "items/KVBagItemDetail.h"

#include "knights/roster/KVHeroInfo.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNStatComponents.h"
#include "shell/badges/KVEquipUpTimes.h"
#include "shell/pages/KVSingleBagItem.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>
#include <cmath>

namespace {
std::string bagItemDetailUseTerm(const std::string& term) { return ZNGameManager::T(term); }
void bagItemDetailUseMessage(const std::string& text) { YWPopoutController::CreatePopoutMessage(text, 901); }

// The search resumes after the inserted text, so a replacement that itself contains `from` is not
// replaced again. `from` must not be empty, or the loop would find a match at each position
// without end.
std::string replaceAll(std::string text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct SummonStone {
    int stone, knight;
};
// The pairs are looked up and not computed, because the ids do not run in step: stone 10079 gives
// knight 10000006, while the lower stone 10074 gives 10000007.
constexpr SummonStone kSummonStones[] = {{10068, 10000001}, {10069, 10000002}, {10070, 10000003},
                                         {10071, 10000004}, {10072, 10000005}, {10079, 10000006},
                                         {10074, 10000007}, {10104, 10000008}, {10105, 10000009}};
constexpr int kSummonStoneCost = 50;
constexpr int kExpPotions[] = {10090, 10091, 10092};

bool isFiveStarStone(int id) { return (id >= 10068 && id <= 10072) || id == 10074 || id == 10079; }
bool isAwakeStone(int id) { return id >= 10025 && id <= 10035; }
} // namespace

// Until these two blocks exist, getKnightDataAddNumByUsePowerUpStone returns a default Number.
// They are filled afresh for a preview.
void KVBagItemDetail::Awake() {
    originTrainHero = gameObject().addComponent<ZNHero>();
    afterTrainHero = gameObject().addComponent<ZNHero>();
}

int KVBagItemDetail::rareKnightOfStone(int materialId) {
    for (const auto& s : kSummonStones)
        if (s.stone == materialId) return s.knight;
    return 0;
}

// Stones 10072, 10079 and 10074 share one flag. An id without a flag counts as owned, so
// initMaterialDetail offers no summon for it.
bool KVBagItemDetail::rareKnightFlag(int materialId) const {
    const auto& p = *ZNDataManager::Instance().playerData;
    switch (materialId) {
    case 10068: return p.rareKnight1Owned();
    case 10069: return p.rareKnight2Owned();
    case 10070: return p.rareKnight3Owned();
    case 10071: return p.rareKnight4Owned();
    case 10072:
    case 10079:
    case 10074: return p.rareKnight5Owned();
    case 10104: return p.rareKnight8Owned();
    case 10105: return p.rareKnight9Owned();
    default: return true;
    }
}

void KVBagItemDetail::initPotionDetail() {
    auto* card = bagItem.get();
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV("potion");
    // With no card or no matching row the method returns before it touches a field, so whatever
    // was shown before stays.
    const TableRow* row = card ? rows.findRow("id", std::to_string(card->itemId)) : nullptr;
    if (!row) return;
    auto& dm = ZNDataManager::Instance();
    if (auto* img = itemImg.get()) img->sprite = "Sprites/PotionImage/" + row->getString("image");
    setText(itemName, bagItemDetailUseTerm("POTION_NAME_" + row->getString("id")));
    // Rarity counts from 1 and the frames from 0: rarity 3 takes equipFrameSps[2]. A rarity
    // outside the list leaves the frame as it is.
    const int rarity = KVSingleBagItem::getInteger((*row)["rarity"]);
    if (auto* f = frameImg.get(); f && rarity >= 1 && size_t(rarity) <= equipFrameSps.size())
        f->sprite = equipFrameSps[size_t(rarity - 1)];
    specialStr = row->getString("special");
    parseSpecialStr();
    setText(levelText, bagItemDetailUseTerm("LV.") + std::to_string(card->itemLevel));
    if (auto* u = itemUpTimes.get()) u->initequipUpNum(card->itemUpLv);
    sellPrice = getSellPriceBySellPrice(Number((*row)["buyPrice-gold"]));
    setText(itemType, bagItemDetailUseTerm("Item"));
    setText(itemDes, dm.GetPotionDes(bagItemDetailUseTerm(row->getString("des")), specialStr, true));
    canUseInGame = KVSingleBagItem::getInteger((*row)["canUseInGame"]) == 1;
    refreshBtnStates();
    zeroPriceRule();
}

// Splits a text such as "addHPPermanent:20" into the function name, which the preview and
// usePotionToStrenthenHero compare, and the amount, kept in param. Without a colon the whole text
// is the name.
void KVBagItemDetail::parseSpecialStr() {
    const size_t colon = specialStr.find(':');
    potionFuncionName = specialStr.substr(0, colon);
    const std::string value = colon == std::string::npos ? "" : specialStr.substr(colon + 1);
    // The amount grows by the getMgDmgPerc percentage: at 50 the factor is 1.5, so 3 becomes 4.5
    // and rounds to 4, while 5 becomes 7.5 and rounds to 8.
    const double f = double(ZNDataManager::Instance().getMgDmgPerc()) / 100.0 + 1.0;
    param = int(std::nearbyint(f * double(ZNDataManager::getInteger(value)))); // halves to even
}

// The flag works inversely here: a potion with canUseInGame set gets no use button in the detail.
void KVBagItemDetail::refreshhUseBtnState() { show(useBtn, !canUseInGame && !showsWornItem); }

void KVBagItemDetail::showHeroesSelectPanel() {
    auto& gm = ZNGameManager::Instance();
    // Both fields are set before the hook runs, so that the shared picker finds its mode already
    // chosen.
    gm.isSelectKnight = true;
    gm.knightSelectType = ZNConstants::KnightSelectType::UsePotion;
    hooks(engine()).showHeroesSelectPanel(*this);
}

// Only asks: the gain is worked out for the question, and nothing is spent until the player
// confirms. Experience potions are refused up front for a knight already at the maximum, so none
// is wasted.
void KVBagItemDetail::useOnePotionBtnTapped(int heroHashcode, const std::string& knightName) {
    auto* card = bagItem.get();
    if (!card || showsWornItem) return;
    const bool expPotion = std::find(std::begin(kExpPotions), std::end(kExpPotions), card->itemId) !=
                           std::end(kExpPotions);
    if (expPotion && ZNDataManager::Instance().checkKnightsMaxExp(heroHashcode)) {
        bagItemDetailUseMessage(bagItemDetailUseTerm("PotionExpMax"));
        return;
    }
    const Number gain = getKnightDataAddNumByUsePowerUpStone(heroHashcode);
    std::string text = bagItemDetailUseTerm(expPotion ? "UsePotionHintExp" : "UsePotionHint");
    text = replaceAll(std::move(text), "{0}", itemName ? itemName->text : "");
    text = replaceAll(std::move(text), "{1}", knightName);
    text = replaceAll(std::move(text), "{2}", "<color=#ffdf2c>" + gain.ToString() + "</color>");
    using Action = YWPopoutController::PopoutWindowAlertActionType;
    // The answer comes later, when the detail may be gone or may hold another card, so the
    // callback keeps a Ref and looks both up again instead of capturing raw pointers.
    platform::Ref<KVBagItemDetail> self(*this);
    YWPopoutController::CreatePopoutAlert(
        "", text, 901, true, YWPopoutController::PopoutWindowAlertType::ConfrimOrCancel,
        [self, heroHashcode](YWPopoutController&, Action a) {
            auto* d = self.get();
            auto* c = d ? d->bagItem.get() : nullptr;
            if (a != Action::OnConfirm || !c) return;
            c->itemNum -= 1;
            ZNDataManager::Instance().consumePotion(c->itemId, 1);
            if (c->itemNum <= 0)
                d->closeBtnTapped();
            else
                d->refreshBtnStates();
            d->usePotionToStrenthenHero(heroHashcode);
            bagItemDetailUseMessage(bagItemDetailUseTerm("UseSuccess"));
        },
        "con");
}

// The names must match those in getKnightDataAddNumByUsePowerUpStone, or the gain in the question
// and the effect would differ. A name not listed changes nothing.
void KVBagItemDetail::usePotionToStrenthenHero(int heroHashcode) {
    auto& dm = ZNDataManager::Instance();
    const Number x(param);
    const std::string& f = potionFuncionName;
    if (f == "addHPPermanent") dm.addHeroPermanentHp(heroHashcode, x);
    else if (f == "addSTRPermanent") dm.addHeroPermanentStr(heroHashcode, x);
    else if (f == "addDEFPermanent") dm.addHeroPermanentDef(heroHashcode, x);
    else if (f == "addMPPermanent") dm.addHeroPermanentMp(heroHashcode, x);
    else if (f == "addMgDamagePermanent") dm.addHeroPermanentMgDamage(heroHashcode, x);
    else if (f == "addExp") dm.addKnightExp(heroHashcode, x);
}

// Previews the gain by building the knight twice, without and with the potion, and subtracting the
// stat. The result thus includes whatever initHeroData and addRelicEffect make of the added
// amount, which param alone would not show. The potion itself is not applied here.
Number KVBagItemDetail::getKnightDataAddNumByUsePowerUpStone(int heroHashcode) {
    auto& dm = ZNDataManager::Instance();
    const auto knight = dm.GetHeroOwnedByHashcode(heroHashcode);
    auto* origin = originTrainHero.get();
    auto* after = afterTrainHero.get();
    if (!knight || !origin || !after) return Number();
    // Experience is no stat of the two blocks, so the amount itself is the answer.
    if (potionFuncionName == "addExp") return Number(param);
    const int id = dm.getHeroIdByHashCode(heroHashcode);
    int career = ZNDataManager::getHeroCareerById(id);
    // Careers from 23 up are folded onto lower numbers before the block is built: 23 becomes 9 and
    // 27 becomes 13 (minus 14), 28 becomes 11 (minus 17).
    if (career >= 23) career -= career >= 28 ? 17 : 14;
    const auto def = dm.GetHeroDataByID(id, knight->starNumUpgradeTimes());
    // The starting values are the hero's data for its star upgrades plus the potion amounts the
    // knight has already taken.
    struct Base {
        Number hp, str, mg, mp;
        int defence = 0;
    } base{def.hp + Number(knight->n_hpPotionAdd()), def.str + Number(knight->n_strPotionAdd()),
           def.mgDamage + Number(knight->n_mgDamagePotionAdd()), def.mp + Number(knight->n_mpPotionAdd())};
    const int level = dm.getLevelByExp(Number(knight->n_exp()));
    const auto build = [&](ZNHero& block, const Base& b) {
        block.initHeroData(ZNConstants::CareerType(career), level, def.starNum, b.hp, b.str, b.defence, 0, 0, 0, 0, 0, 0,
                           Number(), b.mg, 0, b.mp, Number(), id, "", knight->wakeNum());
        block.addRelicEffect();
    };
    build(*origin, base);
    // Defence starts at 0 in the base, so raised.defence is simply set to param, while the other
    // stats add p to what they have. Only the difference between the blocks is used.
    Base raised = base;
    const Number p(param);
    const std::string& f = potionFuncionName;
    if (f == "addHPPermanent") raised.hp = raised.hp + p;
    else if (f == "addSTRPermanent") raised.str = raised.str + p;
    else if (f == "addMPPermanent") raised.mp = raised.mp + p;
    else if (f == "addMgDamagePermanent") raised.mg = raised.mg + p;
    else if (f == "addDEFPermanent") raised.defence = param;
    else return Number(100);
    build(*after, raised);
    if (f == "addHPPermanent") return after->HP - origin->HP;
    if (f == "addSTRPermanent") return after->STR - origin->STR;
    if (f == "addMPPermanent") return after->MP - origin->MP;
    if (f == "addMgDamagePermanent") return after->MGDamage - origin->MGDamage;
    return Number(after->DEF - origin->DEF);
}

void KVBagItemDetail::initMaterialDetail() {
    auto* card = bagItem.get();
    // Yields by position: stone 10025 gives 1 and 10035 gives 11. The description below and
    // resolveBtnTapped both read this table.
    for (size_t k = 0; k < awakeStoneNum.size(); ++k) awakeStoneNum[k] = int(k) + 1;
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV("material");
    const TableRow* row = card ? rows.findRow("id", std::to_string(card->itemId)) : nullptr;
    if (!row) return;
    const int id = card->itemId;
    if (auto* img = itemImg.get()) img->sprite = "Sprites/Material_assets/material" + std::to_string(id);
    setText(itemName, bagItemDetailUseTerm(row->getString("name")));
    const int rarity = KVSingleBagItem::getInteger((*row)["rarity"]);
    if (auto* f = frameImg.get(); f && rarity >= 1 && size_t(rarity) <= equipFrameSps.size())
        f->sprite = equipFrameSps[size_t(rarity - 1)];
    setText(levelText, "LV." + std::to_string(card->itemLevel));
    if (auto* u = itemUpTimes.get()) u->initequipUpNum(card->itemUpLv);
    sellPrice = getSellPriceBySellPrice(Number((*row)["buyPrice-gold"]));
    setText(itemType, bagItemDetailUseTerm("Material"));
    // The general text comes first and the more special cases overwrite it, so the order of these
    // tests decides which text wins.
    std::string des = bagItemDetailUseTerm("MaterialDesText");
    if ((*row)["materialType"] == "badge") des = replaceAll(bagItemDetailUseTerm("MaterialBadgeDesText"), "{0}", std::to_string(rarity));
    if (isFiveStarStone(id)) des = ZNDataManager::getFiveRareKnightStoneDes(id);
    if (id == 10073) des = bagItemDetailUseTerm("AwakeStoneHint");
    if (isAwakeStone(id)) des = replaceAll(bagItemDetailUseTerm("Decompose"), "{0}", std::to_string(awakeStoneNum[size_t(id - 10025)]));
    setText(itemDes, des);
    refreshBtnStates();
    // Must run before the summon button is decided: it clears outdated owned flags, and
    // rareKnightFlag reads them right after.
    checkRareKnightOwnState();
    show(summonBtn, rareKnightOfStone(id) != 0 && !rareKnightFlag(id));
    show(resolveBtn, isAwakeStone(id));
}

// Only clears flags and never sets them, so that a knight marked as owned but no longer held can
// be summoned again.
void KVBagItemDetail::checkRareKnightOwnState() {
    auto& dm = ZNDataManager::Instance();
    auto& p = *dm.playerData;
    const auto owned = [&](int id) { return dm.checkHeroOwned(id); };
    if (p.rareKnight1Owned() && !owned(10000001)) p.set_rareKnight1Owned(false);
    if (p.rareKnight2Owned() && !owned(10000002)) p.set_rareKnight2Owned(false);
    if (p.rareKnight3Owned() && !owned(10000003)) p.set_rareKnight3Owned(false);
    if (p.rareKnight4Owned() && !owned(10000004)) p.set_rareKnight4Owned(false);
    // The shared flag survives only when all three knights are held. Lacking one of them clears
    // it, which opens the summon for all three stones.
    for (int id : {10000005, 10000006, 10000007})
        if (p.rareKnight5Owned() && !owned(id)) p.set_rareKnight5Owned(false);
    if (p.rareKnight8Owned() && !owned(10000008)) p.set_rareKnight8Owned(false);
    if (p.rareKnight9Owned() && !owned(10000009)) p.set_rareKnight9Owned(false);
}

// The refusals come before isProccessingSummon is set, because only the end of IEGet5StarKnight
// clears it. While it is set, a second tap cannot spend another 50 stones.
void KVBagItemDetail::summonBtnTapped() {
    auto* card = bagItem.get();
    if (!card || showsWornItem) return;
    auto& dm = ZNDataManager::Instance();
    if (!dm.checkIfCanHireKnight()) return bagItemDetailUseMessage(bagItemDetailUseTerm("GuildFull"));
    if (card->itemNum < kSummonStoneCost) return bagItemDetailUseMessage(bagItemDetailUseTerm("NeedSummonStoneNum"));
    if (isProccessingSummon) return;
    isProccessingSummon = true;
    dm.consumeMaterial(card->itemId, kSummonStoneCost);
    getRareKnigts(rareKnightOfStone(card->itemId));
    show(summonBtn, false);
}

void KVBagItemDetail::getRareKnigts(int rareKnightId) { startCoroutine(IEGet5StarKnight(rareKnightId)); }

// Runs across frames: the animation has 1.5 seconds, then the panel opens with the knight at level
// 1, and a second later the animation fades out and the summon lock is released. The stones are
// already spent when this starts.
platform::Sequence KVBagItemDetail::IEGet5StarKnight(int rareKnightId) {
    if (auto* anim = getKnightAnim.get()) {
        anim->setActive(true);
        anim->transform.localScale = {1, 1};
        UIEffectManager::Instance().showAnimFadeIn(*anim);
    }
    co_await platform::waitSeconds(1.5f);
    if (auto* panel = rareHeroInfoPanel.get()) {
        panel->setActive(true);
        UIEffectManager::Instance().showAnimFadeIn(*panel);
        // The card is told which knight to show before its panel is filled. Its own getRareKnigts,
        // not the method of this class, is called last.
        if (auto* card = panel->getComponentInChildren<KVHeroInfo>(true)) {
            card->currentSelectHeroId = rareKnightId;
            card->currentSelectHeroExp = Number(1);
            card->currentSelectHeroLv = 1;
            card->initHeroInfoPanel(0, "0", "0", "0", "0");
            card->getRareKnigts();
        }
    }
    co_await platform::waitSeconds(1.0f);
    if (auto* anim = getKnightAnim.get()) UIEffectManager::Instance().hideAnimFadeOut(*anim);
    isProccessingSummon = false;
}
