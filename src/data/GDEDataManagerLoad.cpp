// Loading the table: the newest copy that is whole wins; then, as before sums existed,
// the settings-store copy, the save file (or an earlier location) and the backup.
#include "data/GDEDataManager.h"

#include "data/GDEHexText.h"
#include "data/GDESaveCopies.h"
#include "data/GDESaveReader.h"
#include "data/GDEState.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <algorithm>

using namespace GDESaveCopies;

namespace {

// One copy of the save as the load found it.
struct Copy {
    Copy(const char* what, std::string asideAs) : what(what), asideAs(std::move(asideAs)) {}
    const char* what;      // for the log
    std::string asideAs;   // the name it is kept aside under
    bool present = false;  // there was something to read
    bool usable = false;   // read and not refused
    bool tried = false;
    std::string own;
    // The bytes: its own, or those of another copy found to be the same.
    const std::string* shared = nullptr;
    const std::string& bytes() const { return shared ? *shared : own; }
    std::optional<GDESaveSum> sum;  // the sum it matches
};

// The save file as found on disk, read before the settings copy is looked at: when both
// hold the same bytes under the same sum, the settings copy is checked against the file
// instead of being decoded into a second copy and summed again.
struct FileRead {
    std::filesystem::path source;
    bool ours = false;  // the save file's own place, not an earlier location
    FileCopy copy;
};

class Loader {
public:
    Loader() : st_(GDEState::current()) {
        st_.refusedAtLoad.clear();
        st_.lostAtLoad = false;
    }

    void run() {
        file_ = readSaveFile();
        Copy copy = settingsCopy();
        Copy file = saveFile();
        // The newest copy whose sum matches; the settings copy first at the same number.
        // A file without items is left to the backup, as before.
        std::vector<Copy*> checked;
        for (Copy* c : {&copy, &file})
            if (c->usable && c->sum) checked.push_back(c);
        std::stable_sort(checked.begin(), checked.end(),
                         [](Copy* a, Copy* b) { return a->sum->sequence > b->sum->sequence; });
        for (Copy* c : checked)
            if (take(*c, c == &file)) return finish();

        if (copy.usable && !copy.tried && take(copy, false)) return finish();
        if (file.usable && !file.tried && take(file, true)) return finish();
        // No file, an unreadable one, or one whose table has no items: the backup decides.
        backup();
        finish();
    }

private:
    Copy settingsCopy() {
        Copy c("the settings-store copy", std::string(GDEDataManager::kSettingsCopyKey));
        auto& settings = platform::Engine::current().settings();
        std::string_view hex = settings.peekString(GDEDataManager::kSettingsCopyKey);
        if (hex.empty()) return c;
        c.present = true;
        auto sum = GDESaveSum::FromText(settings.getString(kSettingsCopySumKey, ""));
        if (sum) seen(*sum);
        // The save file whole under this very sum, and this copy its hex text: the same
        // bytes, already summed.
        const FileCopy& f = file_.copy;
        if (sum && f.read && !f.damaged && f.match && f.match->sequence == sum->sequence &&
            f.match->SameStream(*sum) && GDEHexText::IsTextOf(hex, f.bytes)) {
            c.usable = true;
            c.shared = &f.bytes;
            c.sum = sum;
            return c;
        }
        std::string why;
        auto bytes = GDEHexText::HexStringToBytes(hex, &why);
        if (!bytes) return refuse(c, std::string(hex), why), c;
        if (sum && !sum->Matches(*bytes)) return refuse(c, *bytes, "its checksum does not match"), c;
        c.usable = true;
        c.own = std::move(*bytes);
        c.sum = sum;
        return c;
    }

    // Reads the save file (or the first earlier location that has one) and its sums; the
    // log and the refusals wait for saveFile(), in the order they always came.
    static FileRead readSaveFile() {
        FileRead r;
        r.source = GDEDataManager::modifiedDataPath();
        r.ours = isFile(r.source);
        if (!r.ours) {
            r.source.clear();
            for (auto& p : GDEDataManager::alternativePaths())
                if (isFile(p)) {
                    r.source = p;
                    break;
                }
        }
        if (!r.source.empty()) r.copy = readFile(r.source);
        return r;
    }

    Copy saveFile() {
        const std::filesystem::path& source = file_.source;
        Copy c("the save file", source.filename().string());
        st_.fileHoldsKnown = true;
        st_.fileHolds.reset();
        if (source.empty()) {
            platform::logInfo("GDE: no save file");
            return c;
        }
        c.present = true;
        if (!file_.ours) c.what = "an earlier save location";
        FileCopy& f = file_.copy;
        for (auto& s : f.sums) seen(s);
        if (file_.ours) st_.fileHolds = f.holding();
        if (!f.read) return refuse(c, {}, source.string() + ": " + f.why, false), c;
        if (f.damaged) return refuse(c, f.bytes, f.why), c;
        c.usable = true;
        c.shared = &f.bytes;
        c.sum = f.match;
        return c;
    }

    void backup() {
        auto path = GDEDataManager::modifiedDataPathBackup();
        if (!isFile(path)) {
            platform::logInfo("GDE: no backup");
            st_.table = {};
            return;
        }
        platform::logInfo("GDE: reading the backup");
        Copy c("the backup", path.filename().string());
        c.present = true;
        FileCopy f = readFile(path);
        for (auto& s : f.sums) seen(s);
        if (!f.read) return refuse(c, {}, f.why, false);
        if (f.damaged) return refuse(c, f.bytes, f.why);
        c.usable = true;
        c.own = std::move(f.bytes);
        take(c, false, true);
    }

    // Decodes the copy into the table. A file whose table has no items does not count:
    // the backup is read after it.
    bool take(Copy& c, bool isFile, bool always = false) {
        c.tried = true;
        std::string why;
        auto table = GDESaveReader::Decode(c.bytes(), &why);
        if (!table) {
            refuse(c, c.bytes(), why);
            return false;
        }
        if (isFile && table->empty() && !always) return false;
        st_.table = std::move(*table);
        loaded_ = true;
        platform::logInfo("GDE: loaded ", c.what, c.sum ? " (save " + std::to_string(c.sum->sequence) + ")" : "");
        return true;
    }

    // One line for each copy refused; the copy is kept aside before a save replaces it.
    void refuse(Copy& c, const std::string& bytes, const std::string& why, bool keep = true) {
        c.usable = false;
        std::filesystem::path kept = keep ? keepAside(c.asideAs, bytes) : std::filesystem::path();
        if (!kept.empty()) st_.refusedAtLoad.push_back(kept);
        refused_ = true;
        platform::logError(kLoadError, " ", c.what, ": ", why,
                           kept.empty() ? std::string() : "; kept as " + kept.filename().string());
    }

    void seen(const GDESaveSum& s) { st_.sequence = std::max(st_.sequence, s.sequence); }

    void finish() {
        if (loaded_ || !refused_) return;
        st_.table = {};
        st_.lostAtLoad = true;
        auto folder = platform::Engine::current().dataFolder().path();
        platform::logError("GDE: no copy of the save could be read; a new game starts. The refused copies are kept in ",
                           folder.string());
    }

    GDEState& st_;
    FileRead file_;
    bool loaded_ = false;
    bool refused_ = false;
};

}  // namespace

void GDEDataManager::LoadModData() { Loader().run(); }

bool GDESaveCopies::LostSaveAtLoad() { return GDEState::current().lostAtLoad; }

const std::vector<std::filesystem::path>& GDESaveCopies::RefusedAtLoad() { return GDEState::current().refusedAtLoad; }
