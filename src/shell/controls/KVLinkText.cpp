/*
 * Underlines a text with a row of underscores and opens a web page when it is tapped. buildLink
 * needs linkText, which Awake fills in if it is not set, to measure the width. type 0 opens the
 * terms, other values the privacy page.
 */
#include "shell/controls/KVLinkText.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

void KVLinkText::Awake() {
    if (!linkText) linkText = gameObject().getComponent<platform::Text>();
}

int KVLinkText::underscoreCount(float linkWidth, float underscoreWidth) {
    if (underscoreWidth <= 0) return 1;
    // A link 103 wide with underscores 10 wide gets 10 of them; an empty link still gets one.
    return std::max(1, int(std::nearbyint(linkWidth / underscoreWidth)));
}

void KVLinkText::buildLink() {
    if (platform::Text* line = underline.get()) {
        auto& t = line->gameObject().transform;
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 1};
        t.sizeDelta = {0, 0};
        t.anchoredPosition = {0, 0};
        line->text.assign(1, '_');
        // Measured while the line holds a single underscore, so this must come before the full row
        // is set.
        const float one = line->preferredWidth();
        const float width = linkText ? linkText->preferredWidth() : 0;
        std::string underscores;
        for (int i = underscoreCount(width, one); i > 0; --i) underscores += '_';
        line->text = underscores;
    }
    // Keeps a second buildLink from adding another listener, which would open the page twice.
    if (!gameObject().getComponent<platform::Button>()) {
        platform::Ref<KVLinkText> self(*this);
        gameObject().addComponent<platform::Button>().onClick.addListener([self] {
            if (auto* l = self.get()) l->linkTapped();
        });
    }
}

void KVLinkText::linkTapped() {
    // The host's link opener does nothing; both pages open with the device's opener.
    auto& e = engine();
    if (e.services().device) e.services().device->openUrl(pageUrl(e, type == 0));
}

std::string KVLinkText::pageUrl(platform::Engine& e, bool termsOfUse) {
    return termsOfUse ? e.settings().getString(kTermsKey, "https://vantorels.example/terms")
                      : e.settings().getString(kPrivacyKey, "https://vantorels.example/privacy");
}
