/*
 * Advances a fractional position through a list of picture paths and writes the path it lands on
 * into the Image and SpriteRenderer of the same object. Update works in time and calls setFrame
 * only when the whole index changes; picturesInFolder can build such a list.
 */
#include "platform/anim/frame_cycler.h"

#include "platform/anim/sprite_renderer.h"
#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>

namespace platform {

void FrameCycler::setFrame(int index) {
    if (frames.empty()) return;
    current_ = std::clamp(index, 0, int(frames.size()) - 1);
    const std::string& path = frames[size_t(current_)];
    if (auto* img = gameObject().getComponent<Image>()) img->sprite = path;
    if (auto* sr = gameObject().getComponent<SpriteRenderer>()) sr->sprite = path;
}

void FrameCycler::Update() {
    if (frames.empty() || framesPerSecond <= 0) return;
    const Time& t = engine().time();
    position_ += (realTime ? t.unscaledDeltaTime() : t.deltaTime()) * framesPerSecond;
    float n = float(frames.size());
    // With 4 frames a position of 4.5 wraps to 0.5 when looping; otherwise it is held at 3, the
    // last index.
    if (position_ >= n) position_ = loop ? std::fmod(position_, n) : n - 1;
    int index = int(position_);
    if (index != current_) setFrame(index);
}

std::vector<std::string> picturesInFolder(Engine& engine, const std::string& folder) {
    std::vector<std::string> out;
    if (folder.empty() || folder.front() == '/' || folder.find("..") != std::string::npos) return out;
    std::error_code ec;
    auto dir = engine.resources().root() / folder;
    // The error_code overloads turn a missing folder into an empty result instead of an exception.
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        auto ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (it->is_regular_file() && (ext == ".png" || ext == ".jpg"))
            out.push_back(folder + "/" + it->path().stem().string());
    }
    // Directory order is unspecified, and this sort goes by text, so f10 comes before f2.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace platform
