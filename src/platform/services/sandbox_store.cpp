#include "platform/services/sandbox_store.h"

#include "platform/engine/files.h"
#include "platform/engine/log.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace platform {

SandboxStore::SandboxStore(std::filesystem::path file)
    : file_(std::move(file)), worker_(std::make_unique<Worker>("store")) {}

SandboxStore::~SandboxStore() { worker_.reset(); }

void SandboxStore::loadOwned() {
    if (file_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    auto text = files::readAll(file_);
    auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    std::set<std::string> owned;
    bool good = doc.is_object() && doc.contains("owned") && doc["owned"].is_array();
    for (const auto& id : good ? doc["owned"] : nlohmann::json::array()) {
        if (!id.is_string()) good = false;
        else owned.insert(id.get<std::string>());
    }
    if (!good) {
        auto aside = file_;
        aside += ".unreadable";
        std::filesystem::rename(file_, aside, ec);
        logError("store: ", file_.filename().string(), " cannot be read; kept as ", aside.filename().string());
        return;
    }
    owned_ = std::move(owned);
}

bool SandboxStore::writeOwned(const std::set<std::string>& owned) {
    if (file_.empty()) return true;
    nlohmann::json doc = {{"owned", owned}};
    return files::writeAtomic(file_, doc.dump());
}

void SandboxStore::initialize(std::vector<ProductDefinition> catalogue, InitDone done) {
    auto failure = forcedInitFailure();
    if (!failure && catalogue.empty()) failure = "the catalogue is empty";
    if (!failure) {
        std::lock_guard lock(mutex_);
        for (auto& def : catalogue) {
            if (!products_.count(def.id)) order_.push_back(def.id);
            products_[def.id] = Product{def.id, def.kind, {}, true};
        }
        loadOwned();
        initialized_ = true;
    }
    worker_->post([failure, done = std::move(done)] {
        if (failure) logWarning("store: could not start: ", *failure);
        if (done) done(!failure, failure.value_or(""));
    });
}

bool SandboxStore::initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void SandboxStore::setListener(Listener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

std::optional<Product> SandboxStore::product(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto it = products_.find(id);
    if (it == products_.end()) return std::nullopt;
    Product p = it->second;
    auto price = prices_.find(id);
    if (price != prices_.end()) p.priceText = price->second;
    p.available = !unavailable_.count(id);
    return p;
}

std::string SandboxStore::priceText(const std::string& id) const {
    auto p = product(id);
    return p ? p->priceText : std::string();
}

void SandboxStore::setConfirmScreen(ConfirmScreen screen) {
    std::lock_guard lock(mutex_);
    confirm_ = std::move(screen);
}

void SandboxStore::setPriceTexts(std::map<std::string, std::string> prices) {
    std::lock_guard lock(mutex_);
    prices_ = std::move(prices);
}

void SandboxStore::setAvailable(const std::string& id, bool available) {
    std::lock_guard lock(mutex_);
    if (available) unavailable_.erase(id);
    else unavailable_.insert(id);
}

std::set<std::string> SandboxStore::owned() const {
    std::lock_guard lock(mutex_);
    return owned_;
}

bool SandboxStore::purchase(const std::string& productId) {
    if (!initialized()) {
        logWarning("store: not started; cannot buy ", productId);
        return false;
    }
    auto p = product(productId);
    if (!p) {
        logWarning("store: unknown product id ", productId);
        return false;
    }
    if (!p->available) {
        logWarning("store: product ", productId, " is not available");
        return false;
    }
    ConfirmScreen confirm;
    {
        std::lock_guard lock(mutex_);
        confirm = confirm_;
    }
    if (!confirm) {
        finish(*p, true);
        return true;
    }
    // The screen may answer more than once (a double tap); only the first counts.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    confirm(*p, [this, product = *p, answered](bool yes) {
        if (!answered->exchange(true)) finish(product, yes);
    });
    return true;
}

void SandboxStore::finish(const Product& product, bool confirmed) {
    PurchaseOutcome out{PurchaseStatus::Cancelled, product.id, {}, false, "cancelled by the player"};
    if (confirmed) {
        if (auto forced = forcedOutcome(product.id)) {
            out = *forced;
            out.productId = product.id;
        } else {
            std::lock_guard lock(mutex_);
            bool keeps = product.kind != ProductKind::Consumable;
            if (keeps && owned_.count(product.id)) {
                out = {PurchaseStatus::Failed, product.id, {}, false, "already owned"};
            } else {
                out = {PurchaseStatus::Completed, product.id, "sandbox-" + std::to_string(nextTransaction_++), false, {}};
                if (keeps) {
                    auto next = owned_;
                    next.insert(product.id);
                    if (writeOwned(next)) owned_ = std::move(next);
                    else out = {PurchaseStatus::Failed, product.id, {}, false, "could not record the purchase"};
                }
            }
        }
    }
    deliver(std::move(out));
}

void SandboxStore::deliver(PurchaseOutcome outcome) {
    worker_->post([this, outcome = std::move(outcome)] {
        Listener listener;
        {
            std::lock_guard lock(mutex_);
            listener = listener_;
        }
        if (listener) listener(outcome);
        else logWarning("store: nobody listens for the outcome of ", outcome.productId);
    });
}

void SandboxStore::restore(RestoreDone done) {
    std::vector<std::string> owned;
    bool ready;
    {
        std::lock_guard lock(mutex_);
        ready = initialized_;
        for (const auto& id : order_)
            if (owned_.count(id)) owned.push_back(id);
    }
    if (ready)
        for (const auto& id : owned)
            deliver({PurchaseStatus::Completed, id, "sandbox-restored-" + id, true, {}});
    worker_->post([ready, done = std::move(done)] {
        if (done) done(ready, ready ? "" : "the store is not started");
    });
}

void FakeStore::failNext(PurchaseStatus status, std::string reason) {
    std::lock_guard lock(fakeMutex_);
    next_.push_back({status, {}, {}, false, std::move(reason)});
}

void FakeStore::failInitialize(std::string reason) {
    std::lock_guard lock(fakeMutex_);
    initFailure_ = std::move(reason);
}

std::vector<std::string> FakeStore::purchasesAsked() const {
    std::lock_guard lock(fakeMutex_);
    return asked_;
}

std::optional<PurchaseOutcome> FakeStore::forcedOutcome(const std::string& id) {
    std::lock_guard lock(fakeMutex_);
    asked_.push_back(id);
    if (next_.empty()) return std::nullopt;
    auto out = next_.front();
    next_.erase(next_.begin());
    return out;
}

std::optional<std::string> FakeStore::forcedInitFailure() {
    std::lock_guard lock(fakeMutex_);
    return initFailure_;
}

}  // namespace platform
