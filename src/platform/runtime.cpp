#include "platform/runtime.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/control.h"
#include "platform/keys.h"
#include "platform/messagebox.h"
#include "platform/palettestyle.h"
#include "platform/screen.h"
#include "platform/timer.h"

namespace vb {

namespace {
// Routes every pressed and released key to the screen whose window has it, as the game's screens
// expect (with key preview, a screen hears its keys whatever control has the focus). A key pressed
// in another window (a message box) is not pressed on any screen, so its release does nothing.
class KeyRouter : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if (!press && event->type() != QEvent::KeyRelease) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(target);
        // A key goes to the focused control, or to the window itself when nothing in it has the focus;
        // it is heard once, where it first arrives.
        if (key->isAutoRepeat() || !widget) return false;
        QWidget* focus = QApplication::focusWidget();
        if (focus ? widget != focus : !widget->isWindow()) return false;
        Runtime& rt = Runtime::instance();
        const Runtime::FromQt fromQt;
        for (const QString& name : rt.screenNames()) {
            Form* form = rt.loadedScreen(name);
            if (!form || form->widget() != widget->window()) continue;
            Control* focused = nullptr;
            for (Control* c : form->controls())
                if (c->widget() && (c->widget() == widget || c->widget()->isAncestorOf(widget))) focused = c;
            if (press)
                form->playerKeyDown(vbKeyCode(key->key()));
            else
                form->playerKeyUp(vbKeyCode(key->key()), shiftState(key->modifiers()), focused);
            return false;
        }
        return false;
    }
};
}  // namespace

Runtime& Runtime::instance() {
    // Statics die in the reverse order of their making: the scheduler is made first so that it
    // outlives the runtime, whose screens still loaded at exit remove their timers from it.
    Scheduler::instance();
    static Runtime runtime;
    // Once Qt's application is there: the keys routed to the screens, the controls' style.
    static bool set = false;
    if (!set && qApp) {
        set = true;
        qApp->installEventFilter(new KeyRouter);
        useSharedPalettes();
    }
    return runtime;
}

Form& Runtime::load(const QString& name) {
    Slot& slot = slots_.at(name);
    if (slot.form) return *slot.form;
    if (depth_ == 0) {
        // Outside any event (start-up, tests): the load is an event of its own.
        dispatch([&] { load(name); });
        if (!slot.form) throw EndProgram{};
        return *slot.form;
    }
    if (ended_) throw EndProgram{};
    slot.form = slot.make();
    // Form_Load runs before anything else touches the screen. A load that fails leaves no screen
    // behind: a half-made one would fire its timers (the town's restore, a second load message)
    // and be handed out by the next touch instead of a fresh copy.
    try {
        slot.form->Form_Load();
    } catch (...) {
        if (slot.form) unload(*slot.form);
        throw;
    }
    return *slot.form;
}

bool Runtime::isLoaded(const QString& name) const { return loadedScreen(name) != nullptr; }

Form* Runtime::loadedScreen(const QString& name) const {
    auto it = slots_.find(name);
    return it == slots_.end() ? nullptr : it->second.form.get();
}

Form* Runtime::frontScreen() const {
    Form* front = nullptr;
    for (const auto& [name, slot] : slots_) {
        Form* form = slot.form.get();
        if (form && form->Visible() && (!front || form->shownOrder() > front->shownOrder())) front = form;
    }
    return front;
}

QStringList Runtime::screenNames() const {
    QStringList names;
    for (const auto& [name, slot] : slots_) names << name;
    return names;
}

void Runtime::unload(Form& form) {
    for (auto& [name, slot] : slots_) {
        if (slot.form.get() != &form) continue;
        form.markUnloaded();
        graveyard_.push_back(std::move(slot.form));
        break;
    }
    if (depth_ == 0) graveyard_.clear();
}

void Runtime::dispatch(const std::function<void()>& event) {
    if (ended_) return;
    ++depth_;
    try {
        event();
    } catch (const EndProgram&) {
        // End has already unloaded everything.
    } catch (const RuntimeError& error) {
        showErrorAndEnd(error.number(), error.text());
    } catch (const std::exception&) {
        // The library's own texts are not the player's language.
        showErrorAndEnd(errInternal, errorDescription(errInternal));
    }
    --depth_;
    if (depth_ == 0) afterEvent();
}

void Runtime::afterEvent() {
    graveyard_.clear();
    if (!ended_) Scheduler::instance().wake();
    if (onEventReturned && fromQt_ == 0) onEventReturned();
}

void Runtime::showErrorAndEnd(int number, const QString& text) {
    msgBox(QString("Chyba za běhu %1:\n\n%2").arg(number).arg(text), vbOKOnly | vbCritical, "Varhelin");
    endNow();
}

void Runtime::endNow() {
    if (ended_) return;
    ended_ = true;
    for (auto& [name, slot] : slots_) {
        if (!slot.form) continue;
        slot.form->markUnloaded();
        graveyard_.push_back(std::move(slot.form));
    }
    if (depth_ == 0) graveyard_.clear();
    if (onEnd) onEnd();
}

void Runtime::End() {
    endNow();
    throw EndProgram{};
}

int Runtime::msgBox(const QString& text, int buttons, const QString& title) {
    const MessageBoxShown box{text, buttons, title.isEmpty() ? QString("Varhelin") : title};
    boxesShown.push_back(box);
    ++depth_;  // no timer tick while the box waits
    int answer;
    if (answerer) {
        answer = answerer(box);
    } else if (headless()) {
        // Nobody can answer a headless run: take the box's safe answer rather than wait forever.
        answer = (buttons & 7) == vbYesNo ? vbNo : vbOK;
    } else {
        Form* owner = frontScreen();
        const auto dialog = makeMessageBox(box, owner ? owner->widget() : nullptr);
        answer = messageBoxAnswer(dialog->exec());
    }
    --depth_;
    return answer;
}

void Runtime::reset() {
    for (auto& [name, slot] : slots_) slot.form.reset();
    graveyard_.clear();
    depth_ = 0;
    ended_ = false;
    answerer = nullptr;
    onEnd = nullptr;
    onEventReturned = nullptr;
    boxesShown.clear();
    Scheduler::instance().reset();
}

int MsgBox(const QString& text, int buttons, const QString& title) {
    return Runtime::instance().msgBox(text, buttons, title);
}

void End() { Runtime::instance().End(); }

}  // namespace vb
