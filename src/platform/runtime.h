#pragma once
// The forms runtime: one dispatcher for every event and timer tick, the screens' lifecycle, End,
// message boxes and the handling of run-time errors that no handler catches.
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/errors.h"
#include "platform/form.h"

namespace vb {

enum MsgBoxStyle { vbOKOnly = 0, vbYesNo = 4, vbCritical = 16, vbExclamation = 48, vbInformation = 64 };
enum MsgBoxResult { vbOK = 1, vbYes = 6, vbNo = 7 };

struct MessageBoxShown {
    QString text;
    int buttons;
    QString title;
};

class Runtime {
public:
    static Runtime& instance();

    // Registers a screen class under its game name ("Form1"); done once for every screen.
    template <class F>
    void registerScreen(const QString& name) {
        Slot& slot = slots_[name];
        slot.type = std::type_index(typeid(F));
        slot.make = [] { return std::unique_ptr<Form>(new F()); };
        names_.insert_or_assign(std::type_index(typeid(F)), name);
    }

    // The screen's instance, loaded (designer values, then Form_Load) when it is not.
    Form& load(const QString& name);
    template <class F>
    F& load() { return static_cast<F&>(load(names_.at(std::type_index(typeid(F))))); }
    bool isLoaded(const QString& name) const;
    Form* loadedScreen(const QString& name) const;
    QStringList screenNames() const;
    // The shown screen that came up last: the one the player is looking at, which owns the
    // message boxes and dialogs of the moment. nullptr when no screen is shown.
    Form* frontScreen() const;

    // Runs one event or timer tick to its end. Errors that the handler does not catch show their
    // message box and end the program. Destruction of unloaded screens waits until the outermost
    // event has returned.
    void dispatch(const std::function<void()>& event);
    bool inEvent() const { return depth_ > 0; }

    // Held while Qt delivers one of its own events to the game: a mouse event of a screen's
    // widget, a key on its way to a screen, a signal of one of Qt's widgets. The game's events
    // run inside it, and their end is not yet where the event loop takes over: Qt's event is.
    class FromQt {
    public:
        FromQt() { ++instance().fromQt_; }
        ~FromQt() { --instance().fromQt_; }
        FromQt(const FromQt&) = delete;
        FromQt& operator=(const FromQt&) = delete;
    };

    // Ends the program at once: every screen is unloaded; inside an event the event stops here.
    [[noreturn]] void End();
    bool ended() const { return ended_; }
    // Called once when the program ends (the game quits its event loop).
    std::function<void()> onEnd;
    // Called whenever the outermost event has returned outside any of Qt's, where the game's event
    // loop takes over: a headless session, which has no loop, delivers there what the loop would.
    std::function<void()> onEventReturned;

    // Message boxes: shown by Qt in the game; tests and the driver install an answerer.
    int msgBox(const QString& text, int buttons, const QString& title);
    std::function<int(const MessageBoxShown&)> answerer;

    // Every message box shown, in order (the driver's "boxes" step reads and clears it).
    std::vector<MessageBoxShown> boxesShown;

    // Puts the runtime back to its start: no screens, not ended, no answerer (tests and the driver).
    void reset();

private:
    friend class Form;
    struct Slot {
        std::type_index type = std::type_index(typeid(void));
        std::function<std::unique_ptr<Form>()> make;
        std::unique_ptr<Form> form;
    };
    void unload(Form& form);
    void showErrorAndEnd(int number, const QString& text);
    void endNow();
    void afterEvent();

    std::map<QString, Slot> slots_;
    std::map<std::type_index, QString> names_;
    std::vector<std::unique_ptr<Form>> graveyard_;
    int depth_ = 0, fromQt_ = 0;
    bool ended_ = false;
};

// The screen of class F, loaded on first touch, as the game writes `Form3.lblHrac`.
template <class F>
F& form() {
    return Runtime::instance().load<F>();
}

// VB's MsgBox: waits for the answer; a box without a title shows "Varhelin".
int MsgBox(const QString& text, int buttons = vbOKOnly, const QString& title = QString());
// VB's End.
[[noreturn]] void End();

}  // namespace vb
