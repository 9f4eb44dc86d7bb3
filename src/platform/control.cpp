/*
 * Ties each game control to a Qt widget and carries the player's input back from it. Setters store
 * a property and push it to the widget if one exists; attachWidget, run by a derived constructor,
 * builds the widget and copies the stored state onto it. ControlWidget paints through
 * Control::paint and turns Qt mouse events into playerMouse calls, which hand the screen's
 * handlers to the runtime's dispatcher. Destruction drops the listener and retires the widget,
 * which Qt deletes after the current event.
 */
#include "platform/control.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/form.h"
#include "platform/keys.h"
#include "platform/runtime.h"
#include "platform/screen.h"

namespace vb {

namespace {
// The widget of a drawn control: paints through the control and reports the mouse to it.
class ControlWidget : public QWidget, public Retirable {
public:
    ControlWidget(Control& control, QWidget* parent) : QWidget(parent), control_(control) {
        setMouseTracking(true);
    }

protected:
    bool event(QEvent* e) override {
        if (retired) return e->type() == QEvent::DeferredDelete && QWidget::event(e);
        const Runtime::FromQt fromQt;
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The control draws on its own pixels; on a screen drawn smaller the widget shows them so.
        const QRect area = control_.area();
        // Scales the control's own pixels to the widget: an area of 80 by 25 in a widget of 60 by
        // 19 is drawn at 0.75 by 0.76. An empty area is skipped, since it would divide by zero.
        if (control_.form().zoom().drawsSmaller() && !area.isEmpty()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.scale(double(width()) / area.width(), double(height()) / area.height());
        }
        control_.paint(painter);
    }
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint at = control_.twipsAt(e->position());
        control_.playerMouseDown(mouseButton(e->button()), shiftState(e->modifiers()), at.x(), at.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Taken before MouseUp runs, since its handler may close the screen and destroy this
        // control; the click must then not be attempted.
        const auto life = control_.lifeToken();
        // Read before MouseUp as well: a release dragged off the widget gives no click.
        const bool inside = rect().contains(e->position().toPoint());
        const QPoint at = control_.twipsAt(e->position());
        control_.playerMouseUp(mouseButton(e->button()), shiftState(e->modifiers()), at.x(), at.y());
        if (inside && e->button() == Qt::LeftButton && !life.expired() && !Runtime::instance().ended())
            control_.playerClick();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint at = control_.twipsAt(e->position());
        control_.playerMouseMove(mouseButtons(e->buttons()), shiftState(e->modifiers()), at.x(), at.y());
    }

private:
    Control& control_;
};

int controlsAlive = 0;
}  // namespace

int Control::alive() { return controlsAlive; }

Control::Control(Form& form, Control* container, const QString& name, int index)
    : form_(form), container_(container), name_(name), index_(index) {
    // Default until setFont: 11 pixels, what setFont gives for 8.25 points.
    font_.setFamily("DejaVu Sans");
    font_.setPixelSize(11);
    form_.registerControl(this);
    ++controlsAlive;
}

Control::~Control() {
    --controlsAlive;
    form_.unregisterControl(this);
    // The listener goes before the widget is retired, cutting its signal connections first; life_
    // is released afterwards with the other members, expiring every lifeToken copy.
    listener_.reset();
    retireWidget(widget_.data());
}

QObject* Control::listener() {
    if (!listener_) listener_ = std::make_unique<QObject>();
    return listener_.get();
}

// A screen is often unloaded from inside an event of one of its own widgets (a button that opens
// the next screen): the widget must outlive the event that Qt is still delivering to it, so it is
// hidden and cut off from the game at once and deleted by Qt afterwards. Its signals die with the
// control's listener, so Qt's own connections to it stay whole until it goes.
void retireWidget(QWidget* widget) {
    if (!widget) return;
    widget->hide();
    if (auto* game = dynamic_cast<Retirable*>(widget)) game->retired = true;
    widget->deleteLater();
}

QWidget* Control::parentWidget() const { return container_ ? container_->widget() : form_.widget(); }

QWidget* Control::createWidget(QWidget* parent) { return new ControlWidget(*this, parent); }

void Control::attachWidget() {
    widget_ = createWidget(parentWidget());
    // createWidget may return nullptr; the setters then only store their values.
    if (!widget_) return;
    // Windowless controls (labels, images, shapes, lines) always lie beneath the windowed ones of
    // their container, whatever the order they were made in: a frame shown over the fight covers
    // the monster's speech. Windowed ones go on top as they come, so the first of them stays the
    // lowest: a windowless one goes right beneath it, and building a container stays linear.
    QPointer<QWidget>& firstWindowed = container_ ? container_->firstWindowed_ : form_.firstWindowed_;
    if (!windowless()) {
        if (!firstWindowed) firstWindowed = widget_;
    } else if (firstWindowed) {
        widget_->stackUnder(firstWindowed);
    }
    widget_->setAttribute(Qt::WA_NoSystemBackground);
    applyGeometry();
    onStyleChanged();
    // Properties set before this call were only stored; here they reach the new widget.
    widget_->setVisible(visible_);
    widget_->setEnabled(enabled_);
}

void Control::applyGeometry() {
    if (!widget_) return;
    // The second argument is true only for a control placed directly on the form;
    // onGeometryChanged then lets a derived control follow its new size.
    widget_->setGeometry(form_.zoom().pixels(QRect(left_, top_, width_, height_), container_ == nullptr));
    onGeometryChanged();
}

void Control::applyZoom() {
    applyGeometry();
    onStyleChanged();
}

// Each edge is converted separately and the size is their difference, so controls meeting at one
// twip meet at one pixel; a negative size gives an empty area.
QRect Control::area() const {
    const int x = px(left_), y = px(top_);
    return QRect(0, 0, std::max(0, px(left_ + width_) - x), std::max(0, px(top_ + height_) - y));
}

QPoint Control::twipsAt(const QPointF& pixel) const { return form_.zoom().twips(pixel, false); }

void Control::setLeft(int twips) { Move(twips, top_, width_, height_); }
void Control::setTop(int twips) { Move(left_, twips, width_, height_); }
void Control::setWidth(int twips) { Move(left_, top_, twips, height_); }
void Control::setHeight(int twips) { Move(left_, top_, width_, twips); }
void Control::Move(int left, int top) { Move(left, top, width_, height_); }
// Every position and size setter ends here, so the geometry is applied once per call.
void Control::Move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    if (widget_) widget_->setVisible(visible);
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_) widget_->setEnabled(enabled);
}

