/*
 * Exercises the player's currencies through ZNDataManager: coins, gems, elf stones, crystals,
 * medals, essence and advert tickets. Most tests run a table of cases, where each case restarts
 * the game, sets starting amounts, applies one operation and compares the stored value with the
 * expected one. Two helpers look at the effects from outside the manager: one decodes the save
 * file on the device, the other is a component that records announcements as they arrive. Big
 * amounts are compared as decimal text, since they may be far larger than an integer type can
 * hold.
 */
#include "data/GDESaveReader.h"
#include "foundations/NotificationCenter.h"
#include "platform/engine/files.h"
#include "support/rules_world.h"

#include <climits>
#include <functional>

namespace {
class Currencies : public RulesTest {};

// The gems as the save file on the device holds them.
int savedGem() {
    // Each step that can come up empty answers INT_MIN, which no case expects. A missing file, one
    // that can't be decoded or an absent field therefore fails the comparison and can't pass for 0
    // gems.
    auto bytes = platform::files::readAll(GDEDataManager::modifiedDataPath());
    if (!bytes) return INT_MIN;
    auto table = GDESaveReader::Decode(*bytes);
    if (!table) return INT_MIN;
    auto item = table->find("playerData");
    if (item == table->end()) return INT_MIN;
    auto gem = item->second.find("gem");
    return gem == item->second.end() ? INT_MIN : std::get<int32_t>(gem->second);
}

// The names serve twice: Wallet sets up an answer for each, and the test registers the wallet with
// the notification center for each. A name has to go through both steps to be heard.
const char* const kAnnounced[] = {"CoinsNumberChanged", "GemsNumberChanged", "ElfStoneNumberChanged",
                                  "CrystalNumberChanged"};

// Writes down every announcement it hears with the amount the player has at that moment.
class Wallet : public platform::Component {
public:
    Wallet() {
        // The lambda copies the pointer, not the text. That holds because the names are string
        // literals, which live as long as the program.
        for (const char* name : kAnnounced)
            answer(name, [this, name](const std::string&) {
                // The amounts are read while the announcement is being delivered. If the manager
                // announced first and stored afterwards, the old amount would be written down and
                // the comparison would fail.
                auto& m = ZNDataManager::Instance();
                heard.push_back(std::string(name) + " " + m.GetCoin().ConvertNumberToString() + " " +
                                std::to_string(m.GetGem()) + " " + m.getElfStoneNum().ConvertNumberToString() + " " +
                                m.getCrystalNum().ConvertNumberToString());
            });
    }
    std::vector<std::string> heard;
};
}  // namespace

TEST_F(Currencies, CoinsAddAndTakeAndFeedTheGoldAchievement) {
    // In these cases the earnGold counter takes 999999999 in full but stays at 0 for a billion and
    // for the larger amount, although the coins themselves are added. Taking or setting coins
    // leaves it alone. With the sign dropped, adding -100 to 1000 gives 1100 and counts 100.
    struct Case {
        const char* name;
        std::function<void(ZNDataManager&)> op;
        const char* coins;
        int earnGold;
    } cases[] = {
        {"add 999,999,999", [](ZNDataManager& m) { m.AddCoin(Number("999999999")); }, "1000000999", 999999999},
        {"add a billion", [](ZNDataManager& m) { m.AddCoin(Number("1000000000")); }, "1000001000", 0},
        {"add a huge amount", [](ZNDataManager& m) { m.AddCoin(Number("5000000000000000000000")); },
         "5000000000000000001000", 0},
        {"add int -100", [](ZNDataManager& m) { m.AddCoin(-100); }, "1100", 100},  // the sign is dropped
        {"add int 0", [](ZNDataManager& m) { m.AddCoin(0); }, "1000", 0},
        {"take 400", [](ZNDataManager& m) { m.SubCoin(Number("400")); }, "600", 0},
        {"take more than there is", [](ZNDataManager& m) { m.SubCoin(Number("1001")); }, "0", 0},
        {"take int -100", [](ZNDataManager& m) { m.SubCoin(-100); }, "900", 0},
        {"set", [](ZNDataManager& m) { m.SetCoin(Number("77")); }, "77", 0},
    };
    for (const auto& c : cases) {
        restart();
        EXPECT_EQ(dm().GetCoin().ConvertNumberToString(), "1000") << "a new game starts with 1000 coins";
        // The expected texts build on exactly 1000 coins, so the base is set here and does not
        // hang on the opening amount checked above.
        dm().SetCoin(Number("1000"));
        c.op(dm());
        EXPECT_EQ(player().n_coin(), c.coins) << c.name;
        EXPECT_EQ(dm().getAchievementDataByType("earnGold"), c.earnGold) << c.name;
    }
}

