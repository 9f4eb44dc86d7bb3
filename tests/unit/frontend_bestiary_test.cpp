// The bestiary's page turning from the page files, the prologue over it, the back buttons of both
// panels and the how-to-play answers.
#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

#include "frontend/form2.h"
#include "frontend/form4.h"
#include "frontend/form8.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "support/game_fixture.h"

namespace {

// A fixture that opens the bestiary through the menu and checks the shown page against its file.
class BestiaryTest : public GameFixture {
protected:
    // The bestiary as the menu opens it.
    Form4& open() {
        // The menu must be shown before its bestiary label can be clicked.
        runtime().dispatch([] { vb::form<Form2>().Show(); });
        click(vb::form<Form2>().lblGalerie);
        return vb::form<Form4>();
    }
    // Returns the form without opening it, for tests that reach it through other buttons.
    Form4& bestiary() { return vb::form<Form4>(); }
    // Replaces page `page` in this test's own data folder.
    void writePage(int page, const QByteArray& bytes) {
        // Writes into gameDir(). Callers run ownCopyOf("Data") first, so the change stays in this
        // test's copy.
        QFile f(gameDir() + "/Data/" + QString::number(page) + ".txt");
        // Truncate makes a shorter page replace the old file whole, with no old bytes left after
        // it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The page shown must be the whole of its file and its picture.
    void expectPage(int page) {
        SCOPED_TRACE(page);
        const Form4& b = bestiary();
        // The frame's Tag holds the number of the current page as text.
        EXPECT_EQ(b.frmNepratele.Tag(), QString::number(page));
        // The expected values are read from the same file the form uses, reached through the
        // game's own path form.
        const QStringList lines = vb::readLines(vb::App::Path() + "\\Data\\" + QString::number(page) + ".txt");
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(b.lblJmeno.Caption(), lines[0]);
        EXPECT_EQ(b.lblUtok.Caption(), lines[1]);
        EXPECT_EQ(b.lblObrana.Caption(), lines[2]);
        EXPECT_EQ(b.lblZivoty.Caption(), lines[3]);
        // Every line from the fifth onward is joined with nothing between the lines.
        EXPECT_EQ(b.lblPopis.Caption(), lines.mid(4).join(""));
        // The picture alone on a cleared canvas: nothing of the earlier page shows through it.
        const QImage& picture = b.Gfx.ListImage(page);
        // The expected image is the picture drawn alone onto a transparent canvas. Only the
        // picture's rectangle of the real canvas is compared with it.
        QImage expected(picture.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter(&expected).drawImage(0, 0, picture);
        EXPECT_EQ(b.picNepritel.canvas().copy(picture.rect()), expected);
    }
};

TEST_F(BestiaryTest, OpensOnPageOneFromItsFileNotTheDesignerValues) {
    Form4& b = open();
    EXPECT_TRUE(b.Visible());
    EXPECT_TRUE(b.Main.Visible());
    EXPECT_FALSE(b.Main2.Visible());
    expectPage(1);
    EXPECT_FALSE(b.lblPopis.Caption().isEmpty());
}

// Twenty-one Next clicks reach page 22, and one more wraps to page 1. Prev from page 1 wraps to
// page 22, and 21 Prev clicks then walk back to page 1.
TEST_F(BestiaryTest, NextAndPreviousWalkEveryPageAndWrapRound) {
    Form4& b = open();
    for (int page = 2; page <= 22; ++page) {
        click(b.cmdNext);
        expectPage(page);
    }
    click(b.cmdNext);
    expectPage(1);
    click(b.cmdPrev);
    expectPage(22);
    for (int page = 21; page >= 1; --page) {
        click(b.cmdPrev);
        expectPage(page);
    }
}

TEST_F(BestiaryTest, DescriptionLinesJoinWithNothingBetweenAndAFourLinePageHasNone) {
    ownCopyOf("Data");
    // Page 2's three description lines join to "Malý a zlomyslný, ale zbabělý.".
    writePage(2, vb::toCp1250(QString::fromUtf8("Skřet\r\n4\r\n3\r\n9\r\nMalý a zlo\r\nmyslný, ale \r\nzbabělý.\r\n")));
    // Page 3 has exactly four lines and no final CR LF, so its description is empty.
    writePage(3, vb::toCp1250(QString::fromUtf8("Stín\r\n1\r\n1\r\n1")));
    Form4& b = open();
    click(b.cmdNext);
    EXPECT_EQ(b.lblJmeno.Caption(), QString::fromUtf8("Skřet"));
    EXPECT_EQ(b.lblZivoty.Caption(), "9");
    EXPECT_EQ(b.lblPopis.Caption(), QString::fromUtf8("Malý a zlomyslný, ale zbabělý."));
    click(b.cmdNext);
    EXPECT_EQ(b.lblJmeno.Caption(), QString::fromUtf8("Stín"));
    EXPECT_EQ(b.lblPopis.Caption(), "");
}

TEST_F(BestiaryTest, AMissingOrShortPageFileEndsTheGame) {
    struct Case { const char* name; QByteArray bytes; const char* error; };
    for (const Case& c : {Case{"missing", {}, "Chyba za běhu 53"}, Case{"three lines", "Vlk\r\n2\r\n2\r\n", "Chyba za běhu 62"}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh runtime because the previous case ended the game.
        restart();
        ownCopyOf("Data");
        // Empty bytes mark the missing-file case, which removes page 2 instead of writing it.
        if (c.bytes.isEmpty()) ASSERT_TRUE(QFile::remove(gameDir() + "/Data/2.txt"));
        else writePage(2, c.bytes);
        click(open().cmdNext);
        EXPECT_TRUE(runtime().ended());
        const std::vector<QString> shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.error))) << shown[0].toStdString();
    }
}

TEST_F(BestiaryTest, ThePrologueOpensOverTheBestiaryWhichKeepsItsPage) {
    Form4& b = open();
    // Prev from page 1 goes to page 22, which must still be shown after the prologue closes.
    click(b.cmdPrev);
    click(b.lblPribeh);
    Form8& prologue = vb::form<Form8>();
    EXPECT_TRUE(prologue.Visible());
    EXPECT_TRUE(b.Visible());
    click(prologue.lblBack);
    // Back unloads only the prologue; the bestiary stays loaded and visible.
    EXPECT_FALSE(runtime().isLoaded("Form8"));
    ASSERT_TRUE(runtime().isLoaded("Form4"));
    EXPECT_TRUE(bestiary().Visible());
    expectPage(22);
}

TEST_F(BestiaryTest, BothBackButtonsReturnToTheMenuAndTheNextOpeningStartsAtPageOne) {
    struct Case { const char* button; bool howToPlay; };
    // cmdBack is pressed on the bestiary after one Next, while picZpet is pressed on the
    // how-to-play panel.
    for (const Case c : {Case{"cmdBack", false}, Case{"picZpet", true}}) {
        SCOPED_TRACE(c.button);
        restart();
        runtime().dispatch([] { vb::form<Form2>().Show(); });
        click(c.howToPlay ? vb::form<Form2>().lblJakHrat : vb::form<Form2>().lblGalerie);
        if (!c.howToPlay) click(bestiary().cmdNext);
        click(*bestiary().findControl(c.button));
        // The menu's load borrows from the old bestiary before it goes.
        EXPECT_FALSE(runtime().isLoaded("Form4"));
        EXPECT_TRUE(vb::form<Form2>().Visible());
        click(vb::form<Form2>().lblGalerie);
        // Page 1 here shows that the reopened bestiary did not keep page 2 from the earlier visit.
        expectPage(1);
    }
}

TEST_F(BestiaryTest, TheHowToPlayPageAsksAndAnswersTwoQuestions) {
    runtime().dispatch([] { vb::form<Form2>().Show(); });
    click(vb::form<Form2>().lblJakHrat);
    Form4& b = bestiary();
    // How-to-play shows the Main2 panel instead of the Main panel.
    EXPECT_FALSE(b.Main.Visible());
    EXPECT_TRUE(b.Main2.Visible());
    EXPECT_EQ(b.Popisek(0).Caption(), QString::fromUtf8("Jak hrát Varhelin?"));
    EXPECT_EQ(b.Popisek(1).Caption(), QString::fromUtf8("Co je cílem hry?"));
    EXPECT_TRUE(b.Odpoved(0).Caption().startsWith(QString::fromUtf8("Je to jednoduché. Na začátku si postavu pojmenujete")));
    EXPECT_TRUE(b.Odpoved(0).Caption().contains("VH"));
    EXPECT_TRUE(b.Odpoved(1).Caption().startsWith(QString::fromUtf8("Hlavním questem je zabít Dariona")));
}

TEST_F(BestiaryTest, ItsButtonsSinkWhileHeld) {
    Form4& b = open();
    for (vb::PictureBox* button : {&b.cmdPrev, &b.cmdNext, &b.lblPribeh, &b.cmdBack}) {
        SCOPED_TRACE(button->Name().toStdString());
        mouseDown(*button);
        // BorderStyle is 1 while the button is held and 0 after release.
        EXPECT_EQ(button->BorderStyle(), 1);
        mouseUp(*button);
        EXPECT_EQ(button->BorderStyle(), 0);
    }
    // The panels are switched by hand so that picZpet can be pressed. Its press uses the middle
    // button, so a press with a button other than the left one also sinks it.
    b.Main.setVisible(false);
    b.Main2.setVisible(true);
    mouseDown(b.picZpet, vb::vbMiddleButton);
    EXPECT_EQ(b.picZpet.BorderStyle(), 1);
}

}  // namespace
