// The town's badge list, in the order the home scene checks it; position 11, the novice
// packs, drives the novice-pack button. A badge whose button is not in the town yet
// sits under "HomeCanvas/Badges" without a dot; its button's screen gives it one.
#include "platform/ui/builder.h"
#include "shell/badges/KVRedDots.h"
#include "town/scene/HomeSceneParts.h"
#include "town/scene/ZNHomeScene.h"

#include <string>

namespace ui = platform::ui;

namespace {
// A small red dot in the top right corner of a button.
platform::Object& dotOn(platform::Object& button) {
    ui::Node dot = ui::Node(button).child("RedDot").size(40, 40).anchor(1, 1).at(-10, -10);
    dot.image("Sprites/Home/red_dot");
    dot.active(false);
    return dot.object();
}
} // namespace

void buildHomeBadges(HomeSceneParts& p) {
    ui::Node holder = ui::node(p.canvas, "Badges");
    auto& home = p.home;
    auto add = [&]<class Badge>(const char* name, const char* button) -> Badge& {
        auto& badge = holder.child(name).add<Badge>();
        if (button)
            if (platform::Object* b = p.canvas.object().find(button)) badge.redDot = dotOn(*b);
        home.redDots.emplace_back(badge);
        return badge;
    };
    add.operator()<KVRedDotAchievement>("Achievement", "TopBar/AchieveButton");
    add.operator()<KVRedDotTarget>("Target", "TopBar/TargetButton");
    add.operator()<KVRedDotLeague>("League", nullptr);
    add.operator()<KVRedDotCongress>("Congress", nullptr);
    add.operator()<KVRedDotJobs>("Jobs", nullptr);
    add.operator()<KVRedDotHire>("Hire", nullptr);
    add.operator()<KVRedDotDeco>("Deco", nullptr);
    add.operator()<KVRedDotExchange>("Exchange", nullptr);
    add.operator()<KVRedDotAltar>("Altar", nullptr);
    add.operator()<KVRedDotStore>("Store", "TopBar/StoreButton");
    add.operator()<KVRedDotSignUp>("SignUp", nullptr);
    static_assert(ZNHomeScene::kNoviceBadgeIndex == 11);
    add.operator()<KVRedDotNoviceGift>("NoviceGift", "NoviceButton");
    add.operator()<KVRedodotOnline>("Online", nullptr);
    add.operator()<KVReddotActivity>("Activity", nullptr);
    add.operator()<KVReddotChargeConsume>("ChargeConsume", "RebateButton");
    add.operator()<KVReddotForge>("Forge", nullptr);
    add.operator()<KVReddotTrain>("Train", nullptr);
    add.operator()<KVReddotShare>("Share", "Banner");
    add.operator()<KVRedDotAutoEquipKnight>("AutoEquipKnight", nullptr);
    add.operator()<KVRedDotField>("Field", nullptr);
    add.operator()<KVRedDotRate>("Rate", "TopBar/SettingButton");
}
