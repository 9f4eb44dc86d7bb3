#pragma once
// Controls shown through Qt's own widgets: text box, combo box, list box, check box, option
// button, horizontal scroll bar and progress bar. Their values live here; the widget follows.
#include <QStringList>

#include "platform/control.h"

class QComboBox;

namespace vb {

class TextBox : public Control {
public:
    TextBox(Form& form, Control* container, const QString& name, int index = -1);
    QString kind() const override { return "TextBox"; }
    const QString& Text() const { return text_; }
    // Setting the text runs Change, as typing does.
    void setText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    // Text typed by the player: replaces the text (cut to MaxLength), then releases each key.
    void playerType(const QString& text);
    // Takes the keyboard with the whole text selected, so the first key typed replaces a hint.
    void SetFocus();
    std::optional<QString> property(const QString& name) const override;
    bool setProperty(const QString& name, const QString& value) override;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void onStyleChanged() override;

private:
    QString text_;
    int maxLength_ = 0;
};

// A list of texts with a current entry (ListIndex, -1 for none). Combo boxes with style 2 are
// pick-only; style 0 also takes typed text.
class ListControl : public Control {
public:
    using Control::Control;
    void AddItem(const QString& item);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    int ListCount() const { return int(items_.size()); }
    int ListIndex() const { return listIndex_; }
    // Choosing an entry from code runs Click, as choosing it does.
    void setListIndex(int index);
    virtual QString Text() const;
    // The player picks the entry with this text (and the Click runs); false if there is none.
    bool playerPick(const QString& text);
    std::optional<QString> property(const QString& name) const override;
    bool setProperty(const QString& name, const QString& value) override;

protected:
    // Brings the whole widget in line with the list.
    virtual void syncWidget() = 0;
    // Show one entry added at the end, or one removed: filling or emptying a list of n entries one
    // by one costs n steps, not n widget rebuilds.
    virtual void appendToWidget(const QString& item) = 0;
    virtual void removeFromWidget(int index) = 0;
    QStringList items_;
    int listIndex_ = -1;
};

class ComboBox : public ListControl {
public:
    ComboBox(Form& form, Control* container, const QString& name, int style = 0);
    QString kind() const override { return "ComboBox"; }
    QString Text() const override;
    void setText(const QString& text);
    int Style() const { return style_; }
    void playerType(const QString& text);
    // A text wider than the field shows its start and its end with the middle left out, and the
    // whole text is the tool tip (names longer than the field). Off: the text is cut at the right.
    bool elideMiddle() const { return elideMiddle_; }
    void setElideMiddle(bool on);
    // The text that the field draws now, and the width in pixels it draws it in.
    QString shownText() const;
    int textWidth() const;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void onStyleChanged() override;
    void syncWidget() override;
    void appendToWidget(const QString& item) override;
    void removeFromWidget(int index) override;

private:
    void showCurrent(QComboBox& combo);
    void followText();
    int style_;
    QString typed_;
    bool elideMiddle_ = false;
};

class ListBox : public ListControl {
public:
    ListBox(Form& form, Control* container, const QString& name);
    QString kind() const override { return "ListBox"; }
    // Writes line `index`, adding empty lines up to it when the list is shorter.
    void setList(int index, const QString& text);

protected:
    QWidget* createWidget(QWidget* parent) override;
    void onStyleChanged() override;
    void syncWidget() override;
    void appendToWidget(const QString& item) override;
    void removeFromWidget(int index) override;
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, Control* container, const QString& name, int index = -1);
    QString kind() const override { return "CheckBox"; }
    int Value() const { return value_; }
    // A change of the value from code runs Click, as the player's click does.
    void setValue(int value);
    void playerClick() override;
    std::optional<QString> property(const QString& name) const override;
    bool setProperty(const QString& name, const QString& value) override;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void onStyleChanged() override;

private:
    int value_ = 0;
};

// Option buttons in one container are one group: selecting one clears the others.
class OptionButton : public Control {
public:
    OptionButton(Form& form, Control* container, const QString& name, int index = -1);
    QString kind() const override { return "OptionButton"; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Value() const { return value_; }
    void setValue(bool value);
    void playerClick() override;
    std::optional<QString> property(const QString& name) const override;
    bool setProperty(const QString& name, const QString& value) override;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void onStyleChanged() override;

private:
    QString caption_;
    bool value_ = false;
};

class HScrollBar : public Control {
public:
    HScrollBar(Form& form, Control* container, const QString& name);
    QString kind() const override { return "HScrollBar"; }
    int Value() const { return value_; }
    // A new value runs Change.
    void setValue(int value);
    void setRange(int min, int max, int smallChange, int largeChange);
    std::function<void()> Scroll;
    std::optional<QString> property(const QString& name) const override;
    bool setProperty(const QString& name, const QString& value) override;

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    int value_ = 0, min_ = 0, max_ = 32767, small_ = 1, large_ = 1;
};

class ProgressBar : public Control {
public:
    ProgressBar(Form& form, Control* container, const QString& name);
    QString kind() const override { return "ProgressBar"; }
    double Value() const { return value_; }
    void setValue(double value);
    double Min() const { return min_; }
    void setMin(double min);
    double Max() const { return max_; }
    void setMax(double max);
    std::optional<QString> property(const QString& name) const override;
    bool setProperty(const QString& name, const QString& value) override;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void onStyleChanged() override;

private:
    void sync();
    double value_ = 0, min_ = 0, max_ = 100;
};

}  // namespace vb
