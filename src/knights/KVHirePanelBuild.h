#pragma once
// Builds the hire panel "HirePanel" under a screen's canvas, closed.
namespace platform {
class Object;
}
class KVHirePanel;

KVHirePanel& buildHirePanel(platform::Object& canvas);
