/*
 * Puts a finish mark on a holder and switches it on or off. SetFinishDisplay is the way in: its
 * first call adds the component and runs Init, which builds the mark from the template, and later
 * calls just switch it. registerTemplate has to run before that first call, because a failed Init
 * is not tried again.
 */
#include "knights/careers/KVFinishTask.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/ui/builder.h"

void KVFinishTask::Init(bool finish) {
    isFinish = finish;
    platform::Object* mark = engine().resources().instantiate(loadPath, &gameObject());
    if (!mark) {
        platform::logError("finish mark: no template at ", loadPath);
        return;
    }
    display_Go = *mark;
    // Stays false when the template is missing, which makes SwitchState do nothing.
    initialization = true;
    mark->setActive(finish);
}

void KVFinishTask::SwitchState(bool finish) {
    if (!initialization) return;
    isFinish = finish;
    if (auto* mark = display_Go.get()) mark->setActive(finish);
}

void KVFinishTask::SetFinishDisplay(platform::Object& holder, bool finish) {
    if (auto* mark = holder.getComponent<KVFinishTask>()) return mark->SwitchState(finish);
    holder.addComponent<KVFinishTask>().Init(finish);
}

void KVFinishTask::registerTemplate(platform::Engine& engine) {
    engine.resources().registerTemplate(kTemplate, [](platform::Engine& e, platform::Object* parent) -> platform::Object& {
        platform::Object& o = e.createObject("FinishMark", parent);
        platform::ui::Node(o).size(160, 160).image("Sprites/Knight/task_finished");
        return o;
    });
}
