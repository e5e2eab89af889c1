/*
 * Turns a step or a tab index into lock, button and page states, skipping empty references.
 */
#include "knights/careers/QuestTabs.h"

#include "platform/engine/object.h"
#include "platform/ui/graphic.h"

namespace questtabs {

void showLocks(const Objects& locks, int step) {
    // Step 1 with four locks hides locks 0 and 1 and shows 2 and 3; a negative step shows them
    // all.
    for (size_t i = 0; i < locks.size(); ++i)
        if (auto* lock = locks[i].get()) lock->setActive(step < int(i));
}

void select(const Objects& buttons, const Objects& pages, const std::string& on, const std::string& off, int id) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (auto* b = buttons[i].get())
            if (auto* img = b->getComponent<platform::Image>()) img->sprite = int(i) == id ? on : off;
    for (size_t i = 0; i < pages.size(); ++i)
        if (auto* page = pages[i].get()) page->setActive(int(i) == id);
}

}  // namespace questtabs
