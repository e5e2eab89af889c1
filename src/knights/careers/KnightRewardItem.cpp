/*
 * Draws one reward row from the save and hands over its knight when the claim is tapped. InitItem
 * copies the row's data and calls Refresh, which derives texts, sprites and button state from the
 * saved claim flag and the kingdom level. ClaimBtnTapped tests the conditions and starts IEClaim,
 * which plays the animation, tests again, fills the knight card, sets the flag and refreshes the
 * row.
 */
#include "knights/careers/KnightRewardItem.h"

#include "foundations/Utility.h"
#include "knights/roster/KVHeroInfo.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

using Career = ZNConstants::CareerType;

namespace {
// Refresh indexes this by the numeric value of CareerType, so the order must follow the enum.
constexpr std::array<const char*, 13> kCareerNames = {"Soldier", "Mage",     "Priest",   "Archer", "Paladin",
                                                      "Thief",   "Tramp",    "Elf",      "Angel",  "Assassin",
                                                      "Pugilist", "Dancer", "Tamer"};
// Players see one level more than the save holds, and needLv is in shown levels: a saved 2 meets a
// need of 3.
int shownKingdomLv() { return ZNDataManager::Instance().playerData->kingdomLv() + 1; }
}  // namespace

const std::vector<KnightRewardItem::Data>& KnightRewardItem::rows() {
    // A row's position is its place in the saved flags, so inserting or reordering rows would move
    // existing claims to other knights; new rows belong at the end.
    static const std::vector<Data> table = {
        {3, Career::Soldier, 3},  {3, Career::Priest, 5},   {4, Career::Mage, 8},     {4, Career::Archer, 10},
        {4, Career::Paladin, 13}, {5, Career::Soldier, 16}, {5, Career::Priest, 20},  {5, Career::Mage, 25},
        {5, Career::Thief, 30},   {5, Career::Elf, 36},
    };
    return table;
}

Number KnightRewardItem::rewardExp(int star) {
    static constexpr std::pair<int, int> kBands[] = {{0, 100}, {100, 325}, {325, 675}, {675, 1750}, {1750, 2475}};
    if (star < 1 || star > 5) return Number::Zero;
    // The guard above keeps the index within 0 to 4. A star of 3 takes the third band and draws
    // between 325 and 675.
    const auto [from, to] = kBands[star - 1];
    return Number(platform::Engine::current().random().Range(from, to));
}

void KnightRewardItem::InitItem(const Data& data, int id, platform::Object* panel) {
    _star = data.star;
    _career = data.career;
    _needLv = data.needLv;
    _id = id;
    passLvPanel = panel;
    // Has to be read before Refresh, which paints the text white.
    if (auto* t = claimBtnText.get()) _color = t->color;
    Refresh();
}

bool KnightRewardItem::claimed() const {
    const auto& flags = ZNDataManager::Instance().playerData->knightRewards;
    // A missing list or one too short for this row means unclaimed, so a save with fewer flags
    // than rows still reads correctly.
    return flags && _id >= 0 && size_t(_id) < flags->size() && (*flags)[size_t(_id)];
}

