#pragma once
// What the growth tabs share: the chosen knight's view (model, frame, career, level and
// name), its before/after stat blocks, the short messages and questions, and firing the
// knights a training or a promotion consumes.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Object;
class Image;
class Text;
}  // namespace platform
class ZNBasicProperty;

namespace growth {
constexpr int kAlertOrder = 901;
constexpr int kInfoOrder = 902;
constexpr const char* kGreen = "<color=#68C26CFF>";
constexpr const char* kGrey = "<color=#C9C9C9>";
constexpr const char* kEnd = "</color>";

// A knight's star: base star plus star upgrades; 0 for a code no knight has.
int starOf(int hashcode);
int levelOf(int hashcode);
// A self-dismissing message with the term's text.
void message(const std::string& term);
// A confirm-or-cancel alert; `onConfirm` runs only on its confirm.
void ask(const std::string& term, std::function<void()> onConfirm);
// The text of `num`, green when `addNum` is above 0.
std::string textColor(int addNum, const std::string& num);
// Fills a stat block for a knight as it is, or with `starUps` more star upgrades, at
// `star` and with `wakeNum` awakenings.
void readHeroData(ZNBasicProperty& block, int hashcode, int starUps, int star, int wakeNum);
// True when a listed knight's worn items would not all fit the bag once it is fired.
bool anyEquipsOverflow(const std::vector<int>& hashcodes);
// Shows a badge of the "material" table: picture, name, "X" + needed and the owned count.
// Returns false, leaving the texts as they were, when the table has no such row.
bool showBadge(int id, int needed, platform::Image* img, platform::Text* name, platform::Text* reqText,
               platform::Text* ownText);
// Where a material drops: the message with the table's lowest level for it.
void materialDropHint(int id);
// Fires each knight; worn items go back to the bag and those that no longer fit are removed.
void fireAll(const std::vector<int>& hashcodes);
}  // namespace growth

// The chosen knight's view inside a growth tab.
class KVGrowthKnightView : public platform::Component {
public:
    platform::Ref<platform::Object> emptyKnightPanel, trainKnightPanel, itemImg;
    platform::Ref<platform::Image> frameImg, careerImg;
    platform::Ref<platform::Text> levelText, nameText;

    // Shows the owned knight; false (and the empty view) when there is none.
    bool show(int hashcode);
    void showEmpty();
};
