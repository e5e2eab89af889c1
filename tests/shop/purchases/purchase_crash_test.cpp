// A player may lose the game at any moment between paying and receiving: killed at
// random while buying, the next start always ends with exactly the goods the store was
// paid for, each transaction delivered once.
#include "data/GDEDataManager.h"
#include "shop_world.h"
#include "support/temp_dir.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child: a game that buys gem800 packs one after another and reports each delivery.
[[noreturn]] void buyForever(const std::filesystem::path& folder, int report) {
    ShopWorld w(folder);
    w.enter();
    for (int i = 1;; ++i) {
        w.panel().buyGem800();
        w.settle();
        if (::write(report, &i, sizeof i) != sizeof i) ::_exit(2);
    }
}

}  // namespace

TEST(PurchaseCrash, AKillAtAnyMomentNeitherLosesNorDoublesAPaidPack) {
    TempDir dir;
    const auto folder = dir.path() / "device";
    int startGems = 0;
    {
        ShopWorld first(folder);
        first.enter();
        startGems = first.dm().GetGem();
    }
    std::minstd_rand moments(20261228);
    int paid = 0;
    for (int kill = 0; kill < 100; ++kill) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            buyForever(folder, report[1]);
        }
        ::close(report[1]);
        int first = 0;
        // Killed before the first delivery as often as after a few.
        if (kill % 2 == 1) (void)!::read(report[0], &first, sizeof first);
        ::usleep(useconds_t(moments() % 40000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(report[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own";

        ShopWorld next(folder);
        next.enter();
        paid = next.store().completedCount();
        ASSERT_EQ(next.dm().GetGem() - startGems, 800 * paid) << "kill " << kill << ", " << paid << " paid";
        ASSERT_TRUE(next.store().unfinished().empty()) << "kill " << kill;
    }
    // Every second kill waits for a delivery first, so at least 50 packs were paid whatever
    // the machine's speed: the kills fell among purchases, not only before them.
    EXPECT_GE(paid, 50);
}
