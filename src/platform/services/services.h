#pragma once
// The outside services of one run, chosen once when the Engine is made: the desktop
// forms in the app, the in-memory fakes in tests.
#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/services/cloud_store.h"
#include "platform/services/device.h"
#include "platform/services/game_centre.h"
#include "platform/services/games_service.h"
#include "platform/services/host_activity.h"
#include "platform/services/http.h"
#include "platform/services/notices.h"
#include "platform/services/store.h"

#include <memory>

namespace platform {

class Engine;

struct Services {
    std::shared_ptr<Http> http;
    std::shared_ptr<CloudStore> cloud;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Store> store;
    std::shared_ptr<Adverts> adverts;
    std::shared_ptr<GamesService> games;
    std::shared_ptr<HostActivity> host;
    std::shared_ptr<Notices> notices;
    std::shared_ptr<Device> device;
    std::shared_ptr<GameCentre> gameCentre;
};

// Desktop forms that really work here; files go to the engine's data folder.
std::shared_ptr<Services> makeDesktopServices(Engine& engine);
// In-memory fakes (fake_services.h gives their typed controls). Answers meant for the
// main thread go to the inbox of the engine that is current when the call is made.
std::shared_ptr<Services> makeFakeServices();

}  // namespace platform
