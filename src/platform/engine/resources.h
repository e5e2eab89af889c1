#pragma once
// Resources by path under assets/: "Data/enemy" is assets/Data/enemy.csv. Pictures
// ("Sprites/...") are looked for first among those the build draws from
// assets/art/sprites.json, then under assets/. Interface templates are builder functions
// registered under their path. A missing resource is logged and returned as none.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class Engine;
class Object;

class Resources {
public:
    using TemplateBuilder = std::function<Object&(Engine&, Object* parent)>;

    Resources(Engine& engine, std::filesystem::path root, std::filesystem::path spritesRoot = {});

    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& spritesRoot() const { return spritesRoot_; }
    // The file a path names: exact, or with .csv, .json, .txt or .bytes added.
    std::optional<std::filesystem::path> locate(std::string_view path) const;
    std::optional<std::string> loadText(std::string_view path) const;
    std::optional<nlohmann::json> loadJson(std::string_view path) const;
    bool exists(std::string_view path) const { return locate(path).has_value(); }
    // The picture file of a path ("Sprites/Start/logo_en"): the drawn one, else a PNG or
    // JPEG under assets/. None is logged once per path: a placeholder stands in.
    std::optional<std::filesystem::path> locatePicture(std::string_view path) const;

    void registerTemplate(std::string path, TemplateBuilder builder);
    bool hasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }
    // Builds the template under `parent` (null: a root of the scene being built or the
    // active scene). Awake of its components runs once the whole tree is built.
    Object* instantiate(std::string_view path, Object* parent = nullptr);

    // $VANTORELS_ASSETS; else findRoot beside the running executable.
    static std::filesystem::path defaultRoot();
    // assets/ beside the executable, else the install prefix's share/vantorels/assets,
    // else the source tree's assets/.
    static std::filesystem::path findRoot(const std::filesystem::path& exeDir);
    // $VANTORELS_SPRITES; else findSpritesRoot beside the running executable.
    static std::filesystem::path defaultSpritesRoot();
    // The drawn pictures: sprites/ beside the executable, else the install prefix's
    // share/vantorels/sprites, else the build tree's.
    static std::filesystem::path findSpritesRoot(const std::filesystem::path& exeDir);

private:
    void reportMissing(std::string_view path) const;

    Engine& engine_;
    std::filesystem::path root_;
    std::filesystem::path spritesRoot_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
