/*
 * Plays a list of dialogue lines in one box. ShowDialogs copies the list and the callbacks and
 * starts IEShowDialog, which shows one line and then sets canJumpToNextDialog. DialogButtoTapped
 * uses that flag up and either starts IEShowDialog for the next index or calls the end callback,
 * so each line costs one accepted tap. running_ holds the id of the sequence last started, so that
 * a new dialogue can stop it. play wraps all this for callers that also need the box's layer shown
 * before and hidden after.
 */
#include "shell/tutorial/YWDialogManager.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "shell/tutorial/HXTypeText.h"
#include "shell/tutorial/KVHomeUIController.h"
#include "shell/game/ZNGameManager.h"

#include <memory>

// A tween still running on the graphic would write over the new value, so it is killed first. The
// colour becomes white at the given alpha, so a tint set earlier is lost.
void YWDialogManager::setAlpha(platform::Graphic* g, float a) {
    if (!g) return;
    platform::tween::kill(*g);
    g->color = platform::Color{1, 1, 1, a};
}

// An exact match against the codes. A name that matches none, the empty one included, gives 0, so
// the result is a valid index into characterImage.
int YWDialogManager::portraitIndex(const std::string& name) {
    static const char* const codes[kPortraits] = {"xx1", "xx2", "xx3", "xx4", "xx5"};
    for (int i = 0; i < kPortraits; ++i)
        if (name == codes[i]) return i;
    return 0;
}

std::string YWDialogManager::getCharacterImage(const std::string& name) const {
    return characterImage[size_t(portraitIndex(name))];
}

// Starting over a dialogue that is still running drops it: its callbacks are replaced without
// being called.
void YWDialogManager::ShowDialogs(const YWDialogList& ds, const std::string& dsName, LineEvent singleStart,
                                  LineEvent singleEnd, EndEvent dialogEnd) {
    // An empty list has no first line to show: end at once, so the caller hides its layer.
    if (ds.empty()) {
        platform::logWarning("dialogue \"", dsName, "\" has no lines; ended at once");
        if (running_) stopCoroutine(running_);
        running_ = 0;
        // With the flag down, a tap that still reaches the box finds nothing to advance.
        canJumpToNextDialog = false;
        _dialogs.clear();
        if (dialogEnd) dialogEnd(*this);
        return;
    }
    _dialogs = ds;
    _dialogName = dsName;
    currentTextIndex = 0;
    canJumpToNextDialog = false;
    const YWSceneDialog_Dialog& first = _dialogs.front();
    // The first portrait is set here, before the sequence starts, so the box doesn't show the last
    // speaker's picture during the opening wait.
    ShowCharacterImageLeftOrRight(first.showHeadImage, first.isDirectionInTheLeft, first.title);
    _singleTextStartEvent = std::move(singleStart);
    _singleTextEndEvent = std::move(singleEnd);
    _dialogEndEvent = std::move(dialogEnd);
    setAlpha(title.get(), 0);
    setAlpha(content.get(), 0);
    setAlpha(indicator.get(), 0);
    if (running_) stopCoroutine(running_);
    running_ = startCoroutine(IEShowDialog(0));
}

platform::Sequence YWDialogManager::IEShowDialog(int index) {
    const float r = ratio;
    platform::Text* titleText = title.get();
    platform::Text* contentText = content.get();
    // A later line first fades the last one out, 0.3 * 0.25 = 0.075 s at the default ratio. The
    // first line has nothing to fade, so it starts clear and waits 0.125 s.
    if (index > 0) {
        if (titleText) platform::tween::alpha(*titleText, 0, 0.3f * r);
        if (contentText) platform::tween::alpha(*contentText, 0, 0.3f * r);
        if (auto* i = indicator.get()) platform::tween::alpha(*i, 0, 0.3f * r);
        co_await platform::waitSeconds(0.3f * r);
    } else {
        setAlpha(titleText, 0);
        setAlpha(contentText, 0);
        setAlpha(indicator.get(), 0);
        co_await platform::waitSeconds(0.5f * r);
    }
    // The index is set before the start callback, so a callback that reads currentTextIndex sees
    // the line about to show.
    currentTextIndex = index;
    if (_singleTextStartEvent) _singleTextStartEvent(*this, index);
    const YWSceneDialog_Dialog& line = _dialogs[size_t(index)];
    ShowCharacterImageLeftOrRight(line.showHeadImage, line.isDirectionInTheLeft, line.title);
    // Read again from the refs, since the pointers taken at the top are older than the wait and
    // the callback, and either may outlive the objects.
    titleText = title.get();
    contentText = content.get();
    // The label is the speaker as written; a speaker code reads as its name.
    if (titleText) titleText->text = line.title.empty() ? std::string() : ZNGameManager::T(line.title);
    // The typing starts while the text is still clear; the content fade further down reveals it.
    if (contentText) HXTypeText::type(*contentText, ZNGameManager::GetTranslation(line.content), kTypeSeconds);
    // A line without a speaker skips the label's fade and its wait, so its content appears 0.05 s
    // sooner at the default ratio.
    if (!line.title.empty()) {
        if (titleText) platform::tween::alpha(*titleText, 1, 0.2f * r);
        co_await platform::waitSeconds(0.2f * r);
    }
    if (auto* c = content.get()) platform::tween::alpha(*c, 1, 0.3f * r);
    // The reading time runs from the start of the content's fade. A later line with a speaker
    // therefore takes a tap after 0.075 + 0.05 + 0.55 = 0.675 s at the default ratio.
    co_await platform::waitSeconds(kReadSeconds);
    if (auto* i = indicator.get()) platform::tween::alpha(*i, 1, 0.2f * r);
    canJumpToNextDialog = true;
}

