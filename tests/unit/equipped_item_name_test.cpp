// The equipped item's name shows whole under "Zbraň:" on the adventure screen: a long name such as
// "Tvrzená dvoubřitá sekera" wraps to a third line that the label cut in half, so a name too long
// for the label takes a smaller font, in the same place.
#include <QFontMetrics>

#include "adventure_fixture.h"
#include "core/catalogue.h"

namespace {

class EquippedItemName : public AdventureFixture {};

TEST_F(EquippedItemName, EveryItemOfTheCatalogueShowsWhole) {
    writeWorld("Svet3", 0, plain(), {});
    for (const core::Vec& item : core::KatalogVeci()) {
        SCOPED_TRACE(item.KodVeci.toStdString());
        const QString hero = QString("Hrdina%1").arg(item.cislo);
        saveHero("Svet3", hero);
        setKey("Vec", item.KodVeci, hero);
        Form1& f = continueHero(hero);
        const vb::Label& name = f.JmenoZbrane;
        ASSERT_FALSE(f.grab().isNull());
        EXPECT_EQ(name.Caption(), item.KodVeci);
        const QRect box(0, 0, name.textWidth(), name.widget()->height());
        const QRect needed = QFontMetrics(name.shownFont()).boundingRect(box, Qt::TextWordWrap, name.Caption());
        EXPECT_LE(needed.width(), box.width());
        EXPECT_LE(needed.height(), box.height());
        EXPECT_GE(name.shownFont().pixelSize(), 8);
        EXPECT_EQ(name.Left(), 8040);
        EXPECT_EQ(name.Width(), 1335);
        runtime().dispatch([&f] { f.Unload(); });
    }
}

// A name that fits keeps the designed font.
TEST_F(EquippedItemName, AShortNameKeepsTheDesignedFont) {
    writeWorld("Svet3", 0, plain(), {});
    saveHero("Svet3");
    setKey("Vec", QString::fromUtf8("Meč Bastard"));
    Form1& f = continueHero();
    EXPECT_EQ(f.JmenoZbrane.shownFont(), f.JmenoZbrane.Font());
}

}  // namespace
