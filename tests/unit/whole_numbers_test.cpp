// The hero's numbers show whole at every value the game keeps: a purse of up to ten digits (gold
// is paid whole, and continue takes up to 2147483647), the exponent form that a single-precision
// sum writes for gold and experience beyond seven digits, attributes of five digits. The adventure
// screen showed only a purse's last five digits ("00000" for 100000). Each screen is drawn as a
// desktop of that scale shows it and compared with the same screen on which the label's caption is
// drawn without the label's bounds: the same pixels, so nothing of the number is cut. Numbers that
// fitted before are drawn exactly as before.
#include <QPainter>
#include <QSize>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "profiles/savefolder.h"
#include "support/drawn_screen.h"
#include "town_fixture.h"

namespace {

const qreal kScales[] = {1.0, 1.5, 2.0};
// The screen's own desktop (empty), and desktops on which the screens are drawn smaller.
const QSize kDesktops[] = {QSize(), QSize(640, 360), vb::smallestDesktop()};

std::string named(const QSize& desktop, qreal scale) {
    return (desktop.isEmpty() ? std::string("own desktop")
                              : std::to_string(desktop.width()) + " x " + std::to_string(desktop.height())) +
           " at scale " + std::to_string(scale);
}

using Edit = std::function<void(profiles::PostavaSav&)>;

// How a label was laid out before numbers of every size were shown whole.
struct Before {
    int left, width;
    vb::Label::Overflow overflow = vb::Label::Overflow::Wrap;
};

class WholeNumbers : public TownFixture {
protected:
    // The hero of `edit`'s save continued into a world with `objects`, on `desktop` (the screen's
    // own when empty).
    Form1& adventure(const QSize& desktop, const Edit& edit, const QList<MapObjekt>& objects = {}) {
        restart();
        if (!desktop.isEmpty()) session().setDesktop(desktop.width(), desktop.height());
        writeWorld("Svet3", 0, plain(), objects);
        saveHero("Svet3");
        profiles::PostavaSav hero = profiles::readCharacterFile("Hrdina");
        edit(hero);
        profiles::writeCharacterFile("Hrdina", hero);
        return continueHero();
    }
    // The hero of `edit`'s save in the town, on `desktop`.
    Form3& town(const QSize& desktop, const Edit& edit) {
        restart();
        if (!desktop.isEmpty()) session().setDesktop(desktop.width(), desktop.height());
        saveTownHero(edit);
        return openTown();
    }

    // The label's caption whole on one line in a font that can be read, and the screen drawn at
    // `scale` the same as with the caption drawn over it where the label lies, uncut.
    void expectWhole(vb::Form& screen, vb::Label& label, QString caption, qreal scale) {
        ASSERT_TRUE(label.effectivelyVisible());
        ASSERT_EQ(label.Caption(), caption);
        EXPECT_EQ(label.shownText(), caption);
        EXPECT_GE(label.shownFont().pixelSize(), 8);
        const QImage shown = drawnScreen(screen, scale);
        runtime().dispatch([&] { label.setCaption(QString()); });
        QImage uncut = drawnScreen(screen, scale);
        runtime().dispatch([&] { label.setCaption(caption); });
        ASSERT_NE(uncut, shown);
        QPainter painter(&uncut);
        painter.translate(label.widget()->mapTo(screen.widget(), QPoint(0, 0)));
        const QRect area = label.area();
        painter.scale(double(label.widget()->width()) / area.width(), double(label.widget()->height()) / area.height());
        label.paint(painter);
        painter.end();
        EXPECT_TRUE(uncut == shown) << label.Name().toStdString() << " " << caption.toStdString() << " is cut";
    }

    // The label drawn at `scale` as when it was laid out as before: the same pixels of the screen;
    // on a screen drawn smaller, where each label's pixels follow how its own edges round, the same
    // font and its text in the same place to within a pixel.
    void expectAsBefore(vb::Form& screen, vb::Label& label, const Before& before, qreal scale) {
        ASSERT_TRUE(label.effectivelyVisible());
        EXPECT_EQ(label.shownFont(), label.Font());
        const QImage now = drawnScreen(screen, scale);
        const QRect inkNow = ink(screen, label, now, scale);
        const int left = label.Left(), width = label.Width();
        const vb::Label::Overflow overflow = label.overflow();
        runtime().dispatch([&] {
            label.Move(before.left, label.Top(), before.width, label.Height());
            label.setOverflow(before.overflow);
        });
        const QImage then = drawnScreen(screen, scale);
        const QRect inkThen = ink(screen, label, then, scale);
        runtime().dispatch([&] {
            label.Move(left, label.Top(), width, label.Height());
            label.setOverflow(overflow);
        });
        const std::string what = label.Name().toStdString() + " " + label.Caption().toStdString();
        if (!screen.zoom().drawsSmaller()) {
            EXPECT_TRUE(now == then) << what << " is drawn otherwise than before";
            return;
        }
        ASSERT_FALSE(inkNow.isEmpty()) << what;
        for (const auto& [a, b] :
             {std::pair{inkNow.left(), inkThen.left()}, std::pair{inkNow.right(), inkThen.right()},
              std::pair{inkNow.top(), inkThen.top()}, std::pair{inkNow.bottom(), inkThen.bottom()}})
            EXPECT_LE(std::abs(a - b), scale) << what << " is drawn elsewhere than before";
    }

