#pragma once
// The desktop's test advert: a window over the game that counts down and then lets the
// player close it, watched to the end; closing it early skips the reward.
namespace platform {
class Engine;
}

void useAdvertScreen(platform::Engine& engine);
// Back to adverts that end at once.
void dropAdvertScreen(platform::Engine& engine);
