#pragma once
// The shell's scenes and interface templates: the loading scene, the pop-outs under
// "Windows/" and the sound holder "Music/bgm".
namespace platform {
class Engine;
}

void registerShell(platform::Engine& engine);
