// The town's scenery on the map's ground: the battle team on the square with its speech
// bubble, the dimension's veil over the town and the chickens.
#include "battle/figures/CharacterModelController.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/scene/KVHomeSkin.h"
#include "town/scene/KVTalk.h"
#include "town/scene/ZNHomeScene.h"

namespace ui = platform::ui;
using platform::Color;
using platform::TextAnchor;

namespace {
constexpr float kSpotDx = 170, kSpotDy = 105;

KVTalk::Seat buildSeat(ui::Node square, int i) {
    KVTalk::Seat seat;
    ui::Node knight = ui::node(square, "Knight" + std::to_string(i)).size(160, 200);
    ui::Node shadow = knight.child("Shadow").size(140, 40).at(0, -90);
    shadow.image("Sprites/HomeSkin/shadow").raycastTarget = false;
    platform::Object& figure = square.object().engine().createObject("Model", &knight.object());
    figure.transform.localPosition = {0, -80};
    figure.transform.localScale = {100, 100};
    seat.model = figure.addComponent<CharacterModelController>();
    ui::Node bubble = knight.child("Bubble").size(420, 110).at(0, 170);
    bubble.image("Sprites/HomeSkin/bubble").raycastTarget = false;
    seat.bubbleText = homebuild::label(bubble, "Text", "", 0, 5, 26, TextAnchor::MiddleCenter, {390, 90});
    seat.bubbleText->color = Color::rgba8(40, 30, 20);
    bubble.active(false);
    seat.character = knight.object();
    seat.shadow = shadow.object();
    seat.bubble = bubble.object();
    shadow.active(false);
    return seat;
}

void buildSquare(ui::Node ground) {
    ui::Node square = ground.child("Square").size(3 * kSpotDx, 3 * kSpotDy + 200).at(0, 0);
    auto& talk = square.add<KVTalk>();
    for (int i = 0; i < KVTalk::kSpots; ++i) {
        ui::Node spot = square.child("Spot" + std::to_string(i)).size(10, 10);
        spot.at(float(i % 3 - 1) * kSpotDx, float(1 - i / 3) * kSpotDy);
        talk.positions[size_t(i)] = spot.object();
    }
    for (int i = 0; i < KVTalk::kSeats; ++i) talk.seats[size_t(i)] = buildSeat(square, i);
}

// Ten chickens in five pairs about the town; the first pair shows until a dimension
// picks its own.
void buildChickens(ui::Node ground, KVHomeSkin& skin) {
    ui::Node flock = ground.child("Chickens").stretch();
    for (int i = 0; i < 2 * KVHomeSkin::kGroups; ++i) {
        const int group = i / 2;
        const float x = -1300 + float(group) * 640 + float(i % 2) * 110;
        const float y = i % 2 ? -560 : -610;
        ui::Node chicken = flock.child("Chicken" + std::to_string(i)).size(90, 90).at(x, y);
        chicken.image("Sprites/HomeSkin/chicken").raycastTarget = false;
        chicken.active(group == 0);
        skin.allChickens.push_back(chicken.object());
        skin.chickenGroups[size_t(group)].push_back(chicken.object());
    }
}
} // namespace

void buildHomeScenery(HomeSceneParts& p) {
    ui::Node ground = p.ground;
    // The veil over the town picture, under everything else on the ground: clear until a
    // dimension tints it. The building pictures join townImages where they are built.
    ui::Node veil = ground.child("DimensionVeil").stretch();
    auto& veilImg = veil.image("Sprites/HomeSkin/dimension_veil", Color::rgba8(255, 255, 255, 0));
    veilImg.raycastTarget = false;
    veil.object().setAsFirstSibling();
    auto& skin = ground.child("Skin").add<KVHomeSkin>();
    skin.applyOnStart = true;
    skin.townImages[0] = veilImg;
    for (int t = 0;; ++t) {
        platform::Object* tile = ground.object().find("Scenery" + std::to_string(t));
        if (!tile) break;
        skin.sceneryTiles.emplace_back(*tile->getComponent<platform::Image>());
    }
    p.home.homeSkin = skin;
    buildChickens(ground, skin);
    buildSquare(ground);
}