TEST_F(Currencies, ObserversSeeTheNewAmountInTheirAnnouncement) {
    // The whole list is compared, so an extra announcement fails a case just like a missing one,
    // and an empty list demands silence. Each line holds the name, then coins, gems, elf stones
    // and crystals. From 10, taking 50 coins stops at 0, while a gem change of -30 goes on to -20.
    struct Case {
        const char* name;
        std::function<void(ZNDataManager&)> op;
        std::vector<std::string> heard;
    } cases[] = {
        {"AddCoin", [](ZNDataManager& m) { m.AddCoin(5); }, {"CoinsNumberChanged 15 10 10 10"}},
        {"SubCoin", [](ZNDataManager& m) { m.SubCoin(50); }, {"CoinsNumberChanged 0 10 10 10"}},
        {"SetCoin", [](ZNDataManager& m) { m.SetCoin(Number("3")); }, {}},
        {"ChangeGem", [](ZNDataManager& m) { m.ChangeGem(-30); }, {"GemsNumberChanged 10 -20 10 10"}},
        {"ChangeGem 0", [](ZNDataManager& m) { m.ChangeGem(0); }, {}},
        {"addElfStoneNum", [](ZNDataManager& m) { m.addElfStoneNum(Number("1")); }, {"ElfStoneNumberChanged 10 10 11 10"}},
        {"subElfStoneNum", [](ZNDataManager& m) { m.subElfStoneNum(Number("11")); }, {"ElfStoneNumberChanged 10 10 0 10"}},
        {"addCrystalNum", [](ZNDataManager& m) { m.addCrystalNum(Number("2")); }, {"CrystalNumberChanged 10 10 10 12"}},
        {"subCrystalNum", [](ZNDataManager& m) { m.subCrystalNum(4); }, {"CrystalNumberChanged 10 10 10 6"}},
        {"medals", [](ZNDataManager& m) { m.addMedalNum(Number("5")); m.subMedalNum(1); }, {}},
        {"essence", [](ZNDataManager& m) { m.addEssenceNum(Number("5")); m.subEssenceNum(Number("1")); }, {}},
        {"tickets", [](ZNDataManager& m) { m.changeAdsTicketsNum(3); }, {}},
    };
    for (const auto& c : cases) {
        restart();
        // All four amounts start at 10, so the one that moved stands out in the recorded line.
        // They are set before the wallet is registered, which keeps the preparation out of its
        // list.
        dm().SetCoin(Number("10"));
        player().set_gem(10);
        player().set_n_elfStone("10");
        player().set_n_crystal("10");
        // Every case gets a wallet of its own, so the list begins empty.
        auto& wallet = engine().createObject("TopBar").addComponent<Wallet>();
        for (const char* name : kAnnounced) NotificationCenter::DefaultCenter().AddObserver(wallet, name);
        c.op(dm());
        EXPECT_EQ(wallet.heard, c.heard) << c.name;
    }
}

TEST_F(Currencies, GemsMayGoNegativeAndEveryChangeIsSavedAtOnce) {
    player().set_gem(10);
    dm().ChangeGem(-30);
    EXPECT_EQ(dm().GetGem(), -20);
    // The test has asked for no save at this point, so finding -20 in the file means ChangeGem
    // wrote it.
    EXPECT_EQ(savedGem(), -20);
    EXPECT_TRUE(logged("merrow ChangeGem -30"));
    restart();
    EXPECT_EQ(dm().GetGem(), -20);

    // A change of 0 saves too, yet says nothing.
    log.clear();
    // The kingdom name is a marker. A change of 0 leaves the gems as they were, so only another
    // altered field can show after the restart that the save was written.
    player().set_kingdomName("Vantorel");
    dm().ChangeGem(0);
    EXPECT_FALSE(logged("ChangeGem"));
    restart();
    EXPECT_EQ(player().kingdomName(), "Vantorel");
    EXPECT_EQ(dm().GetGem(), -20);

    // The balance goes from -20 to 5, yet earnGem reads 25: it adds up gains, and the earlier loss
    // of 30 took nothing off it.
    dm().ChangeGem(25);
    EXPECT_EQ(dm().GetGem(), 5);
    EXPECT_EQ(dm().getAchievementDataByType("earnGem"), 25);
}

