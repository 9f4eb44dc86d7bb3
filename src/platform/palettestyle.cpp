#include "platform/palettestyle.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <deque>

namespace vb {

namespace {

// The palette kept for these colours, with the colour group that `palette` draws in. The game's
// controls have a handful of colour sets; the oldest goes beyond a few dozen, so colours that kept
// changing could not make the list grow.
QPalette shared(const QPalette& palette) {
    static std::deque<QPalette> kept;
    QPalette same = palette;
    auto found = std::find(kept.begin(), kept.end(), palette);  // equal colours in every role and group
    if (found != kept.end()) same = *found;
    else kept.push_front(palette);
    if (kept.size() > 32) kept.pop_back();
    same.setCurrentColorGroup(palette.currentColorGroup());
    return same;
}

// The complex controls whose pictures the styles keep: combo box, spin box, slider and scroll bar.
template <class Option, class... Others, class Draw>
void drawShared(const QStyleOptionComplex* option, const Draw& draw) {
    if (const auto* own = qstyleoption_cast<const Option*>(option)) {
        Option copy(*own);
        copy.palette = shared(own->palette);
        draw(&copy);
    } else if constexpr (sizeof...(Others) > 0) {
        drawShared<Others...>(option, draw);
    } else {
        draw(option);
    }
}

class SharedPaletteStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        drawShared<QStyleOptionComboBox, QStyleOptionSpinBox, QStyleOptionSlider>(
            option, [&](const QStyleOptionComplex* o) { QProxyStyle::drawComplexControl(control, o, painter, widget); });
    }
};

}  // namespace

void useSharedPalettes() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setStyle(new SharedPaletteStyle);
}

}  // namespace vb
