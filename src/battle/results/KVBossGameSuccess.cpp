/*
 * Fills the result panel after a boss fight and, on a win, moves the player's progress on. Coins,
 * drops, hints and the advert button are set up for both outcomes; a lost fight returns before any
 * progress is written. The order matters around the chapter count: the boss name is read before
 * the win raises it, the text about the next chapter after.
 */
#include "battle/results/KVBossGameSuccess.h"

#include "foundations/Utility.h"
#include "platform/engine/engine.h"
#include "platform/engine/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/pages/KVPageController.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

void KVBossGameSuccess::initGameSuccessPanel(const Number& goldGot, bool success) {
    ZNDataManager& dm = ZNDataManager::Instance();
    const std::string& language = platform::currentLanguage();
    const size_t look = language == "Chinese (Simplified)" ? 1 : language == "Chinese (Traditional)" ? 2 : 0;
    // The pictures lie in two blocks of three, won first. A lost fight in Traditional Chinese
    // takes 2 + 3 = 5, the last entry; a language without its own picture uses the English one.
    if (resImg) resImg->sprite = resSps[look + (success ? 0 : 3)];
    engine().time().setTimeScale(1);
    dm.settingData->set_battleTimes(dm.settingData->battleTimes() + 1);
    showCoinsAndDrops(goldGot);
    showDropList();
    showFailHintText();
    failCountDown = 1;
    hintsRunning_ = true;
    CDTime = 0;
    if (YWSoundManager* sound = YWSoundManager::Instance()) sound->PlayButtonSound(7);
    // The boss panel counts the adverts used, not those left.
    const bool left = doubleCoinsLeftToday(kDailyDoubleCoins);
    if (doubleCoinBtn) doubleCoinBtn->setActive(left);
    const bool torven = ZNGameManager::Instance().channelType == ZNConstants::ChannelType::TORVEN;
    if (left && doubleCoinTimesText)
        doubleCoinTimesText->text = ZNGameManager::T(torven ? "doubleCoinTimesLeft_2" : "doubleCoinTimesLeft") + " " +
                                    std::to_string(dm.settingData->doubleCoinTimes()) + "/" +
                                    std::to_string(kDailyDoubleCoins);
    // The names repeat after seven chapters: a count of 6 gives C7BossName7, a count of 7 gives
    // C7BossName1 again. This must stay above addUnlockedChapter, or a win would show the
    // following boss.
    if (currChapterText)
        currChapterText->text = ZNGameManager::T("C7BossName" + std::to_string(dm.getUnlockedChapter() % kBosses + 1));
    if (!success) {
        if (enableNextChapter) enableNextChapter->text = "";
        return;
    }
    dm.playerData->set_showChapterEndDia(true);
    dm.SetDimension(dm.GetDimension() + 1);
    dm.addUnlockedChapter();
    // The count is already raised here. With 4 before the win it is now 5, and the text shows 6.
    if (enableNextChapter)
        enableNextChapter->text =
            Utility::ReplaceAll(ZNGameManager::T("C7ShareText16"), "{0}", std::to_string(dm.getUnlockedChapter() + 1));
}