    // The device pixels where `drawn` shows the label's caption: where it differs from the screen
    // drawn without it.
    QRect ink(vb::Form& screen, vb::Label& label, const QImage& drawn, qreal scale) {
        const QString caption = label.Caption();
        runtime().dispatch([&] { label.setCaption(QString()); });
        const QImage bare = drawnScreen(screen, scale);
        runtime().dispatch([&] { label.setCaption(caption); });
        // The label draws only inside its widget.
        const QRect widget(label.widget()->mapTo(screen.widget(), QPoint(0, 0)), label.widget()->size());
        const QRect device = QRect(widget.topLeft() * scale, widget.size() * scale).adjusted(-1, -1, 1, 1);
        QRect box;
        for (int y = std::max(0, device.top()); y <= std::min(drawn.height() - 1, device.bottom()); ++y)
            for (int x = std::max(0, device.left()); x <= std::min(drawn.width() - 1, device.right()); ++x)
                if (drawn.pixel(x, y) != bare.pixel(x, y)) box |= QRect(x, y, 1, 1);
        return box;
    }
};

// The purse of a continued hero, from five digits to the largest that continue takes, and in the
// exponent form that the smith's sum writes beyond seven digits.
TEST_F(WholeNumbers, TheAdventureScreenShowsAPurseOfAnySizeWhole) {
    for (const char* purse : {"99999", "100000", "123456", "1234567", "99999999", "2147483647", "1.000002E+07",
                              "2.147483E+09"}) {
        for (const QSize& desktop : kDesktops) {
            Form1& f = adventure(desktop, [purse](profiles::PostavaSav& hero) { hero.Penize = purse; });
            for (const qreal scale : kScales) {
                SCOPED_TRACE(named(desktop, scale));
                expectWhole(f, f.lblPenize, purse, scale);
            }
        }
    }
}

// Gold found on the map is paid whole: a purse of 99999 gains a sixth digit, and shows it.
TEST_F(WholeNumbers, GoldFoundOnTheMapAddsADigitThatShowsWhole) {
    Form1& f = adventure(QSize(), [](profiles::PostavaSav& hero) { hero.Penize = "99999"; }, {{1, 13, "2"}});
    key(f, vb::vbKeyRight);
    ASSERT_GT(vb::Val(f.lblPenize.Caption()), 99999);
    ASSERT_EQ(f.lblPenize.Caption().size(), 6);
    expectWhole(f, f.lblPenize, f.lblPenize.Caption(), 1.0);
}

// A purse of five digits or fewer, and the other numbers at sizes that fitted before, are drawn
// where and as they always were.
TEST_F(WholeNumbers, NumbersThatFittedAreDrawnAsBefore) {
    const Before purse{6060, 540}, experience{1320, 1080}, attribute{1320, 480};
    for (const char* gold : {"0", "7", "125", "9999", "99999"}) {
        for (const QSize& desktop : kDesktops) {
            Form1& f = adventure(desktop, [gold](profiles::PostavaSav& hero) {
                hero.Penize = gold;
                hero.Skusenosti = "2147483647";
                hero.UtokMecem = "9999";
            });
            for (const qreal scale : kScales) {
                SCOPED_TRACE(named(desktop, scale) + " " + gold);
                expectAsBefore(f, f.lblPenize, purse, scale);
                expectAsBefore(f, f.lblSkusenosti, experience, scale);
                expectAsBefore(f, f.UtokMecem, attribute, scale);
            }
        }
    }
}

// Experience in the exponent form that a single-precision sum writes, and attributes of five
// digits (continue takes them up to 32767), on the adventure screen.
TEST_F(WholeNumbers, TheAdventureScreenShowsLargeExperienceAndAttributesWhole) {
    for (const QSize& desktop : kDesktops) {
        Form1& f = adventure(desktop, [](profiles::PostavaSav& hero) {
            hero.Skusenosti = "1.621975E+07";
            hero.UtokMecem = "32767";
            hero.UtokMagie = "32767";
            hero.Obrana = "32767";
        });
        for (const qreal scale : kScales) {
            SCOPED_TRACE(named(desktop, scale));
            expectWhole(f, f.lblSkusenosti, "1.621975E+07", scale);
            for (vb::Label* attribute : {&f.UtokMecem, &f.UtokMagie, &f.Obrana})
                expectWhole(f, *attribute, "32767", scale);
        }
    }
}

// The town's purse and experience: ten digits as before, the exponent form whole.
TEST_F(WholeNumbers, TheTownShowsGoldAndExperienceOfAnySizeWhole) {
    const struct {
        const char *gold, *experience;
        bool fittedBefore;
    } cases[] = {{"2147483647", "2147483647", true}, {"1.000002E+07", "1.621975E+07", false}};
    for (const auto& c : cases) {
        for (const QSize& desktop : kDesktops) {
            Form3& t = town(desktop, [&c](profiles::PostavaSav& hero) {
                hero.Penize = c.gold;
                hero.Skusenosti = c.experience;
            });
            for (const qreal scale : kScales) {
                SCOPED_TRACE(named(desktop, scale) + " " + c.gold);
                expectWhole(t, t.Konto, c.gold, scale);
                expectWhole(t, t.lblSkusenosti, c.experience, scale);
                if (!c.fittedBefore) continue;
                expectAsBefore(t, t.Konto, {t.Konto.Left(), t.Konto.Width()}, scale);
                expectAsBefore(t, t.lblSkusenosti, {t.lblSkusenosti.Left(), t.lblSkusenosti.Width()}, scale);
            }
        }
    }
}

}  // namespace
