/*
 * Controls keep their own state (text, entries, current index, value, range), and the Qt widget
 * only mirrors it. Each setter writes the field, pushes it into the widget under a QSignalBlocker
 * so that no widget signal echoes back, and then fires the game's event. The player reaches the
 * same setters in two ways: through Qt signals, which fromSignal hands to Runtime::dispatch, and
 * through the player* methods, which first check that the form takes input. Wired wraps every
 * widget so that the control also sees the mouse. Every widget access is a checked qobject_cast,
 * so setters also work while no widget exists.
 */
#include "platform/native.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "platform/errors.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/runtime.h"

namespace vb {

namespace {
// Property text of a boolean, as the Value of an option button reads.
QString flag(bool b) { return b ? "True" : "False"; }
// "True" in any case, "1" and "-1" read as true; anything else, "0" and "yes" included, reads as
// false.
bool truth(const QString& v) { return v.compare("True", Qt::CaseInsensitive) == 0 || v == "1" || v == "-1"; }

// The event types that the player's mouse, keyboard or wheel cause; Wired swallows only these
// while the form takes no input, so focus, paint and resize events still pass.
bool playerInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

// Runs the game's event for a signal of one of Qt's widgets: Qt is still delivering the event that
// made the widget emit it (to the widget, or to an inner part of Qt's such as a combo's list).
void fromSignal(const std::function<void()>& event) {
    // A FromQt object spans the dispatch, as it spans Qt's handling in Wired::event, so both ways
    // into the game from Qt are marked alike.
    const Runtime::FromQt fromQt;
    Runtime::instance().dispatch(event);
}

// Enter in a combo box's text field: Qt would take the typed text as a choice, or add it to its own
// list behind the control's back. Typed text is never a choice, so Enter does nothing there; its
// release still reaches the screen as any key's does.
class EnterPicksNothing : public QObject {
public:
    using QObject::QObject;
    // Installed on the combo and on its line edit; returning true eats only a press of Return or
    // keypad Enter, and every other event, the release included, goes on.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};

// A Qt widget that also reports the mouse to its control; Qt keeps its own behaviour.
template <class W>
class Wired : public W, public Retirable {
public:
    // The remaining arguments go to the Qt widget's constructor, e.g. orientation and parent for
    // QScrollBar; only a reference to the control is kept, so the control must outlive the widget.
    template <class... Args>
    Wired(Control& control, Args&&... args) : W(std::forward<Args>(args)...), control_(control) {}

protected:
    bool event(QEvent* e) override {
        // Once retired, the widget lets only the deferred delete through to Qt's handler; every
        // other event is reported as not handled.
        if (this->retired) return e->type() == QEvent::DeferredDelete && W::event(e);
        // Qt's own widget acts on nothing the player does while its screen takes no input yet.
        if (!control_.form().TakesInput() && playerInput(e->type())) return true;
        // Spans Qt's own handling, during which the widget may emit the signals that reach
        // fromSignal.
        const Runtime::FromQt fromQt;
        return W::event(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The player's MouseDown may destroy this control; the life token, taken before it, tells
        // afterwards whether Qt's handler may still run.
        const auto life = control_.lifeToken();
        // Qt's position in pixels becomes the twips that the game's mouse events take.
        const QPoint at = control_.twipsAt(e->position());
        control_.playerMouseDown(mouseButton(e->button()), shiftState(e->modifiers()), at.x(), at.y());
        if (!life.expired()) W::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const auto life = control_.lifeToken();
        const QPoint at = control_.twipsAt(e->position());
        control_.playerMouseUp(mouseButton(e->button()), shiftState(e->modifiers()), at.x(), at.y());
        if (!life.expired()) W::mouseReleaseEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint at = control_.twipsAt(e->position());
        // All held buttons go as a mask, while press and release pass the one button that changed.
        control_.playerMouseMove(mouseButtons(e->buttons()), shiftState(e->modifiers()), at.x(), at.y());
        W::mouseMoveEvent(e);
    }

private:
    Control& control_;
};

// The game's combo box: its drop-down list is as wide as its longest entry however narrow the
// field is, and a pick-only field draws the text that its control chooses to show.
class ComboWidget : public Wired<QComboBox> {
public:
    ComboWidget(ComboBox& control, QWidget* parent) : Wired<QComboBox>(control, parent), control_(control) {}
    // The width in pixels of the field that shows the chosen text.
    int fieldWidth() const {
        // The style's own rectangle for the edit field, so the width leaves out the arrow and
        // frame that the style draws.
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width();
    }
    // Qt's own styles differ: some widen the list to its entries, some cut them at the field's width.
    void showPopup() override {
        QAbstractItemView* list = view();
        const QFontMetrics metrics(list->font());
        int widest = 0;
        // The widest entry in the list's own font, e.g. entries of 40 and 130 pixels give 130.
        for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
        // An entry's margins on either side, the list's frame and, when it scrolls, its scroll bar.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        // With a focus margin of 2 the margin is 3, so a 130-pixel entry in a list with a 1-pixel
        // frame needs 130 + 6 + 2 = 138 pixels.
        widest += 2 * margin + 2 * list->frameWidth();
        // A scroll bar shows only when there are more entries than maxVisibleItems, and then its
        // width is added.
        if (count() > maxVisibleItems()) widest += list->verticalScrollBar()->sizeHint().width();
        // Set as a minimum, so the list may come out wider but never narrower than its entries.
        list->setMinimumWidth(widest);
        QComboBox::showPopup();
    }

protected:
    // Draws the frame and arrow from Qt's own options, then the label again with shownText in
    // place of Qt's current text, so an elided name appears in the field.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        // The label is drawn with the painter's pen, here the palette's text colour.
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        painter.drawComplexControl(QStyle::CC_ComboBox, opt);
        opt.currentText = control_.shownText();
        painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
    }

private:
    ComboBox& control_;
};

// Both colours as #rrggbb names for a style sheet's color and background-color rules.
QString colourStyle(const Control& c) {
    return QString("color: %1; background-color: %2;").arg(c.ForeColor().name(), c.BackColor().name());
}

// The box or circle of a check box or option button drawn in the text colour, so that it shows on
// the game's black screens also when it is not set.
QString indicatorStyle(const Control& c, const QString& kind, int radius) {
    // Radius 0 gives a square box; radius 5 on a 9-pixel box with a 1-pixel border gives a round
    // one; checked fills it with the text colour.
    return QString("%1::indicator { width: 9px; height: 9px; border: 1px solid %2; border-radius: %3px; }"
                   "%1::indicator:checked { background-color: %2; }")
        .arg(kind, c.ForeColor().name())
        .arg(radius);
}

// Key code of a typed character as a released key reports it.
int typedKeyCode(QChar ch) {
    // Letters give their capital's code, e.g. 'a' and 'A' both give 65; digits give their own
    // code, space gives vbKeySpace and any other character 0.
    const QChar up = ch.toUpper();
    if (up >= 'A' && up <= 'Z') return up.unicode();
    if (ch.isDigit()) return ch.unicode();
    if (ch == ' ') return vbKeySpace;
    return 0;
}

void releaseTypedKeys(Control& control, const QString& text) {
    for (QChar ch : text) {
        // A key's event may end the program; the remaining characters are then not sent.
        if (Runtime::instance().ended()) return;
        // One keystroke to the form per character, with no shift bits, naming this control as its
        // source.
        control.form().playerKeyStroke(typedKeyCode(ch), 0, &control);
    }
}
}  // namespace

// ---- TextBox

TextBox::TextBox(Form& form, Control* container, const QString& name, int index)
    : Control(form, container, name, index) {
    setBorderStyle(vbFixedSingle);  // a box to type into shows its outline
    attachWidget();
}

QWidget* TextBox::createWidget(QWidget* parent) {
    // Only textEdited is connected, which Qt emits for the player's edits and not for setText, so
    // text set from code does not come back as a second Change.
    auto* edit = new Wired<QLineEdit>(*this, parent);
    edit->setFrame(true);
    QObject::connect(edit, &QLineEdit::textEdited, listener(), [this](const QString& t) {
        fromSignal([this, t] {
            // Written straight to text_, so the widget is not set again; the length limit here is
            // the line edit's own.
            text_ = t;
            if (Change) Change();
        });
    });
    return edit;
}

void TextBox::onStyleChanged() {
    Control::onStyleChanged();
    auto* edit = qobject_cast<QLineEdit*>(widget());
    if (!edit) return;
    // The outline in a dimmed text colour, full colour while the box has the keyboard.
    const QString outline = BorderStyle() == vbFixedSingle
                                ? QString("border: 1px solid %1; padding: 0 2px;").arg(ForeColor().darker(170).name())
                                : QString("border: none;");
    // The outline is ForeColor made darker (brightness divided by 1.7); the :focus rule puts back
    // the full colour on the border only.
    edit->setStyleSheet(QString("QLineEdit { %1 %2 } QLineEdit:focus { border-color: %3; }")
                            .arg(colourStyle(*this), outline, ForeColor().name()));
}

void TextBox::SetFocus() {
    auto* edit = qobject_cast<QLineEdit*>(widget());
    if (!edit) return;
    edit->setFocus(Qt::OtherFocusReason);
    // Selecting everything makes the first typed key replace the old text.
    edit->selectAll();
}

void TextBox::setText(const QString& text) {
    // MaxLength 0 or less means no limit; e.g. with MaxLength 5, "warrior" is kept as "warri".
    text_ = maxLength_ > 0 ? text.left(maxLength_) : text;
    // The widget is set only when its text differs, so an equal text leaves its cursor alone.
    if (auto* edit = qobject_cast<QLineEdit*>(widget()); edit && edit->text() != text_) edit->setText(text_);
    // Change fires even when the text is the same as before.
    fire(Change);
}

void TextBox::setMaxLength(int length) {
    maxLength_ = length;
    // Qt has no value for no limit, so 0 or less goes to Qt as 32767, its default maximum.
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) edit->setMaxLength(length > 0 ? length : 32767);
}

void TextBox::playerType(const QString& text) {
    // While the form takes no input, nothing happens, not even the key releases.
    if (!form().TakesInput()) return;
    Runtime::instance().dispatch([this, text] { setText(text); });
    // Runs after the text has been set in its own game event, so each key's handler sees the whole
    // new text.
    releaseTypedKeys(*this, text);
}

std::optional<QString> TextBox::property(const QString& name) const {
    if (name == "Text") return text_;
    return Control::property(name);
}

bool TextBox::setProperty(const QString& name, const QString& value) {
    if (name == "Text") setText(value);
    else return Control::setProperty(name, value);
    return true;
}

// ---- ListControl

void ListControl::AddItem(const QString& item) {
    items_.append(item);
    appendToWidget(item);
}

void ListControl::RemoveItem(int index) {
    // An index outside 0..ListCount-1 is an invalid call, raised with the control's name; nothing
    // changes.
    if (index < 0 || index >= items_.size()) throw RuntimeError(errInvalidCall, Name());
    items_.removeAt(index);
    // The current entry follows its text: removing it leaves none, and removing one before it
    // moves ListIndex down, e.g. current 3, remove 1, current 2; no Click fires.
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    // Last, so that the widget shows the list and ListIndex as they are now.
    removeFromWidget(index);
}

void ListControl::Clear() {
    items_.clear();
    listIndex_ = -1;
    syncWidget();
}

QString ListControl::List(int index) const {
    // Any index out of range, -1 included, gives an empty string, which is Text with no current
    // entry.
    return index >= 0 && index < items_.size() ? items_[index] : QString();
}

void ListControl::setListIndex(int index) {
    // -1 is allowed and clears the choice; Click fires even when the index is unchanged.
    if (index < -1 || index >= items_.size()) throw RuntimeError(errInvalidCall, Name());
    listIndex_ = index;
    syncWidget();
    fire(Click);
}

QString ListControl::Text() const { return List(listIndex_); }

bool ListControl::playerPick(const QString& text) {
    if (!form().TakesInput()) return false;
    // The first entry with exactly this text, case included.
    const int index = items_.indexOf(text);
    if (index < 0) return false;
    Runtime::instance().dispatch([this, index] { setListIndex(index); });
    return true;
}

std::optional<QString> ListControl::property(const QString& name) const {
    if (name == "Text") return Text();
    if (name == "ListCount") return QString::number(ListCount());
    if (name == "ListIndex") return QString::number(listIndex_);
    // The index between the brackets, e.g. "List(2)" gives mid(5, 1) = "2"; a non-number gives 0
    // from toInt and so reads the first entry.
    if (name.startsWith("List(") && name.endsWith(")")) return List(name.mid(5, name.size() - 6).toInt());
    return Control::property(name);
}

bool ListControl::setProperty(const QString& name, const QString& value) {
    if (name == "ListIndex") setListIndex(value.toInt());
    else return Control::setProperty(name, value);
    return true;
}

// ---- ComboBox

ComboBox::ComboBox(Form& form, Control* container, const QString& name, int style)
    : ListControl(form, container, name), style_(style) {
    attachWidget();
}

QWidget* ComboBox::createWidget(QWidget* parent) {
    auto* combo = new ComboWidget(*this, parent);
    // Style 2 is pick-only and has no line edit; every other style gets one.
    combo->setEditable(style_ != 2);
    QObject::connect(combo, &QComboBox::activated, listener(), [this](int index) {
        fromSignal([this, index] {
            // A pick drops the typed text, so Text comes from the entry.
            typed_.clear();
            setListIndex(index);
        });
    });
    if (combo->lineEdit()) {
        // The combo owns the filter; it is installed on both, since the key press may reach
        // either.
        auto* filter = new EnterPicksNothing(combo);
        combo->installEventFilter(filter);
        combo->lineEdit()->installEventFilter(filter);
    }
    if (combo->lineEdit())
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, listener(), [this](const QString& t) {
            fromSignal([this, t] {
                typed_ = t;
                // Typing drops the chosen entry: Text now returns the typed text, and no Click
                // fires.
                listIndex_ = -1;
                followText();
                if (Change) Change();
            });
        });
    return combo;
}

