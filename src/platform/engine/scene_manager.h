#pragma once
// Scenes are builder functions registered by name. Loads are single (every loaded
// scene but the survivors' goes) or additive; an asynchronous load reports progress
// that holds at 0.9 until activation is allowed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;
class Object;

class Scene {
public:
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    std::vector<Object*> rootObjects() const;
    size_t rootCount() const { return roots_.size(); }

private:
    friend class Engine;
    friend class Object;
    friend class SceneManager;
    std::string name_;
    int handle_ = 0;
    bool loaded_ = true;
    std::vector<std::unique_ptr<Object>> roots_;
};

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    std::function<void()> completed;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::string scene_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
};

class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;
    static constexpr const char* kSurvivorsScene = "DontDestroyOnLoad";

    explicit SceneManager(Engine& engine);

    void registerScene(std::string name, Builder builder);
    // Runs after every scene's builder, inside the same build: what each scene needs
    // from its first frame, whichever way it was loaded.
    void addSceneBuiltListener(std::function<void(Engine&, const std::string& scene)> listener);
    bool hasScene(const std::string& name) const { return builders_.count(name) > 0; }

    // Unknown names are logged and refused (false / null), never a crash.
    bool loadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    bool unloadScene(const std::string& name);

    Scene* activeScene() const { return active_; }
    bool setActiveScene(Scene* scene);
    Scene* getSceneByName(const std::string& name) const;
    std::vector<Scene*> loadedScenes() const;  // survivors' scene excluded
    Scene& survivors() { return *survivors_; }
    Scene* sceneBeingBuilt() const { return building_; }

    void dontDestroyOnLoad(Object& object);

    // Engine: once a frame, moves asynchronous loads on.
    void update();
    // Engine: frees the scenes whose objects are gone.
    void collectUnloaded();

private:
    friend class Engine;
    Scene& build(const std::string& name, LoadSceneMode mode);
    void unloadAllButSurvivors();
    void unload(Scene& scene);

    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::vector<std::function<void(Engine&, const std::string&)>> builtListeners_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // scenes_[0] is the survivors' scene
    Scene* survivors_ = nullptr;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    int nextHandle_ = 1;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
};

}  // namespace platform
