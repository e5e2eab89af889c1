/*
 * Runs purchases against a local file and reports every outcome through one worker thread. A
 * confirmed purchase is signed, written to the file, taken into memory and then delivered to the
 * listener; it stays in the open list until finish() removes it. initialize() must succeed before
 * purchase() or restore() will do anything, and it delivers again whatever is still open. mutex_
 * guards the store's state and is released before the listener or the confirm screen is called, so
 * both may call back into the store. The fake overrides a few hooks to force outcomes and keeps
 * its own state under a second mutex.
 */
#include "platform/services/sandbox_store.h"

#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/services/password_hash.h"

#include <nlohmann/json.hpp>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <atomic>

namespace platform {

namespace {

// The status and the restored flag are left out, because the open list holds only completed
// purchases that were not restored; fromJson puts those two values back as constants.
nlohmann::json toJson(const PurchaseOutcome& o) {
    return {{"product", o.productId}, {"transaction", o.transactionId}, {"receipt", o.receipt}};
}

std::optional<PurchaseOutcome> fromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    for (const char* k : {"product", "transaction", "receipt"})
        if (!j.contains(k) || !j[k].is_string()) return std::nullopt;
    PurchaseOutcome o{PurchaseStatus::Completed, j["product"], j["transaction"], false, {}};
    o.receipt = j["receipt"];
    return o;
}

}  // namespace

SandboxStore::SandboxStore(std::filesystem::path file, std::string key)
    : file_(std::move(file)), key_(std::move(key)), runTag_(randomHex(4)),
      worker_(std::make_unique<Worker>("store")) {}

// The worker goes first, while the mutex and the listener its tasks use still exist.
SandboxStore::~SandboxStore() { worker_.reset(); }

// HMAC-SHA256 gives 32 bytes, so a receipt is 64 lower-case hex characters. The message joins both
// ids, which ties a receipt to one product and one transaction.
std::string SandboxStore::sign(const std::string& productId, const std::string& transactionId) const {
    std::string message = productId + "|" + transactionId;
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), out, &length);
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += digits[out[i] >> 4];
        hex += digits[out[i] & 15];
    }
    return hex;
}

bool SandboxStore::verify(const PurchaseOutcome& o) const {
    if (o.transactionId.empty() || o.productId.empty()) return false;
    std::string want = sign(o.productId, o.transactionId);
    // The sizes must match first, since the comparison reads want.size() bytes from both texts.
    return o.receipt.size() == want.size() && CRYPTO_memcmp(o.receipt.data(), want.data(), want.size()) == 0;
}

// Called with mutex_ held. Everything is read into locals and taken only at the end, so a file
// with one bad entry changes nothing in memory.
void SandboxStore::load() {
    if (file_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    auto text = files::readAll(file_);
    // With exceptions off, a parse error gives a discarded value, which is not an object and so
    // fails the test below.
    auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    std::set<std::string> owned;
    std::vector<PurchaseOutcome> open;
    bool good = doc.is_object() && doc.contains("owned") && doc["owned"].is_array();
    for (const auto& id : good ? doc["owned"] : nlohmann::json::array()) {
        if (!id.is_string()) good = false;
        else owned.insert(id.get<std::string>());
    }
    // Files written before transactions were kept have neither list; they read as empty.
    auto list = good && doc.contains("open") ? doc["open"] : nlohmann::json::array();
    good = good && list.is_array();
    for (const auto& j : good ? list : nlohmann::json::array()) {
        auto o = fromJson(j);
        if (!o) good = false;
        else open.push_back(*o);
    }
    long long next = good && doc.contains("next") && doc["next"].is_number_integer() ? doc["next"].get<long long>() : 1;
    if (!good) {
        auto aside = file_;
        aside += ".unreadable";
        std::filesystem::rename(file_, aside, ec);
        logError("store: ", file_.filename().string(), " cannot be read; kept as ", aside.filename().string());
        return;
    }
    owned_ = std::move(owned);
    open_ = std::move(open);
    // The counter never moves back: with 5 in memory and 3 in the file it stays 5, so starting
    // again does not hand out a used number.
    nextTransaction_ = std::max(nextTransaction_, next);
}

// Without a file this reports success, so an in-memory store goes through the same steps as one
// that is kept on disk.
bool SandboxStore::write(const std::set<std::string>& owned, const std::vector<PurchaseOutcome>& open,
                         long long next) const {
    if (file_.empty()) return true;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& o : open) list.push_back(toJson(o));
    nlohmann::json doc = {{"owned", owned}, {"open", list}, {"next", next}};
    return files::writeAtomic(file_, doc.dump());
}