void ComboBox::onStyleChanged() {
    Control::onStyleChanged();
    if (auto* combo = qobject_cast<QComboBox*>(widget()))
        combo->setStyleSheet("QComboBox, QComboBox QAbstractItemView, QLineEdit {" + colourStyle(*this) + "}");
}

QString ComboBox::Text() const { return listIndex_ >= 0 ? List(listIndex_) : typed_; }

void ComboBox::setText(const QString& text) {
    // Text equal to an entry chooses it, without Click.
    const int index = items_.indexOf(text);
    if (index >= 0) {
        listIndex_ = index;
        typed_.clear();
    } else {
        listIndex_ = -1;
        // Other text is kept only when the combo takes typing; a pick-only combo ends with no
        // choice and an empty Text.
        typed_ = style_ == 2 ? QString() : text;
    }
    syncWidget();
}

void ComboBox::playerType(const QString& text) {
    // A pick-only combo takes no typed text.
    if (style_ == 2 || !form().TakesInput()) return;
    Runtime::instance().dispatch([this, text] {
        typed_ = text;
        listIndex_ = -1;
        // A full rebuild, so the line edit shows the typed text through showCurrent.
        syncWidget();
        if (Change) Change();
    });
    releaseTypedKeys(*this, text);
}

void ComboBox::setElideMiddle(bool on) {
    elideMiddle_ = on;
    followText();
    // Repainted at once, since shownText depends on the setting.
    repaint();
}

