#pragma once
// The battle team on the town square: each knight stands at one of nine spots, drawn
// without repeat when the scene starts, and one of them talks, its line changing every
// 10 s. The talker stays the same while the scene lives.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Object;
class Text;
} // namespace platform
class CharacterModelController;

class KVTalk : public platform::Component {
  public:
    static constexpr int kSpots = 9;
    static constexpr int kSeats = 6;
    static constexpr int kLines = 20;
    static constexpr float kTalkEvery = 10;

    struct Seat {
        platform::Ref<CharacterModelController> model;
        platform::Ref<platform::Object> character, shadow, bubble;
        platform::Ref<platform::Text> bubbleText;
    };
    std::array<platform::Ref<platform::Object>, kSpots> positions;
    std::array<Seat, kSeats> seats;
    int talkIndex = 0;

    void Start() override { setupHeroes(); }
    void setupHeroes();
    void autoTalk();

  private:
    void placeSeat(Seat& seat, int hashcode, int knightId, std::vector<int>& freeSpots);
};
