/*
 * Carries out one script line at a time against a headless game session. step splits a line into a
 * verb and its arguments, checks that the game has started, and hands the work to helpers that
 * resolve Form.Control(i).Property paths, act as the player, read or write properties, take
 * screenshots or list save files. Every failure reaches the caller as a StepFailed with a message.
 * A "game" line must come before any step that calls session(). Loading, showing and property
 * writes run through the runtime's dispatch, while reads query the loaded screens directly.
 */
#include "driver.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

#include "frontend/form7.h"
#include "frontend/screens.h"
#include "platform/clock.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/native.h"
#include "platform/runtime.h"

namespace {
// These are the properties a screen answers itself. print has a branch for each of them, and its
// last branch handles Height, so a name added here needs its own branch there.
const QStringList kScreenProperties = {"Loaded", "Visible", "Tag", "Caption", "Width", "Height"};

// Parses the trimmed text as an int and throws a StepFailed naming `what` when it is not one. For
// example, " 12 " gives 12 and "1.5" fails.
int number(const QString& text, const QString& what) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok) throw StepFailed(QString("%1 is not a whole number: \"%2\"").arg(what, text));
    return n;
}

// Gives the True/False spelling that print uses for Visible.
QString flag(bool b) { return b ? "True" : "False"; }
}  // namespace

// Every step that needs the game calls this first, so a script without a "game" line fails here
// with a hint.
vb::HeadlessSession& Driver::session() {
    if (!session_) throw StepFailed("no game yet: start with \"game DIR\"");
    return *session_;
}

// The config folder comes from XDG_CONFIG_HOME, or from Qt's generic config location when that
// variable is unset or empty. The old session is destroyed before the screens are registered and
// the new session is made, so a later "game" line replaces the session. A desktop size set earlier
// is applied before Form7 is shown.
void Driver::startGame(const QString& dir) {
    const QFileInfo info(dir);
    if (!info.isDir()) throw StepFailed("no game folder " + dir);
    gameDir_ = info.absoluteFilePath();
    QString config = QProcessEnvironment::systemEnvironment().value("XDG_CONFIG_HOME");
    if (config.isEmpty()) config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    session_.reset();
    registerScreens();
    session_ = std::make_unique<vb::HeadlessSession>(gameDir_, config);
    if (!desktop_.isEmpty()) session_->setDesktop(desktop_.width(), desktop_.height());
    vb::Runtime::instance().dispatch([] { vb::form<Form7>().Show(); });
}

// Requires the screen to be both loaded and visible, with a separate message for each case. It
// never loads a screen.
vb::Form& Driver::shownScreen(const QString& name) {
    vb::Form* screen = vb::Runtime::instance().loadedScreen(name);
    if (!screen) throw StepFailed(name + " is not loaded");
    if (!screen->Visible()) throw StepFailed(name + " is not shown");
    return *screen;
}

Driver::Target Driver::resolve(const QString& path, bool withProperty, bool loadScreen) {
    // The captures are: 1 the screen, 2 the control, 3 an optional index that may be negative, and
    // 4 an optional property that may carry its own non-negative index. For example,
    // "Form1.Cmd(2).Caption" gives Form1, Cmd, 2 and Caption, while "Form1.Caption" fills only
    // group 1 and group 2.
    static const QRegularExpression pattern(
        R"(^([A-Za-z]\w*)(?:\.([A-Za-z]\w*)(?:\((-?\d+)\))?)?(?:\.([A-Za-z]\w*(?:\(\d+\))?))?$)");
    const auto m = pattern.match(path);
    if (!m.hasMatch()) throw StepFailed("cannot read \"" + path + "\" as Form.Control(i).Property");
    vb::Runtime& rt = vb::Runtime::instance();
    const QString screenName = m.captured(1);
    // The name must belong to a registered screen even when that screen is not loaded, so a
    // mistyped name fails here instead of reading as not loaded.
    if (!rt.screenNames().contains(screenName)) throw StepFailed("no screen named " + screenName);
    Target target;
    target.screen = rt.loadedScreen(screenName);
    QString controlName = m.captured(2);
    target.property = m.captured(4);
    // When a property is wanted, a lone second segment with no index and no third segment that
    // names a screen property is read as a property of the screen.
    if (withProperty && target.property.isEmpty() && m.captured(3).isEmpty() &&
        kScreenProperties.contains(controlName)) {
        target.property = controlName;  // a property of the screen itself
        controlName.clear();
    }
    if (withProperty && target.property.isEmpty()) throw StepFailed("no property in \"" + path + "\"");
    if (!withProperty && !target.property.isEmpty()) throw StepFailed("unexpected property in \"" + path + "\"");
    // The load runs inside dispatch, and the pointer is then read back from loadedScreen, so a
    // screen that is still not loaded after dispatch returns fails here.
    if (!target.screen && loadScreen) {
        rt.dispatch([&] { target.screen = &rt.load(screenName); });
        target.screen = rt.loadedScreen(screenName);
        if (!target.screen) throw StepFailed(screenName + " could not be loaded");
    }
    // When the screen is absent (and was not to be loaded), or the path addresses the screen
    // itself, the target comes back with no control, and each caller decides what that means.
    if (!target.screen || controlName.isEmpty()) return target;
    // A path without an index passes -1 to findControl.
    const int index = m.captured(3).isEmpty() ? -1 : m.captured(3).toInt();
    target.control = target.screen->findControl(controlName, index);
    if (!target.control) throw StepFailed(QString("%1 has no control %2").arg(screenName, path.section('.', 1, 1)));
    return target;
}

