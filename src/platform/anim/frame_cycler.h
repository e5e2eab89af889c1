#pragma once
// Frame-by-frame pictures: cycles a list of pictures in the Image or SpriteRenderer on
// its node at a number of frames a second. Switched off it freezes where it is.
#include "platform/engine/component.h"

#include <string>
#include <vector>

namespace platform {

class Engine;

class FrameCycler : public Component {
  public:
    std::vector<std::string> frames;
    float framesPerSecond = 6;
    bool loop = true;
    bool realTime = false;

    int currentFrame() const { return current_; }
    void setFrame(int index);
    void Start() override { setFrame(current_); }
    void Update() override;

  private:
    float position_ = 0;
    int current_ = 0;
};

// Every picture under a folder of assets/ in name order, as paths without extension
// ("Sprites/Fire/f01", ...). Empty when the folder is missing.
std::vector<std::string> picturesInFolder(Engine& engine, const std::string& folder);

} // namespace platform
