/*
 * Ties a game screen to a Qt window. The Form keeps the screen's state (sizes in twips, caption,
 * colour, cursor, zoom, input flags) and passes each change on to its FormWidget while that window
 * exists. The widget paints the back colour and hands mouse and close events back to the Form.
 * Game handlers run through Runtime::dispatch, and a key release reaches them only after
 * playerKeyDown saw the same key go down on this screen.
 */
#include "platform/form.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "platform/control.h"
#include "platform/keys.h"
#include "platform/runtime.h"
#include "platform/screen.h"

namespace vb {

namespace {
class FormWidget : public QWidget, public Retirable {
public:
    explicit FormWidget(Form& form) : form_(form) { setMouseTracking(true); }

protected:
    bool event(QEvent* e) override {
        // A retired widget handles nothing but its own deferred deletion, so no paint or input
        // reaches a Form being destroyed.
        if (retired) return e->type() == QEvent::DeferredDelete && QWidget::event(e);
        const Runtime::FromQt fromQt;
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), form_.BackColor());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // A click needs the left button released inside the window; dragging off before the
        // release drops it.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) form_.playerClick();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!form_.TakesInput()) return;
        // Buttons, shift state and the twips position are copied at the time of the move, so the
        // handler sees this event's values even if it runs later.
        Runtime::instance().dispatch([&, b = mouseButtons(e->buttons()), s = shiftState(e->modifiers()),
                                      at = form_.zoom().twips(e->position(), true)] {
            form_.Form_MouseMove(b, s, at.x(), at.y());
        });
    }
    // Closing the window is leaving the game, as Esc is: nothing is saved.
    void closeEvent(QCloseEvent* e) override {
        // Ignoring the close keeps the window up; the game ends through End instead, and an
        // already ended runtime gets no second End.
        e->ignore();
        if (!Runtime::instance().ended()) Runtime::instance().dispatch([] { End(); });
    }

private:
    Form& form_;
};
}  // namespace

Form::Form(const QString& name) : name_(name) {
    widget_ = new FormWidget(*this);
    widget_->setWindowTitle(caption_);
    widget_->setWindowIcon(gameIcon());
    widget_->setGeometry(0, 0, px(width_), px(height_));
    mouseIcon_ = standardCursor();
    applyCursor();
}

Form::~Form() {
    // Controls are members of the derived screen and are gone by now; the window goes last.
    retireWidget(widget_.data());
}

void Form::Show() {
    if (unloaded_) return;
    // One counter serves all screens: the run's first Show gives 1, and each later Show of any
    // screen takes the next number.
    static quint64 shows = 0;
    shownOrder_ = ++shows;
    visible_ = true;
    showScreenWindow(widget_);
}

void Form::Hide() {
    visible_ = false;
    if (widget_) widget_->hide();
}

void Form::Unload() { Runtime::instance().unload(*this); }

void Form::markUnloaded() {
    unloaded_ = true;
    visible_ = false;
    if (widget_) widget_->hide();
}

void Form::setWidth(int twips) {
    width_ = twips;
    if (widget_) widget_->resize(px(width_), px(height_));
}

void Form::setHeight(int twips) {
    height_ = twips;
    if (widget_) widget_->resize(px(width_), px(height_));
}

void Form::showWhole(const Control& frame) {
    const QSize screen(width_, height_);
    // The zoom only shrinks. With a current factor of 1.0 and a frame needing 0.8 it becomes 0.8,
    // and a later frame needing 0.9 leaves it at 0.8. An unchanged factor returns before the
    // controls are zoomed again.
    const double factor = std::min(zoom_.factor(), zoomToShow(QSize(frame.Width(), frame.Height()), screen));
    if (factor == zoom_.factor()) return;
    zoom_ = Zoom(factor, screen);
    for (Control* c : controls_) c->applyZoom();
}

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    if (widget_) widget_->setWindowTitle(caption_);
}

void Form::setBackColor(const QColor& color) {
    backColor_ = color;
    if (widget_) widget_->update();
}

void Form::setMousePointer(int pointer) {
    mousePointer_ = pointer;
    applyCursor();
}

void Form::setMouseIcon(const Picture& icon) {
    mouseIcon_ = icon;
    applyCursor();
}

void Form::applyCursor() {
    if (!widget_) return;
    // Only a custom pointer with a loaded icon shows a picture, its hot spot at the top left;
    // every other case falls back to the default cursor.
    if (mousePointer_ == vbCustom && !mouseIcon_.isNull())
        widget_->setCursor(QCursor(QPixmap::fromImage(mouseIcon_), 0, 0));
    else
        widget_->unsetCursor();
}

void Form::playerKeyDown(int keyCode) {
    if (unloaded_ || !takesInput_) return;
    keysDown_.insert(keyCode);
}

void Form::playerKeyUp(int keyCode, int shift, Control* focused) {
    // The release is dropped when remove fails: the key went down on another screen, or while
    // input was off and playerKeyDown did not record it.
    if (unloaded_ || !keysDown_.remove(keyCode)) return;
    Runtime& rt = Runtime::instance();
    // The screen's own handler may close it (Esc, the gate): then the screen and the focused
    // control are gone once it returns, and nothing of them may be read.
    const std::weak_ptr<int> life = focused ? focused->lifeToken() : std::weak_ptr<int>();
    if (keyPreview_) rt.dispatch([=, this] { Form_KeyUp(keyCode, shift); });
    // These checks guard the second dispatch, since Form_KeyUp may have ended the game or unloaded
    // the screen and its focused control.
    if (!focused || life.expired() || rt.ended() || unloaded_ || !focused->KeyUp) return;
    rt.dispatch([=] { focused->KeyUp(keyCode, shift); });
}

void Form::playerKeyStroke(int keyCode, int shift, Control* focused) {
    playerKeyDown(keyCode);
    playerKeyUp(keyCode, shift, focused);
}

void Form::playerClick() {
    if (!takesInput_) return;
    Runtime::instance().dispatch([this] { Form_Click(); });
}

Control* Form::findControl(const QString& name, int index) const {
    for (Control* c : controls_)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0 && c->Index() == index) return c;
    return nullptr;
}

QImage Form::grab() {
    if (!widget_) return {};
    widget_->ensurePolished();
    return widget_->grab().toImage();
}

}  // namespace vb
