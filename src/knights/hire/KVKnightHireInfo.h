#pragma once
// The hire panel's information: which careers can be hired now, what the town's
// buildings must reach to open each closed career, and what raises the chance of
// higher-level knights for each open one.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Engine;
class Text;
}  // namespace platform
class TableRow;

class KVKnightHireInfo : public platform::Component {
public:
    platform::Ref<platform::Text> guildLevelText, unlockedKnightText;

    void InitKnightHireInfoPanel();
    void closeBtnTapped();
    static bool open(platform::Engine& engine);

    static std::string getUnlockedCareerText();
    static std::string getNewCareerUnlockText();
    static std::string getLockedCareerText();
    // The building requirements of a "CareerUnlock" row that are not met yet.
    static std::string getUnlockConditionText(const TableRow& row);
    static std::string getStarText(int level);
    static std::string getElfStarText(int level, int career);
    static std::string getTextColor(const std::string& color, const std::string& text);
};
