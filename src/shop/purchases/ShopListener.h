#pragma once
// Receives the host activity's store answers by name. A PaySuccess counts only against a
// purchase of that id the game started on the host path, once; it is then charged and
// delivered with the ledger in one save. Restore answers count only against a restore
// the game asked for; their failures change nothing: only the month card's own expiry
// ends it.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "shell/game/HXHook.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Engine;
}
class KVPurchasePanel;
class KVTorVenCloudStore;

class ShopListener : public platform::Component {
public:
    static constexpr const char* kObjectName = "ShopListener";

    platform::Ref<KVPurchasePanel> purchasePanel, purchasePanelOfficial;
    platform::Ref<KVTorVenCloudStore> saveManager;
    std::map<std::string, std::string> productsDict;
    std::vector<std::string> itemsID;
    // Fills the purchase panel's price labels from GetPrice, bound by the panel.
    HXHook<> refreshPrices{"store price labels"};

    ShopListener();
    void Awake() override;

    // The scene's receiver of the host's store answers for `panel`, with the payment
    // bridge on the same object and the host bridge on its own.
    static ShopListener& addToScene(platform::Engine& engine, KVPurchasePanel& panel);

    void Products(const std::string& list);
    void PaySuccess(const std::string& id);
    void PayFail(const std::string& id);
    void RestoreSuccess(const std::string& products);
    void RestoreFondSuccess(const std::string& products);
    void RestoreFailed(const std::string& products);
    void HideLoading(const std::string& text);
    void ExitSummit(const std::string& text);
    std::optional<std::string> GetPrice(size_t i) const;

    // "id,price,id,price,...," into a map: an unpaired last part is ignored, a repeated
    // id keeps its last price.
    static std::map<std::string, std::string> parseProducts(const std::string& list);

    platform::Sequence IEUploadData();

private:
    bool deliver(const std::string& id);
    void restoreFond();
};
