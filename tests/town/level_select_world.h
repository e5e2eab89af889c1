#pragma once
// The town with the level select reached from its start button, for a kingdom at a given
// maximum passed level, dimension and number of unlocked great chapters.
#include "shell/popouts/YWPopoutController.h"
#include "town_world.h"

#include <stdexcept>
#include <string>
#include <vector>

struct LevelSelectWorld : TownWorld {
    static constexpr const char* kSelect = "HomeCanvas/LevelSelect/";
    static constexpr const char* kChooser = "HomeCanvas/ChapterSelect/";

    // p: maximum passed level, d: dimension, u: unlocked great chapters.
    void kingdom(int p, int d, int u) {
        dm().SetDimension(d);
        player().set_unlockedChapter(u);
        dm().SetMaxPassLevel(p);
        player().set_newBestLevel(20 * player().kingdomLv()); // no drift for the kingdom card
    }
    // An object of the town by its path from "HomeCanvas/", shown or hidden.
    platform::Object& at(const std::string& path) {
        const std::string root = "HomeCanvas/";
        platform::Object* o = world.object("HomeCanvas").find(path.substr(root.size()));
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    void openLevelSelect() {
        world.tap("HomeCanvas/StartButton");
        world.advance(0.5f);
    }
    // Item i of the list, counted from the top.
    std::string item(int i) { return std::string(kSelect) + "List/Content/Level" + std::to_string(i); }
    std::string card(int i) { return std::string(kChooser) + "Carousel/Content/Card" + std::to_string(i); }
    void seatOneKnight() {
        const int hash = dm().getKnightUniqHashcode("seat/5");
        dm().setHeroOwned(5, 1, Number(0), hash, "knight", Number(0), 0);
        dm().SetHeroTeam(0, hash);
    }
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (auto* p : world.engine().findObjectsOfType<YWPopoutController>()) out.push_back(p->message());
        return out;
    }
    bool said(const std::string& m) {
        for (const std::string& s : messages())
            if (s == m) return true;
        return false;
    }
    void settle() { world.advance(5); }
};
