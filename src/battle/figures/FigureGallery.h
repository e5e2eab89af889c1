#pragma once
// "FigureGallery": a developer scene with a row of dressed knights and a row of enemies,
// each on its card as the screens show them. No part of the game's flow; its headless
// frame is a golden picture.
namespace platform {
class Engine;
}

inline constexpr const char* kFigureGalleryScene = "FigureGallery";
void registerFigureGallery(platform::Engine& engine);
