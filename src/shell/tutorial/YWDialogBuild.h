#pragma once
// The dialogue box and the highlight overlay, each on a canvas of its own above the
// scene's panels and below the pop-outs. Any scene that plays story dialogues or
// highlight sequences builds them; YWDialogManager::play and YWPopoutIntro::StartTut
// then find them.
namespace platform {
class CanvasGroup;
class Engine;
} // namespace platform
class YWDialogManager;
class YWPopoutIntro;

constexpr int kDialogSortingOrder = 700;
constexpr int kTutOverlaySortingOrder = 800;

// "DialogCanvas/DialogLayer" (the layer, hidden) with the box and its tap area
// "DialogCanvas/DialogLayer/TapArea".
YWDialogManager& buildDialogBox(platform::Engine& engine);
platform::CanvasGroup& dialogLayerOf(YWDialogManager& box);
// "TutOverlay" (hidden) with the hole's button "TutOverlay/Hole/MaskButton" and the
// continue button "TutOverlay/HintLayer/ContinueButton".
YWPopoutIntro& buildPopoutIntro(platform::Engine& engine);