// Resolves a control path without loading its screen, and refuses the control unless it is
// effectively visible and effectively enabled, that is, reachable the way a player could reach it.
vb::Control& Driver::reachable(const QString& path) {
    Target t = resolve(path, false, false);
    if (!t.screen) throw StepFailed(path.section('.', 0, 0) + " is not loaded");
    if (!t.control) throw StepFailed("no control in \"" + path + "\"");
    if (!t.control->effectivelyVisible()) throw StepFailed(path + " is not visible on a shown screen");
    if (!t.control->effectivelyEnabled()) throw StepFailed(path + " is not enabled");
    return *t.control;
}

void Driver::step(const QString& rawLine) {
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith('#')) return;
    const QString verb = line.section(' ', 0, 0);
    const QString rest = line.section(' ', 1).trimmed();
    const QString arg1 = rest.section(' ', 0, 0);
    const QString tail = rest.section(' ', 1);  // the rest of the line after the first argument
    // Once the runtime reports that the game has ended, only player actions fail; print, boxes,
    // sounds, shot and files still run.
    if (verb != "game" && session_ && vb::Runtime::instance().ended() &&
        QStringList{"click", "mousedown", "mouseup", "mousemove", "key", "type", "pick"}.contains(verb))
        throw StepFailed("the game has ended");

    if (verb == "game") {
        startGame(rest);
    } else if (verb == "seed") {
        session();
        bool ok = false;
        // The number is handed to setVirtualTimer as seconds, and a started game is still
        // required.
        const double seconds = rest.toDouble(&ok);
        if (!ok) throw StepFailed("seed needs a number");
        vb::setVirtualTimer(seconds);
    } else if (verb == "desktop") {
        // Before "game": every screen, the splash included, is laid out on it.
        desktop_ = QSize(number(arg1, "desktop width"), number(tail, "desktop height"));
        if (session_) session_->setDesktop(desktop_.width(), desktop_.height());
    } else if (verb == "advance") {
        session().advance(number(rest, "advance"));
    } else if (verb == "click") {
        session();
        // A bare screen name clicks the screen itself, and a dotted path clicks a reachable
        // control with the left button.
        if (!rest.contains('.')) {
            shownScreen(rest).playerClick();
        } else {
            reachable(rest).playerClickSequence(vb::vbLeftButton);
        }
    } else if (verb == "mousedown" || verb == "mouseup") {
        session();
        vb::Control& c = reachable(arg1);
        // The button defaults to left, and the remaining mouse arguments are passed as 0.
        const int button = tail.isEmpty() ? vb::vbLeftButton : number(tail, "button");
        if (verb == "mousedown") c.playerMouseDown(button, 0, 0, 0);
        else c.playerMouseUp(button, 0, 0, 0);
    } else if (verb == "mousemove") {
        session();
        reachable(arg1).playerMouseMove(0, 0, 0, 0);
    } else if (verb == "key") {
        session();
        // A key goes to a shown screen rather than to a control, and its code must be a whole
        // number.
        shownScreen(arg1).playerKeyStroke(number(tail, "key code"), 0);
    } else if (verb == "type") {
        session();
        vb::Control& c = reachable(arg1);
        // Text boxes take typing, combo boxes take it only when their Style is not 2, and anything
        // else fails.
        if (auto* box = dynamic_cast<vb::TextBox*>(&c)) box->playerType(tail);
        else if (auto* combo = dynamic_cast<vb::ComboBox*>(&c); combo && combo->Style() != 2) combo->playerType(tail);
        else throw StepFailed(arg1 + " takes no typed text");
    } else if (verb == "pick") {
        session();
        auto* list = dynamic_cast<vb::ListControl*>(&reachable(arg1));
        if (!list) throw StepFailed(arg1 + " is not a list");
        if (!list->playerPick(tail)) throw StepFailed(arg1 + " has no entry \"" + tail + "\"");
    } else if (verb == "answer") {
        session().queueAnswer(number(rest, "answer"));
    } else if (verb == "choose") {
        session().queueFileChoice(rest);
    } else if (verb == "set") {
        session();
        set(arg1, tail);
    } else if (verb == "print") {
        session();
        print(rest);
    } else if (verb == "boxes") {
        for (const auto& box : session().takeBoxes()) out_ << box.title << " | " << box.text << "\n";
    } else if (verb == "sounds") {
        // The list is cleared after printing, so the next "sounds" step shows only sounds recorded
        // after this one.
        for (const auto& s : session().sounds) out_ << s.screen << "." << s.control << " " << s.command << " " << s.file << "\n";
        session().sounds.clear();
    } else if (verb == "shot") {
        session();
        shot(arg1, tail);
    } else if (verb == "files") {
        session();
        files();
    } else {
        throw StepFailed("unknown step \"" + verb + "\"");
    }
    // Flushing after every step keeps the printed output complete before main writes a failure to
    // stderr.
    out_.flush();
}

