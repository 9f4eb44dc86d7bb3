#pragma once
// The base of every control on a screen. A control keeps its properties as the source of truth in
// the game's units (twips, texts, flags) and shows them through a Qt widget at twips / 15 pixels
// (fewer on a screen drawn smaller, zoom.h). Game logic reads and writes the properties; it never
// touches the widget.
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace vb {

class Form;

enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum BorderStyles { vbBSNone = 0, vbFixedSingle = 1 };
enum Alignments { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

class Control {
public:
    // `container` is the frame or picture box that holds the control; nullptr for the screen itself.
    Control(Form& form, Control* container, const QString& name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Controls alive in the whole program: a closed screen takes its controls with it.
    static int alive();

    const QString& Name() const { return name_; }
    int Index() const { return index_; }
    Form& form() const { return form_; }
    Control* container() const { return container_; }
    virtual QString kind() const = 0;
    // Labels, images, shapes and lines are drawn on their container, beneath its windowed controls.
    virtual bool windowless() const { return false; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    virtual void setWidth(int twips);
    virtual void setHeight(int twips);
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    const QString& ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor& color);
    const QFont& Font() const { return font_; }
    // Font size in points as the screens were designed (shown at 96 dots per inch).
    void setFont(const QString& family, double points, bool bold = false, bool italic = false);

    // Events, assigned by the screen that owns the control. Mouse X and Y are twips.
    std::function<void()> Click;
    std::function<void(int Button, int Shift, int X, int Y)> MouseDown, MouseUp, MouseMove;
    std::function<void(int KeyCode, int Shift)> KeyUp;
    std::function<void()> Change;

    // A visible control on a shown screen with every container visible.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;

    // Player input, from the control's widget or from the script driver; each event runs through
    // the dispatcher to its end.
    void playerMouseDown(int button, int shift, int x, int y);
    void playerMouseUp(int button, int shift, int x, int y);
    void playerMouseMove(int button, int shift, int x, int y);
    // A whole click as a player makes it: down, up, then the click itself.
    void playerClickSequence(int button = vbLeftButton);
    // What the click does to the control before its Click event (a check box toggles, ...).
    virtual void playerClick();

    // Properties by name, for the driver and the screenshot tool ("Caption", "Left", ...).
    virtual std::optional<QString> property(const QString& name) const;
    virtual bool setProperty(const QString& name, const QString& value);

    QWidget* widget() const { return widget_; }
    // The pixels that the control draws itself on, from its corner: its size at the screen's own
    // scale. On a screen drawn smaller (zoom.h) its widget shows them smaller.
    QRect area() const;
    // The point in twips from the control's corner under a point of its widget.
    QPoint twipsAt(const QPointF& pixel) const;
    // Valid while the control lives; lets an event sequence notice that its screen was destroyed.
    std::weak_ptr<int> lifeToken() const { return life_; }
    // Paints the control's own look into its widget (called by the widget).
    virtual void paint(class QPainter& painter);

protected:
    // Makes the widget that shows the control; a control without a widget returns nullptr.
    virtual QWidget* createWidget(QWidget* parent);
    // Call at the end of a derived constructor that needs a widget.
    void attachWidget();
    // The receiver of every widget signal the control connects to: it goes with the control and
    // takes those connections along, so no signal of a retired widget reaches the game.
    QObject* listener();
    virtual void onGeometryChanged() {}
    virtual void onStyleChanged();
    void repaint();
    // Fires an event now: nested when a handler is running, through the dispatcher otherwise.
    void fire(const std::function<void()>& event);
    QWidget* parentWidget() const;

private:
    friend class Form;
    void applyGeometry();
    // The screen is drawn at another size: the widget takes its new place and font.
    void applyZoom();

    Form& form_;
    Control* container_;
    QString name_;
    int index_;
    int left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
    bool visible_ = true, enabled_ = true;
    QString tag_, toolTip_;
    int borderStyle_ = 0;
    QColor backColor_{Qt::black}, foreColor_{Qt::white};
    QFont font_;
    QPointer<QWidget> widget_;
    // The first windowed control made in this container: windowless ones are stacked beneath it.
    QPointer<QWidget> firstWindowed_;
    std::unique_ptr<QObject> listener_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Every widget of the game is also Retirable. A retired widget hears nothing (its control or
// screen is gone) but Qt's deferred deletion, which is how it goes: each starts its event() with
// `if (retired) return e->type() == QEvent::DeferredDelete && Base::event(e);`.
struct Retirable {
    bool retired = false;
};

// Takes the widget of a closed screen out of the game at once: hidden and retired. Qt deletes it
// (deleteLater) once the event that closed the screen has been delivered: the event loop does in
// the game, a headless session (which has no loop) once the step has returned.
void retireWidget(QWidget* widget);

// Sinks a picture-box button while a mouse button is held (border style 1) and flattens it on
// release (0): the press look of the game's buttons. Keeps any mouse handlers already set.
void pressLook(Control& button);

}  // namespace vb
