#pragma once
// The first two scenes: the logo ("Logo"), then the opening animation ("begin"), which
// the player may skip from the third start of the game on.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

class KVLogoScene : public platform::Component {
public:
    bool showHealth = true;
    platform::Ref<platform::CanvasGroup> healthImg;
    platform::Ref<platform::Object> logoAnimCN, logoAnimEN;

    void Start() override { startCoroutine(IELogo()); }
    platform::Sequence IELogo();

    static void registerScene(platform::Engine& engine);
};

class KVOpenScene : public platform::Component {
public:
    platform::Ref<platform::Text> publishText;
    bool flag = false;  // the change to the title has begun

    void Start() override;
    // The animation's end and the skip button both come here; only the first counts.
    void gotoSwordInTheStoneScene();
    void skipAnimBtnTapped();

    static void registerScene(platform::Engine& engine);
};