void KnightRewardItem::Refresh() {
    // Clamped so that a star outside 1 to 5 cannot index past StareColor: 0 gives index 0 and 7
    // gives index 4.
    const size_t star = size_t(std::clamp(_star, 1, 5) - 1);
    const int career = int(_career);
    const std::string careerTerm = career >= 0 && career < int(kCareerNames.size()) ? kCareerNames[size_t(career)] : "";
    std::string info = "<color={0}>{1} - {2}</color> {3}  <color=#E73636>{4}</color>";
    info = Utility::ReplaceAll(info, "{0}", StareColor[star]);
    info = Utility::ReplaceAll(info, "{1}", std::to_string(_star));
    info = Utility::ReplaceAll(info, "{2}", ZNGameManager::T("C7ShareText19"));
    info = Utility::ReplaceAll(info, "{3}", ZNGameManager::T("Knight"));
    info = Utility::ReplaceAll(info, "{4}", ZNGameManager::T(careerTerm));
    if (auto* t = knightRewardInfo.get()) t->text = info;
    if (auto* t = knightRewardNeed.get()) t->text = ZNGameManager::T("updateKingLv") + std::to_string(_needLv);
    if (auto* t = knightRewardProgress.get())
        t->text = std::to_string(shownKingdomLv()) + "/" + std::to_string(_needLv);
    if (auto* img = icon.get(); img && star < heroSprites.size()) img->sprite = heroSprites[star];
    const bool isClaimed = claimed();
    auto* btn = claimBtn.get();
    auto* btnImg = btn ? btn->gameObject().getComponent<platform::Image>() : nullptr;
    // The row is first given its locked look, and only a claimable one gets past the return below
    // to have it undone.
    if (btn) btn->interactable = false;
    if (btnImg && btnSprites.size() > 1) btnImg->sprite = btnSprites[1];
    if (auto* t = claimBtnText.get()) {
        t->color = platform::Color::white();
        t->text = ZNGameManager::T(isClaimed ? "Claimed" : "Claim");
    }
    if (auto* t = knightRewardProgress.get()) t->gameObject().setActive(!isClaimed);
    if (isClaimed || shownKingdomLv() < _needLv) return;
    if (btn) btn->interactable = true;
    if (btnImg && !btnSprites.empty()) btnImg->sprite = btnSprites[0];
    if (auto* t = claimBtnText.get()) t->color = _color;
}

void KnightRewardItem::ClaimBtnTapped() {
    if (claiming_ || claimed() || shownKingdomLv() < _needLv) return;
    if (!ZNDataManager::Instance().checkIfCanHireKnight())
        return (void)YWPopoutController::CreatePopoutMessage(ZNGameManager::T("GuildFull"), 901);
    // Blocks further taps for the 1.4 seconds IEClaim waits, as the saved flag is not yet set by
    // then.
    claiming_ = true;
    startCoroutine(IEClaim());
}

platform::Sequence KnightRewardItem::IEClaim() {
    if (auto* anim = getKnightAnim.get()) anim->setActive(true);
    if (auto* sound = YWSoundManager::Instance()) sound->PlayButtonSound(7);
    co_await platform::waitSeconds(1.1f);
    if (auto* anim = getKnightAnim.get()) anim->setActive(false);
    co_await platform::waitSeconds(0.3f);
    // Can be released before the grant, because nothing below suspends and no tap can come in
    // before the flag is written.
    claiming_ = false;
    // Checked again at the grant: the roster may have filled during the animation.
    if (claimed() || !ZNDataManager::Instance().checkIfCanHireKnight()) {
        if (!claimed()) YWPopoutController::CreatePopoutMessage(ZNGameManager::T("GuildFull"), 901);
        co_return;
    }
    if (auto* card = rareHeroInfoPanel.get()) {
        card->setActive(true);
        UIEffectManager::Instance().showAnimFadeIn(*card);
    }
    if (auto* card = rareHeroInfo.get()) {
        // The card receives id, experience and level through its fields, so they are set before
        // the two calls. The level equals the star: a 4-star knight starts at level 4.
        card->currentSelectHeroId = ZNDataManager::CreateHeroId(int(_career), _star);
        card->currentSelectHeroExp = rewardExp(_star);
        card->currentSelectHeroLv = _star;
        card->initHeroInfoPanel(0, "0", "0", "0", "0");
        card->getRareKnigts();
    }
    auto& p = *ZNDataManager::Instance().playerData;
    if (p.knightRewards) {
        // Grows the list just far enough, with skipped rows unclaimed: for _id 4, a list of 2
        // becomes 5 long.
        if (size_t(_id) >= p.knightRewards->size()) p.knightRewards->resize(size_t(_id) + 1, false);
        (*p.knightRewards)[size_t(_id)] = true;
        p.Set_knightRewards();
    }
    Refresh();
}
