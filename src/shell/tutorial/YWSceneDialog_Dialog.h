#pragma once
// One line of a story dialogue: who speaks (the label, which also picks the portrait),
// on which side, the line's term, and whether the dialogue ends after it.
#include <functional>
#include <string>
#include <vector>

struct YWSceneDialog_Dialog {
    std::string content; // translation term, or plain text
    std::function<void()> endingTriggerEvent; // when the player leaves this line
    bool isDirectionInTheLeft = true;
    bool isEndDialog = false;
    bool showHeadImage = true;
    std::string title; // shown as written
};

using YWDialogList = std::vector<YWSceneDialog_Dialog>;
