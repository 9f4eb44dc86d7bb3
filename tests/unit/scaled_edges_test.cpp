// Lines one pixel wide at every desktop scale, fractions included. At 150 % a control may begin
// halfway through a device pixel, and the lines along its top and left went with that pixel: the
// dark edges of the bag's cells and of the weapon slot, the rules under the adventure screen's
// header and in the town. Each screen is drawn as a desktop of that scale shows it, and once more
// moved by a pixel, so that every control lies once on either side of a device pixel's edge.
#include <QImage>
#include <QLine>
#include <cmath>
#include <vector>

#include "fight_fixture.h"
#include "town_fixture.h"

namespace {

const qreal kScales[] = {1.0, 1.25, 1.5, 1.75, 2.0};

// The screen's window at `scale` device pixels to the pixel, moved right and down by `shift`.
QImage drawn(vb::Form& screen, qreal scale, int shift) {
    QWidget* window = screen.widget();
    QImage image((window->size() + QSize(shift, shift)) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    window->render(&image, QPoint(shift, shift));
    return image;
}

struct Edge {
    QLine pixels;  // a row or a column of the control's own pixels
    QColor color;
};

// The one-pixel lines that a control draws and that nothing of its screen covers: a sunken box's
// dark top and left edges (the cell below a bag cell covers the cell's light bottom), a titled
// frame's grey left edge, a shape's outline, a line.
std::vector<Edge> edgesOf(const vb::Control& c) {
    const int right = c.widget()->width() - 1, bottom = c.widget()->height() - 1;
    if (c.kind() == "PictureBox" && c.BorderStyle() == vb::vbFixedSingle)
        return {{QLine(0, 0, right, 0), QColor(64, 64, 64)}, {QLine(0, 0, 0, bottom), QColor(64, 64, 64)}};
    if (c.kind() == "Frame" && c.BorderStyle() == vb::vbFixedSingle)
        return {{QLine(0, bottom / 2, 0, bottom - 1), QColor(128, 128, 128)}};
    if (const auto* shape = dynamic_cast<const vb::Shape*>(&c))
        return {{QLine(0, 0, 0, bottom), shape->BorderColor()}};
    if (c.kind() == "Line") return {{QLine(0, 0, right, bottom), c.ForeColor()}};
    return {};
}

// Whether a device pixel of `color` lies on the line at a quarter, half and three quarters of its
// length, anywhere across the pixel that the line runs along.
bool shows(const QImage& image, qreal scale, const QLine& line, const QColor& color) {
    const bool row = line.dy() == 0;
    for (const double part : {0.25, 0.5, 0.75}) {
        const QPointF at = QPointF(line.p1()) + part * QPointF(line.p2() - line.p1());
        const qreal across = row ? at.y() : at.x();
        const int along = int(std::floor(((row ? at.x() : at.y()) + 0.5) * scale));
        bool found = false;
        for (int d = int(std::floor(across * scale)); d < int(std::ceil((across + 1) * scale)) && !found; ++d) {
            const QPoint device = row ? QPoint(along, d) : QPoint(d, along);
            found = image.valid(device) && image.pixelColor(device) == color;
        }
        if (!found) return false;
    }
    return true;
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
            const QImage image = drawn(screen, scale, shift);
            for (const vb::Control* c : screen.controls()) {
                if (!c->widget() || !c->effectivelyVisible() || !within(c, panel)) continue;
                const QPoint origin = c->widget()->mapTo(screen.widget(), QPoint(shift, shift));
                for (const Edge& edge : edgesOf(*c)) {
                    ++edges;
                    EXPECT_TRUE(shows(image, scale, edge.pixels.translated(origin), edge.color))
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

TEST_F(ScaledEdgesInTheTown, TheBagTheWeaponSlotTheRulesAndTheSmithsBoxesShowEveryEdge) {
    saveTownHero();
    Form3& town = openTown();
    expectEdgesWhole(town);
    click(town.Command2);
    ASSERT_TRUE(town.Zbrojir.Visible());
    expectEdgesWhole(town);
}

class ScaledEdgesOnTheAdventureScreen : public FightFixture {};

TEST_F(ScaledEdgesOnTheAdventureScreen, TheBagTheWeaponSlotTheHeadersRuleTheMenuAndTheFightShowEveryEdge) {
    Form1& f = fighting("4");
    expectEdgesWhole(f);
    click(f.UkazMenu);
    ASSERT_TRUE(f.ObsahMenu.Visible());
    expectEdgesWhole(f, &f.ObsahMenu);
}

// On a desktop smaller than the screen (960 x 540: 1920 x 1080 at 200 %) the screen is drawn
// smaller, and its lines with it.
TEST_F(ScaledEdgesOnTheAdventureScreen, DrawnSmallerOnASmallDesktopTheyShowToo) {
    session().setDesktop(960, 540);
    Form1& f = fighting("4");
    ASSERT_LT(f.zoom().factor(), 1.0);
    expectEdgesWhole(f);
}

}  // namespace