// The result is posted before the open purchases are. On failure nothing is loaded and the store
// stays as it was; a later call may still succeed. Calling it again after a success offers the
// open purchases again.
void SandboxStore::initialize(std::vector<ProductDefinition> catalogue, InitDone done) {
    auto failure = forcedInitFailure();
    if (!failure && catalogue.empty()) failure = "the catalogue is empty";
    if (!failure) {
        std::lock_guard lock(mutex_);
        for (auto& def : catalogue) {
            // A repeated id keeps its first place in order_ while the later definition wins, so
            // restore() does not deliver a product twice.
            if (!products_.count(def.id)) order_.push_back(def.id);
            products_[def.id] = Product{def.id, def.kind, {}, true};
        }
        load();
        initialized_ = true;
    }
    worker_->post([failure, done = std::move(done)] {
        if (failure) logWarning("store: could not start: ", *failure);
        if (done) done(!failure, failure.value_or(""));
    });
    if (failure) return;
    // Every start offers again what was paid for and not yet finished.
    std::vector<PurchaseOutcome> open;
    {
        std::lock_guard lock(mutex_);
        open = open_;
    }
    for (auto& o : open) deliver(o);
}

bool SandboxStore::initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void SandboxStore::setListener(Listener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

// Returns a copy with the current price text and availability laid over the catalogue entry; both
// are kept apart, so they can be set before initialize().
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

// True means only that the purchase was taken up. Whether it completed, failed or was cancelled
// comes later through the listener.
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
    // The hook is copied out and called without the lock: a screen that answers at once runs
    // complete(), which locks mutex_ itself and would otherwise deadlock.
    ConfirmScreen confirm;
    {
        std::lock_guard lock(mutex_);
        confirm = confirm_;
    }
    if (!confirm) {
        complete(*p, true);
        return true;
    }
    // The screen may answer more than once (a double tap); only the first counts.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    // Copies of this callback share one flag, and exchange() returns its old value, so only the
    // first call sees false. The callback holds a plain pointer to the store, which must outlive
    // it.
    confirm(*p, [this, product = *p, answered](bool yes) {
        if (!answered->exchange(true)) complete(product, yes);
    });
    return true;
}

// Settles one answer from the player. A refusal skips the forced outcome and the file; a forced
// outcome is delivered without being recorded as owned or open.
void SandboxStore::complete(const Product& product, bool confirmed) {
    PurchaseOutcome out{PurchaseStatus::Cancelled, product.id, {}, false, "cancelled by the player"};
    if (confirmed) {
        if (auto forced = forcedOutcome(product.id)) {
            out = *forced;
            out.productId = product.id;
            deliver(std::move(out));
            return;
        }
        std::lock_guard lock(mutex_);
        bool keeps = product.kind != ProductKind::Consumable;
        // Only products that are kept can be "already owned"; a consumable can be bought again and
        // again.
        if (keeps && owned_.count(product.id)) {
            out = {PurchaseStatus::Failed, product.id, {}, false, "already owned"};
        } else {
            // The first purchase of a new store gets "sandbox-", the run tag's eight hex digits
            // and "-1".
            std::string id = "sandbox-" + runTag_ + "-" + std::to_string(nextTransaction_);
            out = {PurchaseStatus::Completed, product.id, id, false, {}};
            out.receipt = sign(product.id, id);
            auto owned = owned_;
            if (keeps) owned.insert(product.id);
            auto open = open_;
            open.push_back(out);
            // Written before it is told: a crash from here on leaves it open for the next start.
            if (write(owned, open, nextTransaction_ + 1)) {
                // Memory follows the file only after a successful write. If the write fails, the
                // sets and the counter stay as they were and the next attempt uses the same
                // number.
                owned_ = std::move(owned);
                open_ = std::move(open);
                ++nextTransaction_;
            } else {
                out = {PurchaseStatus::Failed, product.id, {}, false, "could not record the purchase"};
            }
        }
    }
    // A completion held back here is already in the open list, so the next initialize() delivers
    // it.
    if (out.status == PurchaseStatus::Completed && !tellsCompletion()) return;
    deliver(std::move(out));
}

