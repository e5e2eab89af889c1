#pragma once
// A reborn kingdom in the town with the elf store open: the store reached from the
// rebirth widget's button, its tabs and cells by path, the pop-outs' messages read back.
#include "platform/engine/random.h"
#include "rebirth_world.h"
#include "shell/popouts/YWPopoutController.h"

#include <functional>
#include <string>
#include <vector>

struct ElfStoreWorld : RebirthWorld {
    static constexpr const char* kStore = "HomeCanvas/ElfStorePanel/";
    static constexpr const char* kConfirm = "PopoutConfirmCon/AlertWindow/ConfirmButton";

    // Kingdom level as shown (stored + 1).
    explicit ElfStoreWorld(int kingdomLevel = 40) {
        dm().SetDimension(1);
        settings().set_FirstTimeShowRelicStore(1);
        settings().set_FirstTimeShowShare(1);
        player().set_kingdomLv(kingdomLevel - 1);
        player().set_newBestLevel(20 * (kingdomLevel - 1)); // no drift for the card to mend
        enter();
    }
    void openStore() {
        world.tap("HomeCanvas/TopMenu/TopDownButton");
        world.advance(1);
        world.tap("HomeCanvas/TopMenu/Viewport/ElfStoreButton");
        world.advance(0.5f);
    }
    void openAltar() {
        openStore();
        world.tap(std::string(kStore) + "Btn3");
        world.advance(0.2f);
    }
    std::string statue(int i) { return std::string(kStore) + "Tab3Panel/Statue" + std::to_string(i) + "/Button"; }
    void tapStatue(int i) {
        world.tap(statue(i));
        world.advance(0.5f);
    }
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (auto* p : world.engine().findObjectsOfType<YWPopoutController>()) out.push_back(p->message());
        return out;
    }
    // Lets the pop-outs leave, so the next check reads only new ones.
    void settle() { world.advance(5); }
    void setCrystals(int n) {
        dm().subCrystalNum(dm().getCrystalNum());
        dm().addCrystalNum(Number(n));
    }
    void setGems(int n) { dm().ChangeGem(n - dm().GetGem()); }
    // Seeds the shared generator so that its next draw passes `wanted`.
    void seedFor(const std::function<bool(platform::Random&)>& wanted) {
        for (uint32_t s = 1;; ++s) {
            platform::Random probe(s);
            if (wanted(probe)) return world.engine().random().InitState(s);
        }
    }
};
