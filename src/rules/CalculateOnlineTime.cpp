#include "rules/CalculateOnlineTime.h"

#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"

// The overshoot of a long frame is dropped, so play time runs slightly slow then.
void CalculateOnlineTime::Update() {
    t -= engine().time().unscaledDeltaTime();
    if (t > 0) return;
    t = 1.0f;
    ZNDataManager::Instance().ChangePlayerOnlineTime(1);
}
