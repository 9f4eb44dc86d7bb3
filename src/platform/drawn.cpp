#include "platform/drawn.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/accentroom.h"
#include "platform/form.h"
#include "platform/pixelgrid.h"

namespace vb {

namespace {
QString flag(bool b) { return b ? "True" : "False"; }

// The sunken border of style 1, two pixels wide: dark above and on the left, light below and on
// the right.
void sunkenBorder(QPainter& p, const QSize& size) {
    PixelGrid grid(p, QRect(QPoint(0, 0), size));
    const int right = size.width() - 1, bottom = size.height() - 1;
    grid.row(0, 0, right, QColor(64, 64, 64));
    grid.column(0, 0, bottom, QColor(64, 64, 64));
    grid.row(bottom, 0, right, QColor(212, 208, 200));
    grid.column(right, 0, bottom, QColor(212, 208, 200));
    grid.row(1, 1, right - 1, Qt::black);
    grid.column(1, 1, bottom - 1, Qt::black);
    grid.row(bottom - 1, 1, right - 1, QColor(128, 128, 128));
    grid.column(right - 1, 1, bottom - 1, QColor(128, 128, 128));
}
}  // namespace

// ---- Label

Label::Label(Form& form, Control* container, const QString& name, int index)
    : Control(form, container, name, index) {
    attachWidget();
}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    if (overflow_ == Overflow::ElideMiddle) setToolTipText(caption_);
    repaint();
}

void Label::setAlignment(int alignment) {
    alignment_ = alignment;
    repaint();
}

void Label::setBackStyle(int style) {
    backStyle_ = style;
    repaint();
}

void Label::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    if (overflow_ == Overflow::ElideMiddle) setToolTipText(caption_);
    repaint();
}

// The text runs one pixel in from either side.
int Label::textWidth() const { return area().width() - 2; }

int Label::textFlags() const {
    const int align = alignment_ == vbCenter ? Qt::AlignHCenter : alignment_ == vbRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    const bool wraps = overflow_ == Overflow::Wrap || overflow_ == Overflow::WrapShrinkFont;
    return align | Qt::AlignTop | (wraps ? Qt::TextWordWrap : 0);
}

// The text leaves room above it for the accents of capitals (accentroom.h), as many device pixels
// as the desktop shows it in. A line made smaller stands on the designed font's baseline, in line
// with the captions beside it (a purse beside "Zlato:").
int Label::textTop(const QFont& font, qreal scale) const {
    const int room = accentRoom(font, scale);
    if (overflow_ != Overflow::ShrinkFont || font.pixelSize() == Font().pixelSize()) return room;
    return std::max(room, accentRoom(Font(), scale) + QFontMetrics(Font()).ascent() - QFontMetrics(font).ascent());
}

// A word longer than a line sticks out of a wrapped box; so do lines beyond its height.
bool Label::fits(const QFont& font) const {
    const QFontMetrics metrics(font);
    const qreal scale = (widget() ? widget()->devicePixelRatioF() : 1.0) * form().zoom().factor();
    const int room = area().height() - textTop(font, scale);
    if (overflow_ == Overflow::ShrinkFont)
        return metrics.horizontalAdvance(caption_) <= textWidth() && metrics.height() <= room;
    const QRect needed = metrics.boundingRect(QRect(0, 0, textWidth(), room), textFlags(), caption_);
    return needed.width() <= textWidth() && needed.height() <= room;
}

QFont Label::shownFont() const {
    QFont font = Font();
    if (overflow_ != Overflow::ShrinkFont && overflow_ != Overflow::WrapShrinkFont) return font;
    // Smaller by a pixel at a time, but never below a size that can still be read.
    while (font.pixelSize() > 8 && !fits(font)) font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QString Label::shownText() const {
    if (overflow_ != Overflow::ElideMiddle) return caption_;
    return QFontMetrics(Font()).elidedText(caption_, Qt::ElideMiddle, textWidth());
}

void Label::paint(QPainter& p) {
    const QRect r = area();
    if (backStyle_ == 1) p.fillRect(r, BackColor());
    if (BorderStyle() == vbFixedSingle) PixelGrid(p, r).outline(r, Qt::black);
    const QFont font = shownFont();
    p.setFont(font);
    p.setPen(ForeColor());
    // Not cut to the text's box: an accent reaches above it, into the room left for it.
    p.drawText(r.adjusted(1, textTop(font, p.deviceTransform().m22()), -1, 0), textFlags() | Qt::TextDontClip,
               shownText());
}

std::optional<QString> Label::property(const QString& name) const {
    if (name == "Caption") return caption_;
    return Control::property(name);
}

bool Label::setProperty(const QString& name, const QString& value) {
    if (name == "Caption") setCaption(value);
    else return Control::setProperty(name, value);
    return true;
}

// ---- PictureBox

PictureBox::PictureBox(Form& form, Control* container, const QString& name, int index)
    : Control(form, container, name, index) {
    attachWidget();
}

void PictureBox::onGeometryChanged() {
    // The canvas grows with the box and keeps what was painted.
    const QSize size(std::max(1, px(Width())), std::max(1, px(Height())));
    if (canvas_.size() == size) return;
    QImage grown(size, QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!canvas_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, canvas_);
    }
    canvas_ = grown;
    repaint();
}

