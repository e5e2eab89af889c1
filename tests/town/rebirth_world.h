#pragma once
// A headless game for the rebirth parts of the town: a kingdom built to order (pass
// level, castle, five-star knights and equipment, forged potions, coins), the town
// entered, and the door, the rebirth panel and the widget reached by path.
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "support/play_world.h"
#include "support/town_offers.h"
#include "town/rebirth/KVRelicPanel.h"

#include <stdexcept>
#include <string>

struct RebirthWorld {
    static constexpr const char* kDoor = "HomeCanvas/Map/Content/Ground/ReactiveDoor/Door";
    static constexpr const char* kPanel = "HomeCanvas/RelicPanel";
    static constexpr const char* kConfirm = "HomeCanvas/RelicPanel/ConfirmButton";

    PlayWorld world;

    explicit RebirthWorld(std::string edition = {}) : world(std::move(edition)) {}
    ZNDataManager& dm() { return ZNDataManager::Instance(); }
    GDEPlayerData& player() { return *dm().playerData; }
    GDESettingData& settings() { return *dm().settingData; }

    void enter(int frames = 3) {
        world.engine().scenes().loadScene("HomeScene");
        world.frames(frames);
        closeFirstChargeGift(world);
    }
    // A kingdom whose rebirth is open: past the first rebirth's tutorial, or reborn.
    void rebirthDue(int maxPass, int dimension = 0, int unlockedChapter = 0) {
        settings().set_tut_reborn(1);
        player().set_unlockedChapter(unlockedChapter);
        dm().SetDimension(dimension);
        dm().SetMaxPassLevel(maxPass);
    }
    // Castle experience that puts the main castle at that level, by the castle table.
    void castleAt(int level) {
        static const int kExp[] = {0, 0, 5, 16, 34, 57, 87, 124, 167, 219};
        player().decorations()->set_MainCastleExp(kExp[level]);
    }
    void fiveStarKnight(bool atLevel60) {
        const int hash = dm().getKnightUniqHashcode("five" + std::to_string(++hires_));
        dm().setHeroOwned(1, 4, Number(atLevel60 ? 192450 : 1000), hash, "knight", Number(100), 1);
    }
    // Five-star pieces in stacks of one.
    void fiveStarPieces(int n) {
        for (int i = 0; i < n; ++i) dm().addHandheld(50015, 10, i, 0, 1);
    }
    // The object at the path, hidden or not, below an active root.
    platform::Object& at(const std::string& path) {
        const size_t slash = path.find('/');
        platform::Object& root = world.object(path.substr(0, slash));
        platform::Object* o = slash == std::string::npos ? &root : root.find(path.substr(slash + 1));
        if (!o) throw std::runtime_error("no object at '" + path + "'");
        return *o;
    }
    bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
    std::string text(const std::string& path) {
        auto* t = at(path).getComponentInChildren<platform::Text>(true);
        return t ? t->text : std::string();
    }
    KVRelicPanel& panel() { return *at(kPanel).getComponent<KVRelicPanel>(); }
    void openPanel() {
        world.tap(kDoor);
        world.advance(0.5f);
    }
    bool doorLit() {
        auto* d = world.engine().find(kDoor);
        return d && d->activeInHierarchy();
    }

  private:
    int hires_ = 0;
};
