// Two devices (two data folders), one games-service account, the real cloud server:
// what one uploads the other downloads and, after its restart, plays on.
#include "data/GDEDataManager.h"
#include "platform/services/password_hash.h"
#include "rules/ZNDataManager.h"
#include "shell/cloud/KVSaveManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/cloud_server.h"
#include "support/identity.h"
#include "support/play_world.h"
#include "support/temp_dir.h"

#include <chrono>
#include <gtest/gtest.h>

#include <thread>

namespace {
const std::string kPage = "SettingCanvas/SettingPanel/Account/SavePanel/";
const char* kConfirm = "PopoutConfirmCon/AlertWindow/ConfirmButton";

// The test fakes, but the cloud is the server and the games service signs in as `account`.
PlayWorld::Options device(const std::filesystem::path& folder, const std::string& account) {
    PlayWorld::Options o;
    o.dataDir = folder;
    o.makeServices = [account](platform::Engine&) {
        auto s = platform::makeFakeServices();
        s->cloud = serverStore();
        auto games = std::static_pointer_cast<platform::FakeGamesService>(s->games);
        games->setUserId(account);
        // The second device is a copy of the first one's data folder: the same credential.
        games->setInstallationKey(installationOf(account));
        return s;
    };
    return o;
}

struct Device {
    PlayWorld world;
    KVSaveManager* page = nullptr;
    Device(const std::filesystem::path& folder, const std::string& account) : world(device(folder, account)) {
        ZNDataManager::Instance();
        world.advance(0.5f);
        world.engine().services().games->signIn({});
        page = &KVSaveManager::openAccountPanel(world.engine());
        world.advance(1);
    }
    // Steps until the page has an answer from the server (or gives up after a minute).
    void waitFor(const std::function<bool()>& answered) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!answered() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            world.advance(0.1f);
        }
        world.advance(0.5f);
    }
};
} // namespace

TEST(TwoDevices, WhatOneUploadsTheOtherDownloadsAndPlaysAfterARestart) {
    std::string account = "player-" + platform::randomHex(4);
    TempDir folderA, folderB;
    int gems = 0;
    {
        Device a(folderA.path(), account);
        auto& data = ZNDataManager::Instance();
        data.ChangeGem(321);
        data.SetDimension(3);
        gems = data.GetGem();
        a.world.tap(kPage + "UploadBtn");
        a.world.tap(kConfirm);
        a.waitFor([&] { return a.world.shows("PopoutConfirm"); });
        ASSERT_EQ(a.world.text("PopoutConfirm/AlertWindow/MessageText"), ZNGameManager::T("UPLOAD_DATA_SUCCESS_HINT"));
    }
    {
        Device b(folderB.path(), account);
        ASSERT_NE(ZNDataManager::Instance().GetDimension(), 3);
        b.world.tap(kPage + "DownloadBtn");
        b.waitFor([&] { return b.world.shows("PopoutConfirmCon"); });
        b.world.tap(kConfirm);
        b.waitFor([&] { return b.world.shows("PopoutConfirm"); });
        ASSERT_EQ(b.world.text("PopoutConfirm/AlertWindow/MessageText"), ZNGameManager::T("DOWNLOAD_DATA_SUCCESS_HINT"));
    }
    PlayWorld restarted(device(folderB.path(), account));
    auto& data = ZNDataManager::Instance();
    EXPECT_EQ(data.GetDimension(), 3);
    EXPECT_EQ(data.GetGem(), gems);
}

TEST(TwoDevices, AnotherAccountFindsNoCloudSave) {
    TempDir folderA, folderB;
    {
        Device a(folderA.path(), "owner-" + platform::randomHex(4));
        a.world.tap(kPage + "UploadBtn");
        a.world.tap(kConfirm);
        a.waitFor([&] { return a.world.shows("PopoutConfirm"); });
    }
    Device b(folderB.path(), "other-" + platform::randomHex(4));
    b.world.tap(kPage + "DownloadBtn");
    b.waitFor([&] { return b.world.shows("PopoutConfirmCon"); });
    EXPECT_EQ(b.world.text("PopoutConfirmCon/AlertWindow/MessageText"), ZNGameManager::T("ac_NoDataMsg"));
}
