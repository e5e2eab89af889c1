#pragma once
// The in-memory fakes behind makeFakeServices(), with their test controls.
#include "platform/services/analytics_forms.h"
#include "platform/services/fake_cloud_store.h"
#include "platform/services/fake_http.h"
#include "platform/services/local_adverts.h"
#include "platform/services/local_device.h"
#include "platform/services/local_games_service.h"
#include "platform/services/local_notices.h"
#include "platform/services/sandbox_store.h"
#include "platform/services/scripted_host.h"
#include "platform/services/services.h"

namespace platform {

struct FakeServices {
    std::shared_ptr<FakeHttp> http;
    std::shared_ptr<FakeCloudStore> cloud;
    std::shared_ptr<FakeAnalytics> analytics;
    std::shared_ptr<FakeStore> store;
    std::shared_ptr<FakeAdverts> adverts;
    std::shared_ptr<FakeGamesService> games;
    std::shared_ptr<FakeHostActivity> host;
    std::shared_ptr<FakeNotices> notices;
    std::shared_ptr<FakeDevice> device;
    std::shared_ptr<FakeGameCentre> gameCentre;
};

// The fakes behind these services; std::logic_error when they are not all fakes.
FakeServices fakesOf(const Services& services);
// As EngineOptions::makeServices: `options.makeServices = fakeServiceFactory();`
std::function<std::shared_ptr<Services>(Engine&)> fakeServiceFactory();

}  // namespace platform