void ComboBox::followText() {
    // The tool tip is updated with the whole text only while eliding is on.
    if (elideMiddle_) setToolTipText(Text());
}

int ComboBox::textWidth() const {
    // The style draws the text one pixel in from either side of its field.
    const auto* combo = dynamic_cast<const ComboWidget*>(widget());
    // Without a ComboWidget, the control's own Width in pixels is used; e.g. a 120-pixel field
    // gives 118.
    return (combo ? combo->fieldWidth() : px(Width())) - 2;
}

QString ComboBox::shownText() const {
    const QString text = Text();
    // Editable combos, eliding off or no widget: the text as it is; only a pick-only field elides.
    if (!elideMiddle_ || style_ != 2 || !widget()) return text;
    // A text wider than textWidth keeps its start and end, with an ellipsis in place of the
    // middle.
    return widget()->fontMetrics().elidedText(text, Qt::ElideMiddle, textWidth());
}

void ComboBox::syncWidget() {
    followText();
    auto* combo = qobject_cast<QComboBox*>(widget());
    if (!combo) return;
    // Signals blocked, so rebuilding the widget emits nothing to the connected handlers.
    const QSignalBlocker block(combo);
    // Rebuilt in full; showCurrent then puts back ListIndex and, when there is none, the typed
    // text that clear removed.
    combo->clear();
    combo->addItems(items_);
    showCurrent(*combo);
}

