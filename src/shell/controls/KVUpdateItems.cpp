/*
 * Fills tagged texts with their translated terms and, when the game's flag allows Traditional
 * Chinese, replaces the plain font.
 */
#include "shell/controls/KVUpdateItems.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "shell/startup/KVSetupLanguage.h"
#include "shell/game/ZNGameManager.h"

#include <filesystem>

void KVUpdateItems::UpdateItems() {
    // Awake normally does the work, and the call from Start then stops here.
    if (isChecked) return;
    for (KVTermTag* tag : gameObject().getComponentsInChildren<KVTermTag>(true))
        if (auto* t = tag->gameObject().getComponent<platform::Text>()) t->text = ZNGameManager::T(tag->term);
    auto& gm = ZNGameManager::Instance();
    if (gm.DEBUG_ENABLE_TCN && engine().localization().currentLanguage() == KVSetupLanguage::kChineseTraditional) {
        const std::string& font = gm.getDefaultFont();
        if (!font.empty())
            for (platform::Text* t : gameObject().getComponentsInChildren<platform::Text>(true))
                if (std::filesystem::path(t->font).stem() == kPlainFont) t->font = font;
    }
    isChecked = true;
}
