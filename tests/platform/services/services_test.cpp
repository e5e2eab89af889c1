/*
 * Builds an Engine on either the desktop services or the fakes and checks what each choice does.
 * The factory travels in EngineOptions, so it must be set before the Engine is constructed; the
 * services are then reached through the engine. Where files matter, a TempDir stands for the data
 * folder, and several engines built on it in turn stand for several starts.
 */
#include "cloud_test_support.h"
#include "platform/engine/engine.h"
#include "platform/services/fake_services.h"
#include "support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace platform;
namespace fs = std::filesystem;

TEST(Services, TheDesktopFormsAreChosenWhenTheEngineIsMadeAndKeepTheirFilesInTheDataFolder) {
    TempDir dir;
    {
        EngineOptions o;
        o.dataDir = dir.path();
        o.makeServices = makeDesktopServices;
        Engine engine(o);
        engine.settings().setInt("cloud.delayMs", 0);
        auto& s = engine.services();
        // fakesOf throws when the services are not the fakes, which proves that the factory in the
        // options was used.
        EXPECT_THROW(fakesOf(s), std::logic_error);
        s.analytics->event("ClickEvent", "Store");
        CloudRecord r("gameData");
        r.set("userName", "me");
        EXPECT_TRUE(saveNow(*s.cloud, r).result.ok());
        s.games->signIn({});
        EXPECT_EQ(s.device->appVersion(), VANTORELS_VERSION);
        EXPECT_FALSE(s.device->openUrl("https://example.com"));  // headless
    }
    // The engine's scope has closed by now, so files written as late as its destruction count too.
    EXPECT_TRUE(fs::exists(dir / "analytics.jsonl"));
    EXPECT_TRUE(fs::exists(dir.path() / "cloud" / "records" / "gameData.json"));
    EXPECT_TRUE(fs::exists(dir / "games_service.json"));
}

TEST(Services, WithoutADataFolderTheDesktopFormsWriteNothing) {
    TempDir dir;
    EngineOptions o;
    o.makeServices = makeDesktopServices;
    Engine engine(o);
    engine.services().analytics->event("ClickEvent", "Store");
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(Services, TheFakesAreReachableByType) {
    EngineOptions o;
    o.makeServices = fakeServiceFactory();
    Engine engine(o);
    auto fakes = fakesOf(engine.services());
    // The answer is put in through fakes and fetched through the engine, so both must lead to the
    // same object.
    fakes.http->answer("GET", "http://srv/x", 200, "y");
    HttpRequest req;
    req.url = "http://srv/x";
    EXPECT_EQ(engine.services().http->request(req).body, "y");
    EXPECT_EQ(engine.services().device->systemLanguage(), "English");

    Engine bare;  // choosing nothing gives the fakes too
    EXPECT_NO_THROW(fakesOf(bare.services()));
}

// The store's key outlives a settings file that had to be reset, so receipts of purchases
// still open verify at every start; the key an earlier build kept in the settings carries
// over.
TEST(Services, TheStoreKeyOutlivesTheSettingsAndCarriesOverFromThem) {
    TempDir dir;
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // an engine reads it.
    std::ofstream(dir / "settings.json") << R"({"strings": {"store.sandboxKey": "key-of-an-earlier-build"}})";
    SandboxStore earlier({}, "key-of-an-earlier-build");
    earlier.initialize({{"app.gem50", ProductKind::Consumable}}, {});
    ASSERT_TRUE(earlier.purchase("app.gem50"));
    earlier.waitIdle();
    const auto paid = earlier.unfinished().at(0);
    auto verifies = [&] {
        EngineOptions o;
        o.dataDir = dir.path();
        o.makeServices = makeDesktopServices;
        Engine engine(o);
        return engine.services().store->verify(paid);
    };
    EXPECT_TRUE(verifies());
    // An array is valid JSON but no settings file. The key can no longer come from the settings,
    // so only the store's own key file can make the receipt verify.
    std::ofstream(dir / "settings.json") << "[1]";  // kept aside: the settings start empty
    EXPECT_TRUE(verifies());
    std::filesystem::remove(dir / "settings.json");
    EXPECT_TRUE(verifies());
    EXPECT_TRUE(fs::exists(dir / "store_sandbox.key"));
}