void PictureBox::setPicture(const Picture& picture) {
    picture_ = picture;
    repaint();
}

void PictureBox::PaintPicture(const Picture& picture, int x, int y, int width, int height) {
    if (picture.isNull()) return;
    QPainter p(&canvas_);
    if (width < 0 || height < 0)
        p.drawImage(QPoint(px(x), px(y)), picture);
    else
        p.drawImage(QRect(px(x), px(y), px(width), px(height)), picture);
    repaint();
}

void PictureBox::Cls() {
    canvas_.fill(Qt::transparent);
    repaint();
}

void PictureBox::paint(QPainter& p) {
    const QRect r = area();
    p.fillRect(r, BackColor());
    const int inset = BorderStyle() == vbFixedSingle ? 2 : 0;
    if (!picture_.isNull()) p.drawImage(inset, inset, picture_);
    p.drawImage(inset, inset, canvas_);
    if (inset) sunkenBorder(p, r.size());
}

std::optional<QString> PictureBox::property(const QString& name) const {
    if (name == "Picture") return flag(!picture_.isNull());
    return Control::property(name);
}

// ---- Image

Image::Image(Form& form, Control* container, const QString& name, int index)
    : Control(form, container, name, index) {
    attachWidget();
}

void Image::setPicture(const Picture& picture) {
    picture_ = picture;
    repaint();
}

void Image::setStretch(bool stretch) {
    stretch_ = stretch;
    repaint();
}

void Image::paint(QPainter& p) {
    if (picture_.isNull()) return;
    if (stretch_)
        p.drawImage(area(), picture_);
    else
        p.drawImage(0, 0, picture_);
}

// ---- Frame

Frame::Frame(Form& form, Control* container, const QString& name, int index)
    : Control(form, container, name, index) {
    attachWidget();
}

void Frame::setCaption(const QString& caption) {
    caption_ = caption;
    repaint();
}

void Frame::paint(QPainter& p) {
    const QRect r = area();
    p.fillRect(r, BackColor());
    if (BorderStyle() != vbFixedSingle) return;
    // A titled frame: an etched line with its caption at the top left.
    const QFontMetrics metrics(Font());
    const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
    // The grid begins at the line's top, so its two rows there keep a device pixel each.
    const QRect lined = r.adjusted(0, top, 0, 0);
    PixelGrid grid(p, lined);
    grid.outline(QRect(QPoint(0, 0), lined.size() - QSize(1, 1)), QColor(128, 128, 128));
    grid.outline(QRect(QPoint(1, 1), lined.size() - QSize(1, 1)), QColor(220, 220, 220));
    if (caption_.isEmpty()) return;
    // The caption keeps the room of a label's text for its accents (accentroom.h).
    const int room = accentRoom(Font(), p.deviceTransform().m22());
    const QRect text(8, 0, metrics.horizontalAdvance(caption_) + 4, room + metrics.height());
    p.fillRect(text, BackColor());
    p.setFont(Font());
    p.setPen(ForeColor());
    p.drawText(text.adjusted(0, room, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, caption_);
}

std::optional<QString> Frame::property(const QString& name) const {
    if (name == "Caption") return caption_;
    return Control::property(name);
}

bool Frame::setProperty(const QString& name, const QString& value) {
    if (name == "Caption") setCaption(value);
    else return Control::setProperty(name, value);
    return true;
}

// ---- Shape

Shape::Shape(Form& form, Control* container, const QString& name, int index)
    : Control(form, container, name, index) {
    attachWidget();
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorderColor(const QColor& color) {
    borderColor_ = color;
    repaint();
}

void Shape::paint(QPainter& p) {
    const QRect r = area();
    p.fillRect(r, BackColor());
    PixelGrid(p, r).outline(r, borderColor_);
}

// ---- Line

Line::Line(Form& form, Control* container, const QString& name, int x1, int y1, int x2, int y2)
    : Control(form, container, name), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
    Move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 15, std::abs(y2 - y1) + 15);
    setForeColor(Qt::white);
    attachWidget();
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paint(QPainter& p) {
    // Each end on the pixel that holds it: a length rounded on its own fell a pixel short.
    const QPoint a(px(x1_) - px(Left()), px(y1_) - px(Top())), b(px(x2_) - px(Left()), px(y2_) - px(Top()));
    PixelGrid grid(p, area());
    if (a.y() == b.y()) {
        grid.row(a.y(), std::min(a.x(), b.x()), std::max(a.x(), b.x()), ForeColor());
    } else if (a.x() == b.x()) {
        grid.column(a.x(), std::min(a.y(), b.y()), std::max(a.y(), b.y()), ForeColor());
    } else {
        p.setPen(ForeColor());
        p.drawLine(a, b);
    }
}

}  // namespace vb
