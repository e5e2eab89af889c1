// Coins, gems, elf stones, crystals, medals, essence and advert tickets.
#include "data/GDEDataManager.h"
#include "foundations/NotificationCenter.h"
#include "rules/HXCounter.h"
#include "rules/ZNDataManager.h"

namespace {
// The largest single coin gain that still counts for the "earnGold" achievement.
const Number kUncountedCoinGain("1000000000");

constexpr int kTicketsThatSkipAds = 50;

// Observers run inside the post, after the record holds the new amount.
void announce(ZNDataManager& m, std::string_view name) {
    NotificationCenter::DefaultCenter().PostNotification(&m, name);
}

std::string stored(const Number& n) { return n.ConvertNumberToString(); }
}  // namespace

// ---- coins -----------------------------------------------------------------------------

Number ZNDataManager::GetCoin() const { return Number(playerData->n_coin()); }

void ZNDataManager::SetCoin(const Number& val) { playerData->set_n_coin(stored(val)); }

void ZNDataManager::AddCoin(const Number& val) {
    playerData->set_n_coin(stored(GetCoin() + val));
    if (val < kUncountedCoinGain) addAchievementDataByType("earnGold", getInteger(stored(val)));
    announce(*this, "CoinsNumberChanged");
}

void ZNDataManager::AddCoin(int val) { AddCoin(Number(val)); }

void ZNDataManager::SubCoin(const Number& val) {
    playerData->set_n_coin(stored(GetCoin() - val));
    announce(*this, "CoinsNumberChanged");
}

void ZNDataManager::SubCoin(int val) { SubCoin(Number(val)); }

// ---- gems ------------------------------------------------------------------------------

int ZNDataManager::GetGem() const { return playerData->gem(); }

void ZNDataManager::ChangeGem(int val) {
    if (val > 0) addAchievementDataByType("earnGem", val);
    if (val < 0) {
        // Spending counts for the rebate offer only while its period runs; an end time
        // that does not read counts as a period that has ended.
        auto end = DateTime::parseMoment(playerData->gemConsumEndTime());
        if (end && *end > getMyCurrTime())
            playerData->set_playerConsumeGemNum(HXCounter::add(playerData->playerConsumeGemNum(), -int64_t(val)));
    }
    playerData->set_gem(HXCounter::add(playerData->gem(), val));
    GDEDataManager::Save();
    if (val != 0) {
        platform::logInfo("merrow ChangeGem ", val);
        announce(*this, "GemsNumberChanged");
    }
}

// ---- elf stones, crystals, medals, essence ---------------------------------------------

Number ZNDataManager::getElfStoneNum() const { return Number(playerData->n_elfStone()); }

void ZNDataManager::addElfStoneNum(const Number& val) {
    playerData->set_n_elfStone(stored(getElfStoneNum() + val));
    announce(*this, "ElfStoneNumberChanged");
}

void ZNDataManager::subElfStoneNum(const Number& val) {
    playerData->set_n_elfStone(stored(getElfStoneNum() - val));
    announce(*this, "ElfStoneNumberChanged");
}

Number ZNDataManager::getCrystalNum() const { return Number(playerData->n_crystal()); }

void ZNDataManager::addCrystalNum(const Number& val) {
    playerData->set_n_crystal(stored(getCrystalNum() + val));
    announce(*this, "CrystalNumberChanged");
}

void ZNDataManager::subCrystalNum(const Number& val) {
    playerData->set_n_crystal(stored(getCrystalNum() - val));
    announce(*this, "CrystalNumberChanged");
}

void ZNDataManager::subCrystalNum(int val) { subCrystalNum(Number(val)); }

// Medals and essence are not announced: their screens refresh by their own means.
Number ZNDataManager::getMedalNum() const { return Number(playerData->n_medal()); }
void ZNDataManager::addMedalNum(const Number& val) { playerData->set_n_medal(stored(getMedalNum() + val)); }
void ZNDataManager::subMedalNum(const Number& val) { playerData->set_n_medal(stored(getMedalNum() - val)); }
void ZNDataManager::subMedalNum(int val) { subMedalNum(Number(val)); }

Number ZNDataManager::getEssenceNum() const { return Number(playerData->n_essence()); }
void ZNDataManager::addEssenceNum(const Number& val) { playerData->set_n_essence(stored(getEssenceNum() + val)); }
void ZNDataManager::subEssenceNum(const Number& val) { playerData->set_n_essence(stored(getEssenceNum() - val)); }
void ZNDataManager::subEssenceNum(int val) { subEssenceNum(Number(val)); }

// ---- advert tickets --------------------------------------------------------------------

int ZNDataManager::getAdsTicketsNum() const { return playerData->AdsTicketNum(); }

// Fifty tickets held at once turn adverts off for good; nothing turns them back on.
void ZNDataManager::changeAdsTicketsNum(int val) {
    int tickets = HXCounter::add(playerData->AdsTicketNum(), val);
    if (tickets >= kTicketsThatSkipAds) settingData->set_SkipAllAds(1);
    playerData->set_AdsTicketNum(tickets < 0 ? 0 : tickets);
}
