#pragma once
// The scene's highlight sequences by name, read from the sequence table when the scene
// is built. A step names the operation it calls when the player ends it (and, if any,
// when it is about to show); the operations are registered by name by whoever owns them.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/tutorial/YWTutManager.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

class ResourceTable;
class KVTutsController;

class YWTutsManager : public platform::Component {
  public:
    static const std::vector<std::string>& sequenceNames();

    platform::Ref<KVTutsController> TutsController;

    static YWTutsManager* Instance();
    void Awake() override;
    void OnDestroy() override;

    // Rows of sequence, target (an object path, or empty), hint (a term), continue (1: a
    // continue button ends the step), wait (extra reading time in timing units), canvas
    // (the path of a canvas group faded in for the step), press (1: ending the step also
    // presses the target's button), otherCanvas (1: the target is drawn by the world
    // camera), willShow and touched (operation names).
    void load(const ResourceTable& table);
    // The named sequence; an empty one (and a log line) when the scene holds none.
    YWTutManager& get(std::string_view name);
    bool has(std::string_view name) const { return tuts_.count(std::string(name)) > 0; }

    void registerOperation(std::string name, std::function<void()> op);
    // Calls the named operation; an unknown name is logged and skipped.
    void runOperation(const std::string& name);

  private:
    std::function<void()> operation(std::string name);
    std::map<std::string, YWTutManager, std::less<>> tuts_;
    std::map<std::string, std::function<void()>, std::less<>> operations_;
    YWTutManager none_;
};
