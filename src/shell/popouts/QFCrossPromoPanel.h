#pragma once
// A full-screen dialog that points to another game of the studio in the store. The scene
// decides when it opens; while shown the game's clock stands still.
#include "shell/popouts/FullScreenDialogBase.h"

namespace platform {
class Button;
}

class QFCrossPromoPanel : public FullScreenDialogBase {
  public:
    static constexpr const char* kMarketLinkKey = "shell.crossPromoMarketUrl";
    static constexpr const char* kMarketLinkDefault = "market://details?id=com.quillfen.othergame";

    platform::Ref<platform::Button> confirmButton, closeButton;
    // The shown scene's dialog (kept by the engine, like every process-wide thing).
    static platform::Ref<QFCrossPromoPanel>& instance(platform::Engine& engine);

    void Awake() override;
    void OnConfirm();
    void OnClose();

    // The closed dialog "CrossPromo" under `parent`.
    static QFCrossPromoPanel& build(platform::Object& parent);
};
