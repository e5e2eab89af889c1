#pragma once
// The town map's measures, shared by its layout and its scenery: the map's window on the
// screen (between the two widget columns) and the ground's path of places.
#include "platform/ui/geometry.h"

namespace townmap {
constexpr float kColumnWidth = 200;        // each widget column beside the map
constexpr float kMapTop = 700;             // from the screen's top
constexpr float kMapWidth = 1242 - 2 * kColumnWidth;
constexpr float kMapHeight = 1020;
constexpr float kSlot = 240;               // one place on the path
constexpr int kSlots = 17;
constexpr float kMargin = 40;              // before the first place and after the last
constexpr float kGroundWidth = kSlot * kSlots + 2 * kMargin;
constexpr float kGroundHeight = kMapHeight;
constexpr float kTileWidth = 960;          // one scenery picture: four slots of the path
constexpr float kUpperRow = 150, kLowerRow = -250;

// A slot's centre from the ground's centre: even slots on the upper row.
constexpr platform::Vec2 slotCentre(int slot) {
    return {-kGroundWidth / 2 + kMargin + kSlot / 2 + kSlot * float(slot), slot % 2 == 0 ? kUpperRow : kLowerRow};
}
// The first scenery tile's left edge from the ground's left edge: the tiles keep step with
// the slots, so the path runs through every place; the first starts left of the ground.
constexpr float kFirstTile = kMargin - kTileWidth;
constexpr int kTiles = int((kGroundWidth - kFirstTile + kTileWidth - 1) / kTileWidth);
constexpr platform::Vec2 squareCentre() { return {(slotCentre(4).x + slotCentre(5).x) / 2, -60}; }
} // namespace townmap
