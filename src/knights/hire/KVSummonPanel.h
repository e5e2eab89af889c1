#pragma once
// The summon offer: for 100 gems, or after the store's summon product was bought, a
// short animation and then the result panel, which draws and grants the package.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class Object;
}  // namespace platform
class KVSummonResult;

class KVSummonPanel : public platform::Component {
public:
    int price = 100;  // gems
    platform::Ref<platform::Image> logoImg;
    std::vector<std::string> logoSps;  // the logo in Chinese (Simplified), English, Chinese (Traditional)
    platform::Ref<platform::Object> summonAnim, summonPanel;
    platform::Ref<KVSummonResult> summonResult;

    void Awake() override { refreshLogo(); }
    void summonBtnTapped();
    // The summon itself, without a price: the gem summon's and the store's.
    void summonSuccess();
    void summonInfoBtnTapped();
    void refreshLogo();
    bool isSummoning() const { return summoning_; }

    // The scene's summon panel, or null.
    static KVSummonPanel* find(platform::Engine& engine);
    // What the store calls once its summon product is bought.
    static bool grantPurchasedSummon(platform::Engine& engine);
    // The store's new-career package for a career (9 to 12): opens the result panel
    // and grants that career's materials.
    static bool grantNewClassPackage(platform::Engine& engine, int career);

private:
    platform::Sequence IESummon();
    bool summoning_ = false;
};