// An unloaded screen prints Loaded=False, whatever property was asked for, instead of failing the
// step.
void Driver::print(const QString& path) {
    const Target t = resolve(path, true, false);
    if (!t.screen) {
        out_ << path.section('.', 0, 0) << ".Loaded=False\n";
        return;
    }
    QString value;
    if (!t.control) {
        const vb::Form& s = *t.screen;
        // The final else handles Height, the only property left in kScreenProperties.
        if (t.property == "Loaded") value = "True";
        else if (t.property == "Visible") value = flag(s.Visible());
        else if (t.property == "Tag") value = s.Tag();
        else if (t.property == "Caption") value = s.Caption();
        else if (t.property == "Width") value = QString::number(s.Width());
        else value = QString::number(s.Height());
    } else {
        // A control returns an empty optional for a property it does not know, and that fails the
        // step naming the control's kind.
        const auto v = t.control->property(t.property);
        if (!v) throw StepFailed(QString("%1 has no property %2").arg(t.control->kind(), t.property));
        value = *v;
    }
    out_ << path << "=" << value << "\n";
}

// Resolves with loading, so set can load a screen. The write happens inside dispatch. Tag is the
// only property that can be written on a screen, and a control's setProperty reports whether it
// accepted the value.
void Driver::set(const QString& path, const QString& value) {
    Target t = resolve(path, true, true);
    bool done = true;
    vb::Runtime::instance().dispatch([&] {
        if (t.control) {
            done = t.control->setProperty(t.property, value);
        } else if (t.property == "Tag") {
            t.screen->setTag(value);
        } else {
            done = false;
        }
    });
    if (!done) throw StepFailed("cannot set " + path);
}

// Grabs a loaded screen, whether or not it is visible, and always writes it as PNG whatever the
// file's extension. An empty grab or a failed save fails the step.
void Driver::shot(const QString& screenName, const QString& file) {
    vb::Form* screen = vb::Runtime::instance().loadedScreen(screenName);
    if (!screen) throw StepFailed(screenName + " is not loaded");
    if (file.isEmpty()) throw StepFailed("shot needs a file name");
    const QImage picture = screen->grab();
    if (picture.isNull() || !picture.save(file, "PNG")) throw StepFailed("cannot write " + file);
}

// Lists every entry under Save, sorted: folders end in "/" and files carry their size in bytes.
// The .bod files at the top of the game folder are added, and every path is relative to the game
// folder. For example, "Save/Hrdina/" comes before "Save/Hrdina/Postava.sav <size>".
void Driver::files() {
    const QDir game(gameDir_);
    QStringList lines;
    QDirIterator it(game.filePath("Save"), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        const QString rel = game.relativeFilePath(f.filePath());
        lines << (f.isDir() ? rel + "/" : QString("%1 %2").arg(rel).arg(f.size()));
    }
    for (const QFileInfo& f : game.entryInfoList({"*.bod"}, QDir::Files))
        lines << QString("%1 %2").arg(f.fileName()).arg(f.size());
    lines.sort();
    // The Save/ heading is printed even when Save is missing or empty, since the iterator then
    // yields nothing.
    out_ << "Save/\n";
    for (const QString& l : lines) out_ << l << "\n";
}
