// The kingdom's words: its title by level and its dimension as a number word.
#include "platform/engine/engine.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/KVSettingPanel.h"
#include "town/scene/ZNHomeScene.h"

#include <algorithm>
#include <array>

// Seven bands of 25 levels; the last band goes on without end.
std::string ZNHomeScene::getKindomTitleByLv(int lv, bool showLv) {
    const int band = std::clamp((lv - 1) / 25, 0, 6);
    std::string title = ZNGameManager::T("C7TitleText" + std::to_string(band + 1));
    if (showLv) title += " Lv." + std::to_string(lv - 25 * band);
    return title;
}

std::string ZNHomeScene::getChar(int i) {
    static constexpr std::array<const char*, 10> numerals = {"零", "一", "二", "三", "四",
                                                             "五", "六", "七", "八", "九"};
    return i >= 0 && i < 10 ? numerals[i] : std::to_string(i);
}

std::string ZNHomeScene::getKindomDimension(int d) { return KVSettingPanel::getKindomDimension(d); }