TEST_F(Currencies, GemSpendingCountsOnlyWhileTheRebateOfferRuns) {
    // Spending counts while the end still lies ahead: one second ahead records 30, an end equal to
    // now records 0. The table is filled once before the loop, so the first case needs the game's
    // clock not to have moved on by a second when ChangeGem runs.
    struct Case {
        std::string end;
        int change, consumed;
    } cases[] = {
        {now().addSeconds(1).momentText(), -30, 30},
        {now().momentText(), -30, 0},  // the end itself is over
        {now().addDays(-1).momentText(), -30, 0},
        {"", -30, 0},
        {"2026-03-11", -30, 0},  // unreadable: counts as ended
        {now().addDays(5).momentText(), 30, 0},  // a gain is no spending
    };
    for (const auto& c : cases) {
        restart();
        player().set_gemConsumEndTime(c.end);
        // Reset to 0 so that the check sees this change alone. A change of -30 is recorded as a
        // positive 30.
        player().set_playerConsumeGemNum(0);
        dm().ChangeGem(c.change);
        EXPECT_EQ(player().playerConsumeGemNum(), c.consumed) << "end " << c.end;
    }
}

TEST_F(Currencies, BigAmountsStopAtZero) {
    using Op = void (ZNDataManager::*)(const Number&);
    using Get = Number (ZNDataManager::*)() const;
    // The member pointer types pick the overloads that take a Number. The subtracting methods for
    // crystals, medals and essence have an int form too, so their bare address would be ambiguous
    // without a target type.
    struct Case {
        const char* name;
        Op add, sub;
        Get get;
    } cases[] = {
        {"elf stones", &ZNDataManager::addElfStoneNum, &ZNDataManager::subElfStoneNum, &ZNDataManager::getElfStoneNum},
        {"crystals", &ZNDataManager::addCrystalNum, &ZNDataManager::subCrystalNum, &ZNDataManager::getCrystalNum},
        {"medals", &ZNDataManager::addMedalNum, &ZNDataManager::subMedalNum, &ZNDataManager::getMedalNum},
        {"essence", &ZNDataManager::addEssenceNum, &ZNDataManager::subEssenceNum, &ZNDataManager::getEssenceNum},
    };
    // No restart is needed between the rows: each currency begins at 0, is independent of the
    // others and is back at 0 at the end of its turn.
    for (const auto& c : cases) {
        EXPECT_EQ((dm().*c.get)().ConvertNumberToString(), "0") << c.name;
        (dm().*c.add)(Number("1234567890123"));
        (dm().*c.sub)(Number("1000000000000"));
        // 1234567890123 less 1000000000000 leaves 234567890123. The next call takes one more than
        // that, the smallest amount that would go below zero.
        EXPECT_EQ((dm().*c.get)().ConvertNumberToString(), "234567890123") << c.name;
        (dm().*c.sub)(Number("234567890124"));
        EXPECT_EQ((dm().*c.get)().ConvertNumberToString(), "0") << c.name;
    }
    // The loop left these three at 0. With the sign dropped, 5 crystals less 3 are 2, 5 medals
    // less 2 are 3, and 5 essence less 9 stop at 0.
    dm().addCrystalNum(Number("5"));
    dm().subCrystalNum(-3);  // the int forms drop the sign
    dm().addMedalNum(Number("5"));
    dm().subMedalNum(2);
    dm().addEssenceNum(Number("5"));
    dm().subEssenceNum(9);
    EXPECT_EQ(player().n_crystal(), "2");
    EXPECT_EQ(player().n_medal(), "3");
    EXPECT_EQ(player().n_essence(), "0");
}

TEST_F(Currencies, FiftyAdvertTicketsSkipAdvertsForGood) {
    // The new total decides: 49 + 1 reaches 50 and sets the flag, 48 + 1 does not. Starting from
    // 60, a change of -30 leaves 30 and the flag at 0, because set_AdsTicketNum only stores the
    // number and does not set the flag.
    struct Case {
        int start, change, tickets, skip;
    } cases[] = {
        {48, 5, 53, 1}, {48, 1, 49, 0}, {49, 1, 50, 1}, {3, -10, 0, 0}, {60, -30, 30, 0},
    };
    for (const auto& c : cases) {
        restart();
        player().set_AdsTicketNum(c.start);
        dm().changeAdsTicketsNum(c.change);
        EXPECT_EQ(dm().getAdsTicketsNum(), c.tickets) << c.start << " + " << c.change;
        EXPECT_EQ(settings().SkipAllAds(), c.skip) << c.start << " + " << c.change;
    }
    // Goes on from the last case, with 30 tickets and the flag at 0. 30 + 25 = 55 sets the flag,
    // then -55 brings the tickets to 0 while the flag stays 1.
    dm().changeAdsTicketsNum(25);
    dm().changeAdsTicketsNum(-55);
    EXPECT_EQ(dm().getAdsTicketsNum(), 0);
    EXPECT_EQ(settings().SkipAllAds(), 1) << "nothing turns adverts back on";
}
