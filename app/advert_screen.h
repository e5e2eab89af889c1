#pragma once
// The desktop's adverts: a card of the game over the screen (a tip and its picture) that
// counts down and then lets the player close it, watched to the end; skipping it before
// the end gives no reward.
namespace platform {
class Engine;
}

void useAdvertScreen(platform::Engine& engine);
// Back to adverts that end at once.
void dropAdvertScreen(platform::Engine& engine);
