/*
 * Steps a fractional picture counter at each Update and shows the picture at its whole part. Awake
 * fills the list from a folder, and an empty list or a false animates() leaves the image alone.
 */
#include "battle/figures/KVFrameAnim.h"

#include "platform/anim/frame_cycler.h"
#include "platform/engine/engine.h"
#include "platform/engine/localization.h"
#include "platform/ui/graphic.h"

#include <cmath>

void KVFrameAnimBase::loadFolder(const std::string& folder) { sprites = platform::picturesInFolder(engine(), folder); }

void KVFrameAnimBase::Update() {
    if (sprites.empty() || !animates()) return;
    const float last = float(sprites.size() - 1);
    if (count > last) count = 0;
    count += Speed * 0.1f;
    // A step of a whole frame or more (Speed 10 and up) would pass the end: wrap it.
    if (count >= float(sprites.size())) count = std::fmod(count, float(sprites.size()));
    const int index = int(count);
    // The image is written only when the index changes. currIndex starts at 0, so the picture
    // already placed stays until the index first moves.
    if (index == currIndex) return;
    currIndex = index;
    if (image) image->sprite = sprites[size_t(index)];
}

void KVFrameImageAnim::Awake() {
    loadFolder(kFolder);
    const std::string& language = platform::currentLanguage();
    if (!image) return;
    if (language == "English") image->sprite = spritesEn;
    else if (language == "Chinese (Traditional)") image->sprite = spritesCNT;
}

bool KVFrameImageAnim::animates() const { return platform::currentLanguage() == "Chinese (Simplified)"; }