void ComboBox::appendToWidget(const QString& item) {
    auto* combo = qobject_cast<QComboBox*>(widget());
    if (!combo) return;
    const QSignalBlocker block(combo);
    combo->addItem(item);
    showCurrent(*combo);  // the first entry of an empty combo would otherwise become current
}

void ComboBox::removeFromWidget(int index) {
    followText();  // the current entry may have gone
    auto* combo = qobject_cast<QComboBox*>(widget());
    if (!combo) return;
    const QSignalBlocker block(combo);
    combo->removeItem(index);
    showCurrent(*combo);
}

void ComboBox::showCurrent(QComboBox& combo) {
    // -1 leaves the combo with no current entry.
    combo.setCurrentIndex(listIndex_);
    // Only an editable combo with no entry chosen shows the typed text.
    if (combo.lineEdit() && listIndex_ < 0) combo.lineEdit()->setText(typed_);
}

// ---- ListBox

ListBox::ListBox(Form& form, Control* container, const QString& name) : ListControl(form, container, name) {
    attachWidget();
}

QWidget* ListBox::createWidget(QWidget* parent) {
    auto* list = new Wired<QListWidget>(*this, parent);
    // Entries are never wrapped and never scrolled sideways; a long one is cut at the right.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWordWrap(false);
    QObject::connect(list, &QListWidget::currentRowChanged, listener(), [this](int row) {
        // The current row also changes through the widget's own keys and clicks; the check drops
        // changes that ListIndex already holds, and syncWidget's blocker keeps code-made changes
        // from arriving at all.
        if (row != listIndex_) fromSignal([this, row] { setListIndex(row); });
    });
    return list;
}

