/*
 * Turns short resource paths into files, text, parsed JSON or built object trees. The static
 * finders choose the two root folders from the environment, from places around the running
 * executable, or from paths fixed at compile time. locate() and locatePicture() try extensions
 * under those roots, and loadText() and loadJson() build on locate(). Missing files, pictures and
 * templates share one set of reported paths, so each path is logged as missing once.
 */
#include "platform/engine/engine.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace platform {

namespace {
// Paths come from our own code and tables; refuse anything that climbs out.
bool safePath(std::string_view path) {
    // Joining an absolute path with operator/ would replace the root, hence the test for a leading
    // slash. The ".." search is plain text, so a name such as "a..b" is refused too.
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos;
}

std::optional<std::filesystem::path> withExtension(const std::filesystem::path& base,
                                                   std::initializer_list<const char*> extensions) {
    std::error_code ec;
    // The extension is appended without a separator and the first regular file wins, so the list's
    // order is the priority. With the error code, a failed lookup counts as no file instead of
    // throwing.
    for (const char* ext : extensions) {
        auto p = base;
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}
}  // namespace

Resources::Resources(Engine& engine, std::filesystem::path root, std::filesystem::path spritesRoot)
    : engine_(engine), root_(std::move(root)), spritesRoot_(std::move(spritesRoot)) {}

std::filesystem::path Resources::defaultRoot() {
    // A variable set to nothing counts as unset; any other value is taken without checking the
    // folder.
    if (const char* env = std::getenv("VANTORELS_ASSETS"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return findRoot(ec ? std::filesystem::path() : exe.parent_path());
}

std::filesystem::path Resources::findRoot(const std::filesystem::path& exeDir) {
    // A game folder that was moved or installed carries its assets; the source tree
    // is the last resort of a build that runs where it was made.
    std::error_code ec;
    // gde_data.json marks the right folder, so an unrelated assets/ beside the executable is
    // passed over. An empty exeDir, from a link that could not be read, skips the search.
    if (!exeDir.empty())
        for (const auto& dir : {exeDir / "assets", (exeDir / VANTORELS_INSTALLED_ASSETS).lexically_normal()})
            if (std::filesystem::is_regular_file(dir / "gde_data.json", ec)) return dir;
    return VANTORELS_ASSETS_DIR;
}

std::filesystem::path Resources::defaultSpritesRoot() {
    if (const char* env = std::getenv("VANTORELS_SPRITES"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return findSpritesRoot(ec ? std::filesystem::path() : exe.parent_path());
}

std::filesystem::path Resources::findSpritesRoot(const std::filesystem::path& exeDir) {
    // The pictures travel with the assets: beside a moved game, or in the prefix.
    std::error_code ec;
    if (!exeDir.empty())
        for (const auto& dir : {exeDir / "sprites", (exeDir / VANTORELS_INSTALLED_ASSETS / ".." / "sprites").lexically_normal()})
            if (std::filesystem::is_directory(dir / "Sprites", ec)) return dir;
#ifdef VANTORELS_SPRITES_DIR
    return VANTORELS_SPRITES_DIR;
#else
    // An empty root makes locatePicture() skip the drawn pictures.
    return {};
#endif
}

std::optional<std::filesystem::path> Resources::locatePicture(std::string_view path) const {
    if (!safePath(path)) return std::nullopt;
    if (!spritesRoot_.empty())
        if (auto drawn = withExtension(spritesRoot_ / std::string(path), {".png"})) return drawn;
    if (auto file = withExtension(root_ / std::string(path), {".png", ".jpg", ""})) return file;
    if (reported_.insert(std::string(path)).second) logDetail("picture ", path, " is missing; a placeholder stands in");
    return std::nullopt;
}

// Logs nothing itself, so exists() can probe for a file quietly.
std::optional<std::filesystem::path> Resources::locate(std::string_view path) const {
    if (!safePath(path)) return std::nullopt;
    std::filesystem::path base = root_ / std::string(path);
    return withExtension(base, {"", ".csv", ".json", ".txt", ".bytes"});
}

void Resources::reportMissing(std::string_view path) const {
    if (reported_.insert(std::string(path)).second) logWarning("resource ", path, " is missing");
}

std::optional<std::string> Resources::loadText(std::string_view path) const {
    auto file = locate(path);
    if (!file) {
        reportMissing(path);
        return std::nullopt;
    }
    auto text = files::readAll(*file);
    if (!text) reportMissing(path);
    return text;
}

std::optional<nlohmann::json> Resources::loadJson(std::string_view path) const {
    auto text = loadText(path);
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        logError("resource ", path, " is not valid JSON: ", e.what());
        return std::nullopt;
    }
}

void Resources::registerTemplate(std::string path, TemplateBuilder builder) {
    templates_[std::move(path)] = std::move(builder);
}

Object* Resources::instantiate(std::string_view path, Object* parent) {
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        reportMissing(path);
        return nullptr;
    }
    // The scope stays open through the builder call and closes after the address of the finished
    // tree's root has been taken.
    Engine::BuildScope scope(engine_);
    return &it->second(engine_, parent);
}

}  // namespace platform
