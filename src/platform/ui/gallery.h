#pragma once
// "UIGallery": a developer scene that shows every widget, tween and an armature. It is
// no part of the game's flow; `--scene UIGallery` opens it, and its headless frame is
// the golden image of the desktop backend's tests.
namespace platform {
class Engine;

inline constexpr const char* kUiGalleryScene = "UIGallery";
void registerUiGallery(Engine& engine);
} // namespace platform
