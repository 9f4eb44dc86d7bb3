#pragma once
// The controls the runtime draws itself: labels, picture boxes, images, frames, shapes and lines.
#include <QImage>

#include "platform/control.h"
#include "platform/picture.h"

namespace vb {

class Label : public Control {
public:
    // How a caption wider than its label is shown: wrapped onto the lines below (as designed), on
    // one line in a font made smaller until it fits (names), wrapped in a font made smaller until
    // every word and line fits the label's box (a sentence holding a name), or on one line with its
    // middle left out and the whole caption as the tool tip (paths).
    enum class Overflow { Wrap, ShrinkFont, WrapShrinkFont, ElideMiddle };

    Label(Form& form, Control* container, const QString& name, int index = -1);
    QString kind() const override { return "Label"; }
    bool windowless() const override { return true; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    // 0 transparent (the container shows through), 1 opaque in BackColor.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    Overflow overflow() const { return overflow_; }
    void setOverflow(Overflow overflow);
    // The font and the text that the label draws now, and the width in pixels it draws them in.
    QFont shownFont() const;
    QString shownText() const;
    int textWidth() const;
    void paint(QPainter& painter) override;
    std::optional<QString> property(const QString& name) const override;
    bool setProperty(const QString& name, const QString& value) override;

private:
    int textFlags() const;
    // Pixels from the label's top to where its text in `font` begins, at `scale` device pixels.
    int textTop(const QFont& font, qreal scale) const;
    bool fits(const QFont& font) const;
    QString caption_;
    int alignment_ = vbLeftJustify;
    int backStyle_ = 0;
    Overflow overflow_ = Overflow::Wrap;
};

// A picture box keeps what is painted into it (PaintPicture, Cls) like a canvas, apart from its
// Picture, which shows beneath at its natural size. A border of style 1 is drawn sunken and the
// canvas moves inside it, so a pressed button looks pressed.
class PictureBox : public Control {
public:
    PictureBox(Form& form, Control* container, const QString& name, int index = -1);
    QString kind() const override { return "PictureBox"; }
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    // Paints at X, Y (twips) in the picture's natural size, or scaled to Width x Height twips.
    void PaintPicture(const Picture& picture, int x, int y, int width = -1, int height = -1);
    void Cls();
    // What has been painted (for tests): the canvas in pixels.
    const QImage& canvas() const { return canvas_; }
    void paint(QPainter& painter) override;
    std::optional<QString> property(const QString& name) const override;

protected:
    void onGeometryChanged() override;

private:
    Picture picture_;
    QImage canvas_;
};

// A lightweight picture: shown at natural size, or stretched to the control with Stretch.
class Image : public Control {
public:
    Image(Form& form, Control* container, const QString& name, int index = -1);
    QString kind() const override { return "Image"; }
    bool windowless() const override { return true; }
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);
    void paint(QPainter& painter) override;

private:
    Picture picture_;
    bool stretch_ = false;
};

class Frame : public Control {
public:
    Frame(Form& form, Control* container, const QString& name, int index = -1);
    QString kind() const override { return "Frame"; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    void paint(QPainter& painter) override;
    std::optional<QString> property(const QString& name) const override;
    bool setProperty(const QString& name, const QString& value) override;

private:
    QString caption_;
};

// A filled rectangle (the fight panel's background).
class Shape : public Control {
public:
    Shape(Form& form, Control* container, const QString& name, int index = -1);
    QString kind() const override { return "Shape"; }
    bool windowless() const override { return true; }
    QColor BorderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color);
    void paint(QPainter& painter) override;

private:
    QColor borderColor_{Qt::black};
};

// A straight line from (X1, Y1) to (X2, Y2) in its container's twips.
class Line : public Control {
public:
    Line(Form& form, Control* container, const QString& name, int x1, int y1, int x2, int y2);
    QString kind() const override { return "Line"; }
    bool windowless() const override { return true; }
    void paint(QPainter& painter) override;

private:
    int x1_, y1_, x2_, y2_;
};

}  // namespace vb