void ListBox::onStyleChanged() {
    Control::onStyleChanged();
    if (auto* list = qobject_cast<QListWidget*>(widget()))
        list->setStyleSheet("QListWidget {" + colourStyle(*this) + " border: none; }");
}

void ListBox::setList(int index, const QString& text) {
    while (items_.size() <= index) items_.append(QString());
    items_[index] = text;
    syncWidget();
}

void ListBox::syncWidget() {
    auto* list = qobject_cast<QListWidget*>(widget());
    if (!list) return;
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(items_);
    // -1 leaves no row current.
    list->setCurrentRow(listIndex_);
}

void ListBox::removeFromWidget(int index) {
    auto* list = qobject_cast<QListWidget*>(widget());
    if (!list) return;
    const QSignalBlocker block(list);
    // takeItem hands the item over, so it is deleted here.
    delete list->takeItem(index);
    // Set again because removing may have moved ListIndex down.
    list->setCurrentRow(listIndex_);
}

void ListBox::appendToWidget(const QString& item) {
    auto* list = qobject_cast<QListWidget*>(widget());
    if (!list) return;
    const QSignalBlocker block(list);
    list->addItem(item);
}

// ---- CheckBox

CheckBox::CheckBox(Form& form, Control* container, const QString& name, int index)
    : Control(form, container, name, index) {
    attachWidget();
}

QWidget* CheckBox::createWidget(QWidget* parent) {
    auto* box = new Wired<QCheckBox>(*this, parent);
    // Qt emits clicked for the player's click and not for setChecked, so values set from code do
    // not loop back.
    QObject::connect(box, &QCheckBox::clicked, listener(), [this](bool checked) {
        fromSignal([this, checked] { setValue(checked ? 1 : 0); });
    });
    return box;
}

