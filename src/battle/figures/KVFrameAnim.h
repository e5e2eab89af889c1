#pragma once
// Frame-by-frame pictures in one interface image, advanced once a displayed frame: at
// Speed 1 a picture stays ten frames. Switched off, an animation freezes where it is.
// Four kinds differ only in where their pictures come from.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Image;
}

class KVFrameAnimBase : public platform::Component {
public:
    platform::Ref<platform::Image> image;
    std::vector<std::string> sprites;
    float Speed = 1;
    float count = 0;
    int currIndex = 0;

    void Update() override;

protected:
    virtual bool animates() const { return true; }
    void loadFolder(const std::string& folder);
};

class KVFrameAnim : public KVFrameAnimBase {
public:
    static constexpr const char* kRoot = "Sprites/AnimationImage/SpecialHireImage/";
    std::string fileName;
    void Awake() override { loadFolder(kRoot + fileName); }
};

// The promotion banner: a still picture in English and Traditional Chinese, animated in
// Simplified Chinese.
class KVFrameImageAnim : public KVFrameAnimBase {
public:
    static constexpr const char* kFolder = "Sprites/AnimationImage/SpecialHireImage/animation_sales_promotion";
    std::string spritesEn, spritesCNT;
    void Awake() override;

protected:
    bool animates() const override;
};

class KVDIamondHeroAnim : public KVFrameAnimBase {
public:
    static constexpr const char* kFolder = "Sprites/ShareImage/animation_zuanshi_xing";
    void Awake() override { loadFolder(kFolder); }
};

// Its frames are set where it is placed.
class KVLightAnim : public KVFrameAnimBase {};
