/*
 * Checks which events a show or load of an advert reports, in which order, and that they come from
 * another thread. Events attaches itself as the listener and turns each callback into a line of
 * text, so a test compares one list of strings. Because the callbacks arrive asynchronously, a
 * test calls waitIdle before it reads that list.
 */
#include "log_capture.h"
#include "platform/services/local_adverts.h"

#include <gtest/gtest.h>

#include <thread>

using namespace platform;

namespace {

struct Events {
    std::mutex mutex;
    std::vector<std::string> list;
    std::vector<std::thread::id> threads;
    // The callbacks hold a pointer to this object, so it must stay where it is and no event may
    // still be pending when it goes out of scope. The waitIdle after the last show or load takes
    // care of that.
    void attach(Adverts& ads) {
        AdvertListener l;
        l.rewarded = [this](const std::string& p) { add("rewarded " + p); };
        // The kind is written into the text, so a close reported with the wrong kind changes the
        // compared list.
        l.closed = [this](AdKind k, const std::string& p) { add(std::string(k == AdKind::Rewarded ? "closed " : "closedI ") + p); };
        l.showFailed = [this](AdKind, const std::string& p, const std::string& e) { add("failed " + p + ": " + e); };
        l.loadFailed = [this](AdKind, const std::string& e) { add("loadFailed: " + e); };
        ads.setListener(l);
    }
    // Both vectors grow under one lock, so index i in list and in threads belongs to the same
    // event.
    void add(std::string e) {
        std::lock_guard lock(mutex);
        list.push_back(std::move(e));
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy made under the lock, which a later event cannot change while a test compares
    // it.
    std::vector<std::string> get() {
        std::lock_guard lock(mutex);
        return list;
    }
};

}  // namespace

TEST(LocalAdverts, ARewardedAdvertRewardsOnceThenClosesOnAnotherThread) {
    LocalAdverts ads;
    Events events;
    events.attach(ads);
    ads.initialize("key");
    ads.load(AdKind::Rewarded);
    ASSERT_TRUE(ads.ready(AdKind::Rewarded));
    std::function<void(bool)> close;
    // The screen only stores the close function, so the advert stays open until the test calls it.
    // That lets the next lines look at the state between show and close.
    ads.setAdvertScreen([&](AdKind, const std::string&, std::function<void(bool)> c) { close = std::move(c); });
    EXPECT_TRUE(ads.show(AdKind::Rewarded, kRewardedPlacement));
    EXPECT_FALSE(ads.ready(AdKind::Rewarded));  // used up until the next load
    close(true);
    // Closing a second time must add nothing: the list below holds one reward and one close.
    close(true);
    ads.waitIdle();
    EXPECT_EQ(events.get(), (std::vector<std::string>{"rewarded DefaultRewardedVideo", "closed DefaultRewardedVideo"}));
    EXPECT_NE(events.threads.at(0), std::this_thread::get_id());
}

TEST(LocalAdverts, HeadlessTheAdvertIsSkippedToItsEndAndAClosedEarlyAdvertGivesNothing) {
    LocalAdverts ads;
    Events events;
    events.attach(ads);
    ads.initialize("");
    ads.load(AdKind::Rewarded);
    ads.load(AdKind::Interstitial);
    // No advert screen is set yet, so this show runs to its end by itself and still gives the
    // reward.
    EXPECT_TRUE(ads.show(AdKind::Rewarded, kRewardedPlacement));
    EXPECT_TRUE(ads.show(AdKind::Interstitial, kInterstitialPlacement));
    // This screen closes inside the show call with false, meaning not watched to the end, so the
    // last show adds a close without a reward.
    ads.setAdvertScreen([](AdKind, const std::string&, std::function<void(bool)> c) { c(false); });
    ads.load(AdKind::Rewarded);
    EXPECT_TRUE(ads.show(AdKind::Rewarded, kRewardedPlacement));
    ads.waitIdle();
    EXPECT_EQ(events.get(), (std::vector<std::string>{"rewarded DefaultRewardedVideo", "closed DefaultRewardedVideo",
                                                      "closedI DefaultInterstitial", "closed DefaultRewardedVideo"}));
}

TEST(LocalAdverts, AShowThatCannotStartFailsWithALogLine) {
    LocalAdverts ads;
    Events events;
    events.attach(ads);
    LogCapture log;
    EXPECT_FALSE(ads.show(AdKind::Rewarded, kRewardedPlacement));  // not started
    // A load before initialize fails and is not kept for later, which is why the show after
    // initialize still finds nothing loaded.
    ads.load(AdKind::Rewarded);
    ads.initialize("");
    EXPECT_FALSE(ads.show(AdKind::Rewarded, kRewardedPlacement));  // nothing loaded
    ads.load(AdKind::Rewarded);
    // Neither of the next two refusals may use up the loaded advert.
    EXPECT_FALSE(ads.show(AdKind::Rewarded, "NoSuchPlacement"));
    EXPECT_FALSE(ads.show(AdKind::Interstitial, kRewardedPlacement));  // a placement of the other kind
    EXPECT_TRUE(ads.ready(AdKind::Rewarded));                           // still there for a proper show
    ads.waitIdle();
    auto got = events.get();
    // Every refused show returns false and also reaches the listener with its reason, so game code
    // that waits for an event is not left hanging.
    EXPECT_EQ(got, (std::vector<std::string>{"failed DefaultRewardedVideo: adverts are not started",
                                             "loadFailed: adverts are not started",
                                             "failed DefaultRewardedVideo: no advert is loaded",
                                             "failed NoSuchPlacement: unknown placement",
                                             "failed DefaultRewardedVideo: unknown placement"}));
    EXPECT_TRUE(log.has("unknown placement"));
}

TEST(FakeAdverts, ReadyOrSkippedOnDemand) {
    FakeAdverts ads;
    Events events;
    events.attach(ads);
    EXPECT_FALSE(ads.ready(AdKind::Rewarded));
    ads.setReady(AdKind::Rewarded);
    // A skipped advert counts as shown, so show returns true, but it ends in a close with no
    // reward before it.
    ads.setSkipped(true);
    EXPECT_TRUE(ads.show(AdKind::Rewarded, kRewardedPlacement));
    ads.setSkipped(false);
    ads.setLoadFails(true);
    ads.load(AdKind::Rewarded);
    // The show used up the advert set by setReady, and the failed load put no new one in its
    // place.
    EXPECT_FALSE(ads.ready(AdKind::Rewarded));
    ads.waitIdle();
    EXPECT_EQ(events.get(), (std::vector<std::string>{"closed DefaultRewardedVideo", "loadFailed: no advert to load"}));
}