void CheckBox::onStyleChanged() {
    Control::onStyleChanged();
    if (widget())
        widget()->setStyleSheet("QCheckBox {" + colourStyle(*this) + "}" + indicatorStyle(*this, "QCheckBox", 0));
}

void CheckBox::setValue(int value) {
    // An unchanged value fires no Click.
    if (value == value_) return;
    value_ = value;
    if (auto* box = qobject_cast<QCheckBox*>(widget())) {
        const QSignalBlocker block(box);
        // Any value but 1, e.g. 2, shows unchecked.
        box->setChecked(value_ == 1);
    }
    fire(Click);
}

void CheckBox::playerClick() {
    if (!form().TakesInput()) return;
    // A player's click turns 1 into 0 and any other value into 1.
    Runtime::instance().dispatch([this] { setValue(value_ == 1 ? 0 : 1); });
}

std::optional<QString> CheckBox::property(const QString& name) const {
    if (name == "Value") return QString::number(value_);
    return Control::property(name);
}

bool CheckBox::setProperty(const QString& name, const QString& value) {
    if (name == "Value") setValue(value.toInt());
    else return Control::setProperty(name, value);
    return true;
}

// ---- OptionButton

OptionButton::OptionButton(Form& form, Control* container, const QString& name, int index)
    : Control(form, container, name, index) {
    attachWidget();
}

QWidget* OptionButton::createWidget(QWidget* parent) {
    auto* button = new Wired<QRadioButton>(*this, parent);
    // Qt's own grouping is off; setValue clears the others of the same container instead.
    button->setAutoExclusive(false);
    QObject::connect(button, &QRadioButton::clicked, listener(), [this] {
        // A click always selects; clicking the button already selected changes nothing and fires
        // no Click.
        fromSignal([this] { setValue(true); });
    });
    return button;
}

void OptionButton::onStyleChanged() {
    Control::onStyleChanged();
    if (auto* button = qobject_cast<QRadioButton*>(widget())) {
        button->setStyleSheet("QRadioButton {" + colourStyle(*this) + "}" + indicatorStyle(*this, "QRadioButton", 5));
        button->setText(caption_);
    }
}

void OptionButton::setCaption(const QString& caption) {
    caption_ = caption;
    if (auto* button = qobject_cast<QRadioButton*>(widget())) button->setText(caption);
}

void OptionButton::setValue(bool value) {
    if (value) {
        // Every other set option button of this form with the same container is cleared, without
        // its own Click; buttons in other containers keep their value.
        for (Control* c : form().controls()) {
            auto* other = dynamic_cast<OptionButton*>(c);
            if (other && other != this && other->container() == container() && other->value_) {
                other->value_ = false;
                if (auto* b = qobject_cast<QRadioButton*>(other->widget())) {
                    const QSignalBlocker block(b);
                    b->setChecked(false);
                }
            }
        }
    }
    const bool changed = value != value_;
    value_ = value;
    if (auto* button = qobject_cast<QRadioButton*>(widget())) {
        const QSignalBlocker block(button);
        button->setChecked(value);
    }
    // Click fires only on becoming set; clearing from code fires none.
    if (value && changed) fire(Click);
}

void OptionButton::playerClick() {
    if (!form().TakesInput()) return;
    Runtime::instance().dispatch([this] { setValue(true); });
}

std::optional<QString> OptionButton::property(const QString& name) const {
    if (name == "Value") return flag(value_);
    if (name == "Caption") return caption_;
    return Control::property(name);
}

bool OptionButton::setProperty(const QString& name, const QString& value) {
    if (name == "Value") setValue(truth(value));
    else if (name == "Caption") setCaption(value);
    else return Control::setProperty(name, value);
    return true;
}

// ---- HScrollBar

HScrollBar::HScrollBar(Form& form, Control* container, const QString& name) : Control(form, container, name) {
    attachWidget();
}

