#pragma once
// Resources by path under assets/: "Data/enemy" is assets/Data/enemy.csv. Interface
// templates are builder functions registered under their path. A missing resource is
// logged and returned as none.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class Engine;
class Object;

class Resources {
public:
    using TemplateBuilder = std::function<Object&(Engine&, Object* parent)>;

    Resources(Engine& engine, std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The file a path names: exact, or with .csv, .json, .txt or .bytes added.
    std::optional<std::filesystem::path> locate(std::string_view path) const;
    std::optional<std::string> loadText(std::string_view path) const;
    std::optional<nlohmann::json> loadJson(std::string_view path) const;
    bool exists(std::string_view path) const { return locate(path).has_value(); }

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

private:
    void reportMissing(std::string_view path) const;

    Engine& engine_;
    std::filesystem::path root_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
