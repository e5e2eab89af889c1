#pragma once
// The town's standing order on screen, kept every frame: the widget columns stack the
// round buttons that are shown, with no gap where one is hidden; each place's ground
// and plate come and go with the place; the team's speech bubbles stay inside the map.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/geometry.h"

#include <vector>

namespace platform {
class Object;
}

class KVTownLayout : public platform::Component {
  public:
    struct Column {
        platform::Vec2 top;  // the first widget's centre, from the canvas' top-left corner
        float step = 170;    // centre to centre, downwards
        std::vector<platform::Ref<platform::Object>> widgets;
    };
    struct Place {
        platform::Ref<platform::Object> place;  // the button or holder the player taps
        platform::Ref<platform::Object> ground; // its patch of ground, drawn under it
    };
    std::vector<Column> columns;
    std::vector<Place> places;
    std::vector<platform::Ref<platform::Object>> bubbles;
    platform::Ref<platform::Object> mapView; // the scrolling map's window

    void Start() override { arrange(); }
    void Update() override { arrange(); }
    void arrange();

  private:
    void stackColumns();
    void keepBubblesInView();
    void keepInWindow(platform::Object& bubble, const platform::Rect& rect, const platform::Rect& window);
};
