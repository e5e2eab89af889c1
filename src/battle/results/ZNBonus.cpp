/*
 * Runs the chest choice: one reward is drawn for all chests, a tap or a timer opens one chest or
 * all of them, and the layer then closes. InitAllBonus must come before each showing, since it
 * resets the pictures and the flag that admits only one opening. The reward is granted while its
 * chest is being shown, not when the layer closes.
 */
#include "battle/results/ZNBonus.h"

#include "battle/scene/ZNGameController.h"
#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
constexpr const char* kAutoOpen = "autoOpenARandomBonus";
}

void ZNBonus::InitAllBonus() {
    const Reward reward = createRandomBonus();
    // Every chest holds the same reward, so which one is picked does not change what is won.
    bonus.fill(reward);
    const platform::Color first = bonusImgs[0] ? bonusImgs[0]->color : platform::Color::white();
    for (int i = 0; i < kChests; ++i) {
        if (bonusTrans[size_t(i)]) bonusTrans[size_t(i)]->setActive(false);
        if (lights[size_t(i)]) lights[size_t(i)]->setActive(false);
        if (platform::Image* img = bonusImgs[size_t(i)].get()) {
            // Stops a fade left from the last showing, which would otherwise go on changing the
            // alpha set below.
            platform::tween::kill(*img);
            img->color = first;
            img->color.a = 1;
            img->sprite = boxState[0];
        }
    }
    isProcessing = false;
    // Drops a timer still pending from an earlier showing, so that at most one is waiting.
    cancelInvoke(kAutoOpen);
    ZNDataManager& dm = ZNDataManager::Instance();
    if (dm.settingData->isAutoBattle()) invoke(kAutoOpen, [this] { autoOpenARandomBonus(); }, kAutoOpenSeconds);
}

// Takes the same path as a tap, so it does nothing when the player has already chosen.
void ZNBonus::autoOpenARandomBonus() { bonusBtnTapped(engine().random().Range(0, kChests)); }

void ZNBonus::bonusBtnTapped(int chest) {
    if (isProcessing) return;
    // Stays set until the next InitAllBonus, so a second tap during the animation cannot grant the
    // reward again.
    isProcessing = true;
    if (ZNGameManager::Instance().openAllBonus)
        openAllBonus();
    else
        startCoroutine(IEOpenBonus(chest, true, true));
}

void ZNBonus::openAllBonus() { startCoroutine(IEOpenAll()); }

platform::Sequence ZNBonus::IEOpenAll() {
    // The chests neither dim each other nor close the layer; that is left to this sequence. Its
    // wait adds up the pauses of IEOpenBonus and has to change with them.
    for (int i = 0; i < kChests; ++i) startCoroutine(IEOpenBonus(i, false, false));
    // The three sequences last alike; the layer closes once, after them.
    co_await platform::waitSeconds(OPEN_BONUS_TIME + 0.2f + 1.0f);
    closeBonusLayer();
}

// Fades first, then swaps in the open box with its light, shows and grants the reward, reveals the
// reward object 0.2 s later and leaves it in view for one more second. With `dim`, the other
// chests fade to 0.4.
platform::Sequence ZNBonus::IEOpenBonus(int chest, bool dim, bool closeAfter) {
    const size_t n = size_t(chest);
    if (dim)
        for (size_t i = 0; i < size_t(kChests); ++i)
            if (i != n && bonusImgs[i]) platform::tween::alpha(*bonusImgs[i], 0.4f, OPEN_BONUS_TIME);
    if (bonusImgs[n]) platform::tween::alpha(*bonusImgs[n], 1, OPEN_BONUS_TIME);
    co_await platform::waitSeconds(OPEN_BONUS_TIME);
    if (bonusImgs[n]) bonusImgs[n]->sprite = boxState[1];
    if (lights[n]) lights[n]->setActive(true);
    showBonus(chest);
    co_await platform::waitSeconds(0.2f);
    if (bonusTrans[n]) bonusTrans[n]->setActive(true);
    co_await platform::waitSeconds(1);
    if (closeAfter) closeBonusLayer();
}

void ZNBonus::closeBonusLayer() {
    // A chest opened by hand leaves the timer pending, so it is removed before the layer goes.
    cancelInvoke(kAutoOpen);
    if (ZNGameController* gc = ZNGameController::Instance()) gc->hideBonusLayer();
}

// Shows and grants in one step, so it must run once per opened chest. When all are opened, each
// call adds the reward again.
void ZNBonus::showBonus(int chest) {
    const size_t n = size_t(chest);
    const Reward& r = bonus[n];
    std::string picture, caption;
    switch (r.type) {
    case BonusType::Armor:
    case BonusType::Handheld:
        picture = "Sprites/EquipImage/" + getImageName(r.type == BonusType::Armor ? "armor" : "handheld", r.id);
        caption = ZNGameManager::GetTranslation("Lv.") + std::to_string(r.lv);
        break;
    // Stones and potions leave the caption empty, which also clears a text from an earlier
    // showing.
    case BonusType::Stone: picture = "Sprites/EquipImage/" + getImageName("stone", r.id); break;
    case BonusType::Potion: picture = "Sprites/PotionImage/" + getImageName("potion", r.id); break;
    case BonusType::Gem:
        picture = "Sprites/ShareImage/diamond";
        caption = r.amount.ToString() + " " + ZNGameManager::T("Diamonds");
        break;
    // Any type not named above is shown as coins.
    default:
        picture = "Sprites/ShareImage/Gold";
        caption = r.amount.ToString() + " " + ZNGameManager::T("Coins");
        break;
    }
    if (bonusPics[n]) bonusPics[n]->sprite = picture;
    if (bonusLvTexts[n]) bonusLvTexts[n]->text = caption;
    // A potion's battle-use flag comes from its row, read just above.
    addBonus(r);
}