void Control::setToolTipText(const QString& text) {
    toolTip_ = text;
    if (widget_) widget_->setToolTip(text);
}

void Control::setBorderStyle(int style) {
    borderStyle_ = style;
    onStyleChanged();
}

void Control::setBackColor(const QColor& color) {
    backColor_ = color;
    onStyleChanged();
}

void Control::setForeColor(const QColor& color) {
    foreColor_ = color;
    onStyleChanged();
}

void Control::setFont(const QString& family, double points, bool bold, bool italic) {
    font_ = QFont(family);
    // Points become pixels at 96 per inch: 8 points gives 10.67, rounded to 11; 12 points gives
    // 16.
    font_.setPixelSize(qRound(points * 96.0 / 72.0));
    font_.setBold(bold);
    font_.setItalic(italic);
    onStyleChanged();
}

void Control::onStyleChanged() {
    if (!widget_) return;
    // The widget gets the zoom's version of font_, and the tooltip is reapplied so a widget made
    // after setToolTipText still shows it.
    widget_->setFont(form_.zoom().font(font_));
    widget_->setToolTip(toolTip_);
    repaint();
}

void Control::repaint() {
    if (widget_) widget_->update();
}

bool Control::effectivelyVisible() const {
    // One hidden level on the way up makes the answer false before the form is asked;
    // effectivelyEnabled below ignores the form.
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return form_.Visible() && !form_.unloaded();
}

bool Control::effectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