void YWDialogManager::DialogButtoTapped() {
    if (!canJumpToNextDialog) return;
    // Lowered before any callback runs, so a second tap can't end the same line twice;
    // IEShowDialog raises it again for the next line.
    canJumpToNextDialog = false;
    // Kept in a local because the callbacks get the box itself and may change currentTextIndex.
    const int left = currentTextIndex;
    if (_singleTextEndEvent) _singleTextEndEvent(*this, left);
    // Checked after the end callback, which may have put a shorter list in place.
    if (left < 0 || size_t(left) >= _dialogs.size()) return;
    // Read before the line's own event runs, since that event may change the list.
    const bool endHere = _dialogs[size_t(left)].isEndDialog;
    if (auto& e = _dialogs[size_t(left)].endingTriggerEvent) e();
    currentTextIndex = left + 1;
    if (size_t(currentTextIndex) < _dialogs.size() && !endHere) {
        running_ = startCoroutine(IEShowDialog(currentTextIndex));
        return;
    }
    // Cleared before the end callback: a dialogue started in there stores its own id, which a
    // later reset would lose.
    running_ = 0;
    if (_dialogEndEvent) {
        // The callback may start the next dialogue on this box; it must not see its own
        // callback replaced underneath it.
        EndEvent end = _dialogEndEvent;
        end(*this);
    }
}

// The portrait on the other side is switched off, so one at most is visible. Without a head image
// both go and the background keeps its facing.
void YWDialogManager::ShowCharacterImageLeftOrRight(bool showHeadImage, bool left, const std::string& name) {
    platform::Image* l = headImageLeft.get();
    platform::Image* r = headImageRight.get();
    if (!showHeadImage) {
        if (l) l->gameObject().setActive(false);
        if (r) r->gameObject().setActive(false);
        return;
    }
    // A speaker whose portrait the box lacks shows none.
    const std::string picture = getCharacterImage(name);
    platform::Image* shown = left ? l : r;
    platform::Image* hidden = left ? r : l;
    if (hidden) hidden->gameObject().setActive(false);
    if (shown) {
        shown->sprite = picture;
        shown->gameObject().setActive(!picture.empty());
    }
    // One background serves both sides: a scale of -1 in x mirrors it for a speaker on the right.
    if (auto* bg = backgroundImg.get()) bg->transform.localScale = {left ? 1.0f : -1.0f, 1.0f};
}

// The box under the home interface's dialogue layer comes first, so a second box elsewhere in the
// scene isn't picked instead. Null when neither search finds one.
YWDialogManager* YWDialogManager::of(platform::Engine& engine) {
    if (auto* ui = KVHomeUIController::Instance())
        if (auto* layer = ui->dialogLayer.get())
            if (auto* box = layer->gameObject().getComponentInChildren<YWDialogManager>(true)) return box;
    return engine.findObjectOfType<YWDialogManager>(true);
}

bool YWDialogManager::play(platform::Engine& engine, const YWDialogList& ds, const std::string& dsName,
                           std::function<void()> onEnd) {
    YWDialogManager* box = of(engine);
    if (!box) {
        platform::logWarning("dialogue \"", dsName, "\": this scene has no dialogue box");
        return false;
    }
    // The town fades its layer through its interface controller; another scene shows the
    // box's own layer directly.
    KVHomeUIController* ui = KVHomeUIController::Instance();
    platform::Object* layer = box->gameObject().parent();
    if (ui && ui->dialogLayer)
        ui->ShowDialogLayer();
    else if (layer)
        layer->setActive(true);
    platform::Ref<platform::Object> shown;
    // Held as a ref, since the end callback runs many taps later and the layer may be gone by
    // then.
    if (layer) shown = *layer;
    // The layer must be shown before this call: an empty list runs the end callback inside it, and
    // showing the layer afterwards would leave it up. The callback hides the layer before onEnd,
    // so onEnd may call play again without its layer being hidden.
    box->ShowDialogs(ds, dsName, {}, {}, [onEnd = std::move(onEnd), shown](YWDialogManager&) {
        if (auto* u = KVHomeUIController::Instance(); u && u->dialogLayer)
            u->HideDialogLayer();
        else if (auto* l = shown.get())
            l->setActive(false);
        if (onEnd) onEnd();
    });
    return true;
}