QWidget* HScrollBar::createWidget(QWidget* parent) {
    // Orientation and parent go on to QScrollBar's constructor.
    auto* bar = new Wired<QScrollBar>(*this, Qt::Horizontal, parent);
    QObject::connect(bar, &QScrollBar::valueChanged, listener(), [this](int v) {
        // A value already held, as after setValue, is dropped here.
        if (v == value_) return;
        fromSignal([this, v] {
            value_ = v;
            // Scroll runs before Change, both within one game event.
            if (Scroll) Scroll();
            if (Change) Change();
        });
    });
    return bar;
}

void HScrollBar::setRange(int min, int max, int smallChange, int largeChange) {
    // Kept so that setValue can check against Min and Max; the widget gets the same range and
    // steps.
    min_ = min;
    max_ = max;
    small_ = smallChange;
    large_ = largeChange;
    if (auto* bar = qobject_cast<QScrollBar*>(widget())) {
        const QSignalBlocker block(bar);
        bar->setRange(min, max);
        bar->setSingleStep(smallChange);
        bar->setPageStep(largeChange);
    }
}

void HScrollBar::setValue(int value) {
    // Outside Min..Max is an invalid call; e.g. with Max 10, a value of 11 throws and nothing
    // changes.
    if (value < min_ || value > max_) throw RuntimeError(errInvalidCall, Name());
    // An unchanged value fires no Change.
    if (value == value_) return;
    value_ = value;
    if (auto* bar = qobject_cast<QScrollBar*>(widget())) {
        const QSignalBlocker block(bar);
        bar->setValue(value);
    }
    // Only Change, without Scroll, unlike the player's scrolling.
    fire(Change);
}

std::optional<QString> HScrollBar::property(const QString& name) const {
    if (name == "Value") return QString::number(value_);
    if (name == "Min") return QString::number(min_);
    if (name == "Max") return QString::number(max_);
    return Control::property(name);
}

bool HScrollBar::setProperty(const QString& name, const QString& value) {
    if (name == "Value") setValue(value.toInt());
    else return Control::setProperty(name, value);
    return true;
}

// ---- ProgressBar

ProgressBar::ProgressBar(Form& form, Control* container, const QString& name) : Control(form, container, name) {
    attachWidget();
}

QWidget* ProgressBar::createWidget(QWidget* parent) {
    auto* bar = new Wired<QProgressBar>(*this, parent);
    // The bar shows no percentage text.
    bar->setTextVisible(false);
    return bar;
}

void ProgressBar::onStyleChanged() {
    Control::onStyleChanged();
    sync();
}

void ProgressBar::sync() {
    auto* bar = qobject_cast<QProgressBar*>(widget());
    if (!bar) return;
    // Taller than wide draws a vertical bar, e.g. 300 high by 20 wide.
    bar->setOrientation(Height() > Width() ? Qt::Vertical : Qt::Horizontal);
    bar->setRange(int(min_), int(max_));
    // Qt's bar takes whole numbers, so fractions are cut, e.g. 42.7 shows as 42; the clamp keeps
    // the shown value inside the bar's range.
    bar->setValue(int(std::clamp(value_, min_, max_)));
}

// Values outside Min..Max are refused, as the game's bar refuses them.
void ProgressBar::setValue(double value) {
    if (value < min_ || value > max_) throw RuntimeError(errInvalidCall, Name());
    value_ = value;
    sync();
}

void ProgressBar::setMin(double min) {
    min_ = min;
    // Raising Min above the value drags the value along, e.g. value 5 and Min 10 give value 10,
    // with no event.
    if (value_ < min_) value_ = min_;
    sync();
}

void ProgressBar::setMax(double max) {
    max_ = max;
    // Lowering Max below the value pulls the value down to Max, e.g. value 80 and Max 50 give
    // value 50.
    if (value_ > max_) value_ = max_;
    sync();
}

std::optional<QString> ProgressBar::property(const QString& name) const {
    if (name == "Value") return QString::number(value_);
    if (name == "Min") return QString::number(min_);
    if (name == "Max") return QString::number(max_);
    return Control::property(name);
}

bool ProgressBar::setProperty(const QString& name, const QString& value) {
    if (name == "Value") setValue(value.toDouble());
    else if (name == "Min") setMin(value.toDouble());
    else if (name == "Max") setMax(value.toDouble());
    else return Control::setProperty(name, value);
    return true;
}

}  // namespace vb
