#pragma once
// Builds the knight screens under a canvas, closed: the picker "HeroesSelect", the
// roster "KnightManagePanel", the seats "HeroSelect", the sheet "HeroDetail" and the
// collection "IllustrationPanel". Open them with their `open` functions.
namespace platform {
class Object;
}

void buildKnightPanels(platform::Object& canvas);