// Closes the transaction but leaves ownership alone. The entry is removed from a copy first, so a
// failed write keeps it open and it is offered again at the next start.
void SandboxStore::finish(const std::string& transactionId) {
    std::lock_guard lock(mutex_);
    auto open = open_;
    auto it = std::find_if(open.begin(), open.end(), [&](const auto& o) { return o.transactionId == transactionId; });
    if (it == open.end()) {
        // Restored purchases never enter the open list, so finishing one is normal and is not
        // logged.
        if (transactionId.rfind("sandbox-restored-", 0) != 0)
            logInfo("store: finish of ", transactionId, ", which is not open");
        return;
    }
    open.erase(it);
    if (write(owned_, open, nextTransaction_)) open_ = std::move(open);
    else logError("store: could not record the finish of ", transactionId);
}

std::vector<PurchaseOutcome> SandboxStore::unfinished() const {
    std::lock_guard lock(mutex_);
    return open_;
}

int SandboxStore::completedCount() const {
    std::lock_guard lock(mutex_);
    // The counter starts at 1 and grows by one for each recorded purchase: after three it is 4,
    // which gives 3. With a file, earlier runs count too.
    return static_cast<int>(nextTransaction_ - 1);
}

void SandboxStore::deliver(PurchaseOutcome outcome) {
    worker_->post([this, outcome = std::move(outcome)] {
        Listener listener;
        {
            std::lock_guard lock(mutex_);
            // The listener is looked up when the task runs, not when it is posted, so one set in
            // the meantime still gets the outcome. The copy lets it call finish() without a
            // deadlock.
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
        // Walking order_ gives the catalogue's order and leaves out owned ids that are not in the
        // catalogue.
        for (const auto& id : order_)
            if (owned_.count(id)) owned.push_back(id);
    }
    if (ready)
        for (const auto& id : owned)
        {
            // The id is built from the product alone, so each restore repeats it. The receipt is
            // signed like any other, so verify() accepts it.
            PurchaseOutcome o{PurchaseStatus::Completed, id, "sandbox-restored-" + id, true, {}};
            o.receipt = sign(o.productId, o.transactionId);
            deliver(std::move(o));
        }
    // Posted after the outcomes, and also when the store is not started, so the caller gets an
    // answer either way.
    worker_->post([ready, done = std::move(done)] {
        if (done) done(ready, ready ? "" : "the store is not started");
    });
}

void FakeStore::failNext(PurchaseStatus status, std::string reason) {
    std::lock_guard lock(fakeMutex_);
    // The product id stays empty here; complete() fills it in when the outcome is used.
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

// Notes every confirmed purchase, forced or not, then takes the oldest queued outcome; each one
// serves a single purchase.
std::optional<PurchaseOutcome> FakeStore::forcedOutcome(const std::string& id) {
    std::lock_guard lock(fakeMutex_);
    asked_.push_back(id);
    if (next_.empty()) return std::nullopt;
    auto out = next_.front();
    next_.erase(next_.begin());
    return out;
}

void FakeStore::holdBack(bool hold) {
    std::lock_guard lock(fakeMutex_);
    hold_ = hold;
}

bool FakeStore::tellsCompletion() {
    std::lock_guard lock(fakeMutex_);
    return !hold_;
}

void FakeStore::forge(const std::string& productId, std::string transactionId) {
    PurchaseOutcome o{PurchaseStatus::Completed, productId, std::move(transactionId), false, {}};
    // As long as a real receipt, so verify() gets past the size check and has to compare the
    // contents.
    o.receipt = std::string(64, '0');
    deliver(std::move(o));
}

void FakeStore::finish(const std::string& transactionId) {
    {
        // Ids are noted even when they are not open. The block releases fakeMutex_ before the base
        // class locks mutex_, so the two are not held together.
        std::lock_guard lock(fakeMutex_);
        finished_.push_back(transactionId);
    }
    SandboxStore::finish(transactionId);
}

std::vector<std::string> FakeStore::finishedIds() const {
    std::lock_guard lock(fakeMutex_);
    return finished_;
}

std::optional<std::string> FakeStore::forcedInitFailure() {
    std::lock_guard lock(fakeMutex_);
    // The reason is not cleared, so every later initialize() fails as well.
    return initFailure_;
}

}  // namespace platform
