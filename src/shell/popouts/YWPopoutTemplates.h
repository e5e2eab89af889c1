#pragma once
// The pop-out templates under "Windows/": each a canvas with a window ("AlertWindow")
// carrying the texts, pictures and buttons its factory fills, and the YWPopoutController
// on the root wired to them.
namespace platform {
class Engine;
}

void registerPopoutTemplates(platform::Engine& engine);
