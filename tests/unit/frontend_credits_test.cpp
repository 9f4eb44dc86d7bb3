// The credits: opened from the menu, which closes; all 29 lines readable in their frame; back to a
// fresh menu.
#include <QRect>
#include <gtest/gtest.h>

#include "frontend/form2.h"
#include "frontend/form5.h"
#include "platform/paths.h"
#include "support/game_fixture.h"

namespace {

class CreditsTest : public GameFixture {
protected:
    Form5& open() {
        runtime().dispatch([] { vb::form<Form2>().Show(); });
        click(vb::form<Form2>().lblCredits);
        return vb::form<Form5>();
    }
    // The rectangle comes from Left, Top, Width and Height, in the coordinates of the control's
    // container.
    static QRect rect(const vb::Control& c) { return QRect(c.Left(), c.Top(), c.Width(), c.Height()); }
};

TEST_F(CreditsTest, TheMenuGivesWayToTheCreditsWithTheirTitlePicture) {
    Form5& credits = open();
    EXPECT_TRUE(credits.Visible());
    // The menu is unloaded, not merely hidden, once the credits open.
    EXPECT_FALSE(runtime().isLoaded("Form2"));
    EXPECT_EQ(credits.Caption(), "Credits");
    // The picture must equal a fresh load of the same file from the Data folder.
    EXPECT_EQ(credits.picMain.picture(), vb::LoadPicture(vb::App::Path() + "\\Data\\Script.jpg"));
    EXPECT_FALSE(credits.lblGalerie.canvas().isNull());
}

TEST_F(CreditsTest, HeadingsNamesAndAddressesInTheirColours) {
    Form5& credits = open();
    const QColor heading(192, 255, 255), orange(255, 192, 128);
    struct Case { int index; const char* text; };
    for (const Case c : {Case{0, "Vedoucí projektu:"}, Case{1, "Programovali:"}, Case{2, "Grafika:"},
                         Case{4, "Betatesting:"}, Case{7, "Design:"}, Case{16, "Poděkování:"},
                         Case{18, "Kontakty:"}}) {
        EXPECT_EQ(credits.Credits(c.index).Caption(), QString::fromUtf8(c.text));
        EXPECT_EQ(credits.Credits(c.index).ForeColor(), heading);
    }
    // The three address lines, 14, 17 and 23, are orange and name the site.
    for (int address : {14, 17, 23}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(credits.Credits(address).ForeColor(), orange);
        EXPECT_TRUE(credits.Credits(address).Caption().contains("studio-khazar.cz"));
    }
    EXPECT_EQ(credits.Credits(14).Caption(), "www.studio-khazar.cz");
    const QString thanks = credits.Credits(15).Caption();
    EXPECT_TRUE(thanks.endsWith(QString::fromUtf8(" za návrhy ke hře, a celému týmu za dobře odvedenou práci...")));
    EXPECT_FALSE(thanks.startsWith(" za"));  // a person's name comes first
}

TEST_F(CreditsTest, EveryLineHasTextAndItsOwnPlaceInsideTheFrame) {
    Form5& credits = open();
    // The frame's own area starts at the origin, in the same coordinates as its labels.
    const QRect frame(0, 0, credits.Frame1.Width(), credits.Frame1.Height());
    // Each line is checked against both pictures and against every earlier line, so every pair is
    // tested once and no two controls overlap.
    std::vector<const vb::Control*> placed{&credits.picMain, &credits.lblGalerie};
    for (int i = 0; i <= 28; ++i) {
        SCOPED_TRACE(i);
        const vb::Label& line = credits.Credits(i);
        EXPECT_FALSE(line.Caption().isEmpty());
        EXPECT_EQ(line.Height(), i == 15 ? 780 : 240);
        EXPECT_TRUE(frame.contains(rect(line)));
        for (const vb::Control* other : placed)
            EXPECT_FALSE(rect(line).intersects(rect(*other))) << other->Name().toStdString() << " " << other->Index();
        placed.push_back(&line);
    }
}

TEST_F(CreditsTest, BackOpensAFreshMenuAndClosesTheCredits) {
    Form5& credits = open();
    mouseDown(credits.lblGalerie);
    // lblGalerie serves as the back button here and sinks while held.
    EXPECT_EQ(credits.lblGalerie.BorderStyle(), 1);
    mouseUp(credits.lblGalerie);
    EXPECT_EQ(credits.lblGalerie.BorderStyle(), 0);
    click(credits.lblGalerie);
    // Back unloads the credits and shows the menu with its Menu panel visible.
    EXPECT_FALSE(runtime().isLoaded("Form5"));
    EXPECT_TRUE(vb::form<Form2>().Visible());
    EXPECT_TRUE(vb::form<Form2>().Menu.Visible());
}

}  // namespace
