// Lines one pixel wide at every desktop scale, fractions included, and on desktops smaller than a
// screen. At 150 % a control may begin halfway through a device pixel, and the lines along its
// top and left went with that pixel: the dark edges of the bag's cells and of the weapon slot, the
// rules under the adventure screen's header and in the town. On a screen drawn smaller a rule one
// pixel high rounded away to nothing (the header's rule on a desktop of 640 x 360). Each screen is
// drawn as a desktop of that scale shows it, and once more moved by a pixel, so that every control
// lies once on either side of a device pixel's edge; every line must show along its whole length.
#include <QFontMetrics>
#include <QImage>
#include <QLine>
#include <QRectF>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fight_fixture.h"
#include "platform/screen.h"
#include "support/drawn_screen.h"
#include "town_fixture.h"

namespace {

const qreal kScales[] = {1.0, 1.25, 1.5, 1.75, 2.0};

// The screen's own desktop (empty), one it fits, and desktops smaller than it, down to the smallest
// that the game supports.
const QSize kDesktops[] = {QSize(), QSize(960, 540), QSize(640, 360), vb::smallestDesktop()};

std::string named(const QSize& desktop) {
    return desktop.isEmpty() ? "the screen's own desktop"
                             : std::to_string(desktop.width()) + " x " + std::to_string(desktop.height());
}

struct Edge {
    QLine pixels;  // a row or a column of the widget's pixels, both ends included
    QColor color;
    int slack = 0;  // pixels on either side across the line where it may lie
};

// The one-pixel lines that a control draws and that nothing of its screen covers, each up to the
// corner where the next edge begins: a sunken box's dark top and left edges (the cell below a bag
// cell covers the cell's light bottom); a titled frame's etched line, grey within and light
// without, on the right half of its top (where no caption is) to within a pixel of the row that
// its caption's middle gives, and on its sides and bottom; a shape's top and left edges; a line.
std::vector<Edge> edgesOf(const vb::Control& c) {
    const int right = c.widget()->width() - 1, bottom = c.widget()->height() - 1;
    if (c.kind() == "PictureBox" && c.BorderStyle() == vb::vbFixedSingle)
        return {{QLine(0, 0, right - 1, 0), QColor(64, 64, 64)}, {QLine(0, 0, 0, bottom - 1), QColor(64, 64, 64)}};
    if (const auto* frame = dynamic_cast<const vb::Frame*>(&c); frame && c.BorderStyle() == vb::vbFixedSingle) {
        const QColor grey(128, 128, 128), light(220, 220, 220);
        const int captionMiddle = frame->Caption().isEmpty() ? 0 : QFontMetrics(c.Font()).height() / 2;
        const int top = int(std::lround(captionMiddle * double(bottom + 1) / c.area().height()));
        return {{QLine(right / 2, top, right - 1, top), grey, 1},
                {QLine(right / 2, top + 1, right, top + 1), light, 1},
                {QLine(0, bottom / 2, 0, bottom - 1), grey},
                {QLine(right - 1, bottom / 2, right - 1, bottom - 1), grey, 1},
                {QLine(2, bottom - 1, right - 1, bottom - 1), grey, 1},
                {QLine(1, bottom, right, bottom), light}};
    }
    if (const auto* shape = dynamic_cast<const vb::Shape*>(&c))
        return {{QLine(0, 0, right, 0), shape->BorderColor()}, {QLine(0, 0, 0, bottom), shape->BorderColor()}};
    if (c.kind() == "Line") return {{QLine(0, 0, right, bottom), c.ForeColor()}};
    return {};
}

// The device pixels where the screen shows a control's own drawing: its widget's rectangle cut to
// its containers' (the fight panel's background runs below the arena), less what is drawn over it:
// its own children (the hero on the map) and the controls stacked above it in its container (the
// bag's cells overlap, each covering the bottom of the one above).
class ShownPart {
public:
    ShownPart(const vb::Control& c, const QWidget* window, int shift, qreal scale) : scale_(scale) {
        const QWidget* w = c.widget();
        const auto onWindow = [&](const QWidget* widget) {
            return QRect(widget->mapTo(window, QPoint(shift, shift)), widget->size());
        };
        own_ = onWindow(w);
        inside_ = QRect(QPoint(shift, shift), window->size());
        for (const QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
            inside_ &= onWindow(up);
        const auto coverers = [&](const QObjectList& widgets) {
            for (const QObject* o : widgets)
                if (const auto* cover = qobject_cast<const QWidget*>(o); cover && cover->isVisible())
                    covered_.push_back(onWindow(cover));
        };
        coverers(w->children());
        const QObjectList& siblings = w->parentWidget()->children();
        coverers(siblings.mid(siblings.indexOf(w) + 1));
    }
    // Whether the device pixel is on the control (a line one pixel wide may own no device pixel
    // whole), whole inside its containers and touched by nothing drawn over it.
    bool contains(const QPoint& device) const {
        const QRectF pixel(device, QSizeF(1, 1));
        if (!onDevice(own_).intersects(pixel) || !onDevice(inside_).contains(pixel)) return false;
        return std::none_of(covered_.begin(), covered_.end(),
                            [&](const QRect& r) { return onDevice(r).intersects(pixel); });
    }

private:
    QRectF onDevice(const QRect& r) const { return QRectF(QPointF(r.topLeft()) * scale_, QSizeF(r.size()) * scale_); }
    qreal scale_;
    QRect own_, inside_;
    std::vector<QRect> covered_;
};

// Whether every device pixel along the edge that the screen shows of the control, from the first
// that the line's first pixel owns whole to the last that its last pixel owns, has a device pixel
// of `color` somewhere across the pixel that the line runs along.
bool shows(const QImage& image, qreal scale, const Edge& edge, const QPoint& origin, const ShownPart& shown) {
    const QLine line = edge.pixels.translated(origin);
    const bool row = line.dy() == 0;
    const int across = row ? line.y1() : line.x1();
    const int from = row ? std::min(line.x1(), line.x2()) : std::min(line.y1(), line.y2());
    const int to = row ? std::max(line.x1(), line.x2()) : std::max(line.y1(), line.y2());
    const int first = int(std::ceil(from * scale - 1e-6)), last = int(std::floor((to + 1) * scale + 1e-6)) - 1;
    if (last < first) return false;
    int seen = 0;
    for (int along = first; along <= last; ++along) {
        bool inSight = false, found = false;
        const int nearest = int(std::floor((across - edge.slack) * scale));
        const int farthest = int(std::ceil((across + 1 + edge.slack) * scale)) - 1;
        for (int d = nearest; d <= farthest && !found; ++d) {
            const QPoint device = row ? QPoint(along, d) : QPoint(d, along);
            inSight = inSight || shown.contains(device);
            found = shown.contains(device) && image.pixelColor(device) == edge.color;
        }
        if (!inSight) continue;
        if (!found) return false;
        ++seen;
    }
    return seen > 0;
}

bool within(const vb::Control* c, const vb::Control* panel) {
    for (; c; c = c->container())
        if (c == panel) return true;
    return !panel;
}

// Every edge of every control shown on the screen (or on one panel of it, which covers others),
// at every scale and both shifts.
void expectEdgesWhole(vb::Form& screen, const vb::Control* panel = nullptr) {
    int edges = 0;
    for (const qreal scale : kScales) {
        for (const int shift : {0, 1}) {
            const QImage image = drawnScreen(screen, scale, shift);
            for (const vb::Control* c : screen.controls()) {
                if (!c->widget() || !c->effectivelyVisible() || !within(c, panel)) continue;
                const QPoint origin = c->widget()->mapTo(screen.widget(), QPoint(shift, shift));
                const ShownPart shown(*c, screen.widget(), shift, scale);
                for (const Edge& edge : edgesOf(*c)) {
                    ++edges;
                    EXPECT_TRUE(shows(image, scale, edge, origin, shown))
                        << screen.Name().toStdString() << "." << c->Name().toStdString() << "(" << c->Index()
                        << ") from " << edge.pixels.x1() << "," << edge.pixels.y1() << " to " << edge.pixels.x2()
                        << "," << edge.pixels.y2() << " at scale " << scale << ", moved by " << shift;
                }
            }
        }
    }
    EXPECT_GT(edges, 0) << "no edge on " << screen.Name().toStdString();
}

class ScaledEdgesInTheTown : public TownFixture {};

TEST_F(ScaledEdgesInTheTown, TheBagTheWeaponSlotTheRulesTheSmithAndTheHealerShowEveryEdgeOnEveryDesktop) {
    for (const QSize& desktop : kDesktops) {
        SCOPED_TRACE(named(desktop));
        restart();
        if (!desktop.isEmpty()) session().setDesktop(desktop.width(), desktop.height());
        saveTownHero();
        Form3& town = openTown();
        expectEdgesWhole(town);
        click(town.Command2);
        ASSERT_TRUE(town.Zbrojir.Visible());
        expectEdgesWhole(town);
        click(town.lblOdchod);
        click(town.Command1);
        ASSERT_TRUE(town.Lecitel.Visible());
        expectEdgesWhole(town);
    }
}

class ScaledEdgesOnTheAdventureScreen : public FightFixture {};

// The world with its header's rule, the bag and the weapon slot; the menu over it; the level-up
// panel; the fight with its panel's outline and rule.
TEST_F(ScaledEdgesOnTheAdventureScreen, TheWorldTheMenuTheLevelUpAndTheFightShowEveryEdgeOnEveryDesktop) {
    for (const QSize& desktop : kDesktops) {
        SCOPED_TRACE(named(desktop));
        restart();
        if (!desktop.isEmpty()) session().setDesktop(desktop.width(), desktop.height());
        Form1& f = inWorld({{0, 13, "4"}});
        ASSERT_TRUE(f.Mapa.Visible());
        expectEdgesWhole(f);
        click(f.UkazMenu);
        ASSERT_TRUE(f.ObsahMenu.Visible());
        expectEdgesWhole(f, &f.ObsahMenu);
        click(f.SkryjMenu);
        runtime().dispatch([&f] { f.lblSkusenosti.setCaption("1001"); });
        advance(1000);
        ASSERT_TRUE(f.DalsiLevel.Visible());
        expectEdgesWhole(f);
        for (vb::Control* plus : {&f.cmdPlus1, &f.cmdPlus2, &f.cmdPlus3}) click(*plus);
        ASSERT_FALSE(f.DalsiLevel.Visible());
        meet(f);
        heroesTurn(f);
        ASSERT_TRUE(f.Arena.Visible());
        expectEdgesWhole(f);
    }
}

}  // namespace
