#pragma once
// A screen of the game. A screen class derives from Form, holds its controls as members named as
// the game names them, sets its designer values in its constructor and handles events in member
// functions named control_event. The runtime loads a screen on first touch (constructor, then
// Form_Load), shows, hides and unloads it; see runtime.h.
#include <QColor>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include "platform/picture.h"
#include "platform/zoom.h"

namespace vb {

class Control;

enum MousePointers { vbDefault = 0, vbCustom = 99 };

class Form {
public:
    explicit Form(const QString& name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& Name() const { return name_; }

    // Events of the screen itself.
    virtual void Form_Load() {}
    virtual void Form_KeyUp(int /*KeyCode*/, int /*Shift*/) {}
    virtual void Form_Click() {}
    virtual void Form_MouseMove(int /*Button*/, int /*Shift*/, int /*X*/, int /*Y*/) {}

    void Show();
    void Hide();
    // Destroys the screen once the running event has returned; the next touch loads a fresh copy.
    void Unload();
    bool Visible() const { return visible_; }
    bool unloaded() const { return unloaded_; }
    // Grows with every Show of any screen: the screen shown last has the largest.
    quint64 shownOrder() const { return shownOrder_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    void setWidth(int twips);
    void setHeight(int twips);
    // How the screen is drawn on its window: at its own size, or smaller when the desktop is
    // smaller than the screen's frame.
    const Zoom& zoom() const { return zoom_; }
    // Draws the screen smaller if need be so that `frame` shows whole on the desktop (centreFrame
    // calls it with the screen's main frames).
    void showWhole(const Control& frame);

    // The caption is the title of the screen's window.
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    // With key preview on, the screen's Form_KeyUp receives every key released on it.
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    const Picture& MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const Picture& icon);

    // A screen that restores itself after it opens takes no mouse or key input until its restore
    // has run: until then its controls show placeholders that no click or key may act on.
    bool TakesInput() const { return takesInput_; }
    void setTakesInput(bool on) { takesInput_ = on; }

    // Keys pressed and released on this screen (from the window or the driver). A release counts
    // only when the screen saw the key go down: the release of an Esc that closed a message box
    // is not an Esc for the screen beneath.
    void playerKeyDown(int keyCode);
    void playerKeyUp(int keyCode, int shift, Control* focused = nullptr);
    // A whole key stroke, down then up, as the driver and the tests make it.
    void playerKeyStroke(int keyCode, int shift, Control* focused = nullptr);
    void playerClick();

    // Controls by name and index, for the driver and tests.
    Control* findControl(const QString& name, int index = -1) const;
    const QList<Control*>& controls() const { return controls_; }

    QWidget* widget() const { return widget_; }
    // The screen's look for a screenshot, at its current size.
    QImage grab();

private:
    friend class Control;
    friend class Runtime;
    void registerControl(Control* control) { controls_.append(control); }
    void unregisterControl(Control* control) { controls_.removeOne(control); }
    void applyCursor();
    void markUnloaded();

    QString name_;
    QList<Control*> controls_;
    QPointer<QWidget> widget_;
    // The first windowed control made on the screen itself: windowless ones are stacked beneath it.
    QPointer<QWidget> firstWindowed_;
    bool visible_ = false, unloaded_ = false, keyPreview_ = false, takesInput_ = true;
    QSet<int> keysDown_;
    int width_ = 9600, height_ = 7200;
    Zoom zoom_;
    quint64 shownOrder_ = 0;
    QString caption_ = "Varhelin", tag_;
    QColor backColor_{Qt::black};
    int mousePointer_ = vbCustom;
    Picture mouseIcon_;
};

}  // namespace vb