void Control::fire(const std::function<void()>& event) {
    if (!event) return;
    Runtime& rt = Runtime::instance();
    // Inside a running handler the event runs nested at once, so its effects are seen before that
    // handler continues; otherwise it starts a new dispatch.
    if (rt.inEvent())
        event();
    else
        rt.dispatch(event);
}

void Control::playerMouseDown(int button, int shift, int x, int y) {
    // Input to a form that does not take it is dropped before the handler is looked at; the
    // arguments are copied into the dispatched closure.
    if (!form_.TakesInput()) return;
    if (MouseDown) Runtime::instance().dispatch([=, this] { MouseDown(button, shift, x, y); });
}

void Control::playerMouseUp(int button, int shift, int x, int y) {
    if (!form_.TakesInput()) return;
    if (MouseUp) Runtime::instance().dispatch([=, this] { MouseUp(button, shift, x, y); });
}

void Control::playerMouseMove(int button, int shift, int x, int y) {
    if (!form_.TakesInput()) return;
    if (MouseMove) Runtime::instance().dispatch([=, this] { MouseMove(button, shift, x, y); });
}

void Control::playerClick() {
    if (!form_.TakesInput()) return;
    if (Click) Runtime::instance().dispatch([this] { Click(); });
}

void Control::playerClickSequence(int button) {
    // The driver's click carries no shift state and lands at 0,0 twips. Each later step is skipped
    // if a handler destroyed the control or ended the run.
    const auto life = lifeToken();
    playerMouseDown(button, 0, 0, 0);
    if (life.expired() || Runtime::instance().ended()) return;
    playerMouseUp(button, 0, 0, 0);
    if (life.expired() || Runtime::instance().ended()) return;
    if (button == vbLeftButton) playerClick();
}

void Control::paint(QPainter&) {}

std::optional<QString> Control::property(const QString& name) const {
    auto flag = [](bool b) { return QString(b ? "True" : "False"); };
    if (name == "Left") return QString::number(left_);
    if (name == "Top") return QString::number(top_);
    if (name == "Width") return QString::number(width_);
    if (name == "Height") return QString::number(height_);
    if (name == "Visible") return flag(visible_);
    if (name == "Enabled") return flag(enabled_);
    if (name == "Tag") return tag_;
    if (name == "ToolTipText") return toolTip_;
    if (name == "BorderStyle") return QString::number(borderStyle_);
    return std::nullopt;
}

bool Control::setProperty(const QString& name, const QString& value) {
    // Any case of True, or 1 or -1, is true; any other text, such as Yes, clears a flag. Numeric
    // properties take only a whole integer: 12.5 leaves Left unchanged and returns false, as an
    // unknown name does.
    const bool truth = value.compare("True", Qt::CaseInsensitive) == 0 || value == "1" || value == "-1";
    bool ok = true;
    const int number = value.toInt(&ok);
    if (name == "Visible") setVisible(truth);
    else if (name == "Enabled") setEnabled(truth);
    else if (name == "Tag") setTag(value);
    else if (name == "ToolTipText") setToolTipText(value);
    else if (ok && name == "Left") setLeft(number);
    else if (ok && name == "Top") setTop(number);
    else if (ok && name == "Width") setWidth(number);
    else if (ok && name == "Height") setHeight(number);
    else if (ok && name == "BorderStyle") setBorderStyle(number);
    else return false;
    return true;
}

void pressLook(Control& button) {
    // The current handlers are copied into the wrappers, so ones set earlier still run after the
    // border changes; ones assigned later replace the press look. The button is captured by
    // reference, and the wrappers are its own members.
    auto down = button.MouseDown;
    auto up = button.MouseUp;
    button.MouseDown = [&button, down](int b, int s, int x, int y) {
        button.setBorderStyle(vbFixedSingle);
        if (down) down(b, s, x, y);
    };
    button.MouseUp = [&button, up](int b, int s, int x, int y) {
        button.setBorderStyle(vbBSNone);
        if (up) up(b, s, x, y);
    };
}

}  // namespace vb
