#pragma once
// A skeletal figure: named slots (each a child node drawing its picture, or a shape
// when it has none) and named animations over them. A slot's display can be replaced by
// any node (an interface image, an empty holder). Animations play a set number of times
// or endlessly, cross-fade, scale their speed per armature, keep their last pose or go
// back to the set-up pose, and can jump to a progress point and stop there. Building
// adds a SortingGroup, so the figure sorts as one.
#include "platform/anim/animation.h"
#include "platform/anim/sprite_renderer.h"
#include "platform/engine/object.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ArmatureSlotData {
    std::string name;
    std::string parent; // another slot, or "" for the armature itself
    Vec2 position;
    float rotation = 0;
    Vec2 size{1, 1};
    Color color = Color::white();
    SpriteShape shape = SpriteShape::Rect;
    std::string picture; // default display; "" draws the shape
};

struct ArmatureData {
    std::string name;
    std::vector<ArmatureSlotData> slots; // in drawing order, back to front
    std::vector<AnimationClip> animations;

    // {"name", "slots": [{"name","parent","x","y","rotation","width","height","color":"#RRGGBB",
    //  "shape":"rect"|"ellipse","picture"}], "animations": [{"name","duration","loop",
    //  "events":[{"time","name"}], "tracks":[{"slot","property":"x"|"y"|"rotation"|
    //  "scaleX"|"scaleY"|"alpha"|"active","keys":[[t,v],...]}]}]}. Bad parts are logged and skipped.
    static std::optional<ArmatureData> fromJson(const nlohmann::json& j,
                                                std::string_view source = "armature");
    // A standing figure with head, body, hands, weapons and feet, and the animations
    // idle, walk, jump, attack01, attack, cast, hurt and die.
    static ArmatureData figure(Color tint = Color::rgba8(120, 160, 220));
};

class ArmatureSlot : public Component {
  public:
    const std::string& slotName() const { return gameObject().name(); }
    // The node shown in the slot; null puts the slot's own picture or shape back.
    void setDisplay(Object* display);
    Object* display() const;
    SpriteRenderer* renderer() const { return gameObject().getComponent<SpriteRenderer>(); }

  private:
    Ref<Object> display_;
};

class Armature : public Animator {
  public:
    float timeScale = 1;

    void build(const ArmatureData& data);
    void addClip(AnimationClip clip) override;
    ArmatureSlot* slot(const std::string& name) const;
    std::vector<std::string> slotNames() const;

    // playTimes: 0 forever, n times; -1 as the animation says.
    bool playAnimation(const std::string& name, int playTimes = -1);
    bool fadeIn(const std::string& name, float fadeSeconds, int playTimes = -1);
    void gotoAndStopByProgress(const std::string& name, float progress);
    void stopAll();
    bool isCompleted() const { return !playing_ && !state_.empty(); }
    const std::string& lastAnimationName() const { return state_; }
    void setKeepLastPose(bool keep) { keepLastPose_ = keep; }
    bool keepLastPose() const { return keepLastPose_; }

    void Update() override;

  protected:
    void onPlayEnded() override;
    Object* partAt(const std::string& slotName) override;
    bool posesWait(const Object& part) const override;

  private:
    void resetToSetupPose();
    std::vector<ArmatureSlotData> setup_;
    std::vector<Ref<Object>> slots_;
};

} // namespace platform
