// The main menu: its load (frames, faces, the hidden bestiary, the song, the player list), its
// buttons and its keys.
#include <gtest/gtest.h>

#include "frontend/form4.h"
#include "frontend/form6.h"
#include "menu_fixture.h"
#include "platform/keys.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "platform/settings.h"

namespace {

// The menu fixture already provides everything these tests need.
class MenuLoadTest : public MenuFixture {};

TEST_F(MenuLoadTest, LaysTheWizardExactlyOverTheCentredMenu) {
    Form2& m = openMenu();
    // The menu form fills the screen, and its Menu panel is centred in it by half of the space
    // left over on each axis.
    EXPECT_EQ(m.Width(), vb::Screen::Width());
    EXPECT_EQ(m.Height(), vb::Screen::Height());
    EXPECT_EQ(m.Menu.Width(), 7215);
    EXPECT_EQ(m.Menu.Height(), 6015);
    EXPECT_EQ(m.Menu.Left(), (m.Width() - 7215) / 2);
    EXPECT_EQ(m.Menu.Top(), (m.Height() - 6015) / 2);
    // Postava lies exactly over the Menu panel and starts hidden; Podklad sits at the panel's
    // origin and fills it.
    for (const vb::Control* c : {static_cast<vb::Control*>(&m.Postava), static_cast<vb::Control*>(&m.Podklad)}) {
        SCOPED_TRACE(c->Name().toStdString());
        EXPECT_EQ(c->Width(), m.Menu.Width());
        EXPECT_EQ(c->Height(), m.Menu.Height());
    }
    EXPECT_EQ(m.Postava.Left(), m.Menu.Left());
    EXPECT_EQ(m.Postava.Top(), m.Menu.Top());
    EXPECT_EQ(m.Podklad.Left(), 0);
    EXPECT_EQ(m.Podklad.Top(), 0);
    EXPECT_TRUE(m.Menu.Visible());
    EXPECT_FALSE(m.Postava.Visible());
}

TEST_F(MenuLoadTest, PaintsEachButtonWithItsOwnFace) {
    Form2& m = openMenu();
    struct Face { vb::PictureBox& button; const char* file; };
    for (const Face& f : {Face{m.lblNova, "newgame.bmp"}, Face{m.lblPokracovat, "continue.bmp"},
                          Face{m.lblSmaz, "vymaz.bmp"}, Face{m.lblGalerie, "galerie.bmp"},
                          Face{m.lblCredits, "kredity.bmp"}, Face{m.lblOptions, "nastaveni.bmp"},
                          Face{m.lblJakHrat, "Instrukce.bmp"}, Face{m.lblKonec, "konec.bmp"},
                          Face{m.cmdOK3, "ok.bmp"}, Face{m.lblVytvor, "vytvor.bmp"}, Face{m.lblZrusit, "zrusit.bmp"},
                          Face{m.lblHrat, "hrat.bmp"}, Face{m.cmdBeru2, "okmale.bmp"}, Face{m.cmdBeru, "okmale.bmp"},
                          Face{m.cmdVlevo2, "vlevosipka.bmp"}, Face{m.cmdVlevo, "vlevosipka.bmp"},
                          Face{m.cmdVpravo2, "vpravosipka.bmp"}, Face{m.cmdVpravo, "vpravosipka.bmp"},
                          Face{m.cmdPlus1, "plus.bmp"}, Face{m.cmdPlus2, "plus.bmp"}, Face{m.cmdPlus3, "plus.bmp"},
                          Face{m.cmdPlus4, "plus.bmp"}}) {
        SCOPED_TRACE(f.file);
        // Each face is loaded from the Data folder under the game directory and compared with the
        // button only as far as the button shows it.
        EXPECT_TRUE(paintedAtOrigin(f.button, vb::LoadPicture(vb::GameDir() + "\\Data\\" + f.file)));
    }
    const QImage logo = vb::LoadPicture(vb::GameDir() + "\\Data\\VarLogo.jpg");
    // The logo is cut out of Podklad's canvas at that offset and compared pixel by pixel after
    // both are converted to the same format.
    const QImage painted = m.Podklad.canvas().copy(vb::px(3360), vb::px(2280), logo.width(), logo.height());
    EXPECT_EQ(painted.convertToFormat(QImage::Format_ARGB32), logo.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(MenuLoadTest, BorrowsTheStoryFaceFromTheBestiaryLoadedHidden) {
    Form2& m = openMenu();
    // The story button borrows image 4 of the bestiary's Tlac list, so opening the menu also loads
    // Form4 without showing it.
    ASSERT_TRUE(loaded("Form4"));
    Form4& bestiary = vb::form<Form4>();
    EXPECT_FALSE(bestiary.Visible());
    EXPECT_TRUE(paintedAtOrigin(m.lblPribeh, bestiary.Tlac.ListImage(4)));
}

TEST_F(MenuLoadTest, ListsEveryFolderAndFileOfThePlayersFolderAlphabetically) {
    for (const char* folder : {"beta", "Alfa", "Čeněk", "gama"}) QDir().mkpath(savePath(QString::fromUtf8(folder)));
    QFile file(savePath("Zed.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Form2& m = openMenu();
    QStringList names;
    for (int i = 0; i < m.LoadHry.ListCount(); ++i) names << m.LoadHry.List(i);
    // Folders and files alike are sorted without regard to case, and the name starting with "Č"
    // comes after every name starting with a plain letter; nothing is selected at first.
    EXPECT_EQ(names, (QStringList{"Alfa", "beta", "gama", "Zed.txt", QString::fromUtf8("Čeněk")}));
    EXPECT_EQ(m.LoadHry.ListIndex(), -1);
    EXPECT_EQ(m.LoadHry.Text(), "");
}

TEST_F(MenuLoadTest, AnEmptyPlayersFolderGivesAnEmptyList) {
    EXPECT_EQ(openMenu().LoadHry.ListCount(), 0);
}

TEST_F(MenuLoadTest, ThePlayerListTakesNoTypedText) {
    QDir().mkpath(savePath("Alfa"));
    Form2& m = openMenu();
    // Typed text is ignored, so the list's text stays empty.
    m.LoadHry.playerType("..");
    EXPECT_EQ(m.LoadHry.Text(), "");
}

// The song starts only for "Vypnuta" exactly "Ne"; otherwise the options screen is not even loaded.
TEST_F(MenuLoadTest, StartsTheSongOnlyWhenTheMusicIsSwitchedOn) {
    struct Case { const char* vypnuta; bool starts; };
    // Only the exact value "Ne" starts the song; a missing setting, "Ano", lower-case "ne" and an
    // empty string do not. restart() gives each case a new session.
    for (const Case c : {Case{nullptr, false}, Case{"Ano", false}, Case{"ne", false}, Case{"", false},
                         Case{"Ne", true}}) {
        SCOPED_TRACE(c.vypnuta ? c.vypnuta : "(absent)");
        restart();
        if (c.vypnuta) vb::SaveSetting("Varhelin", "Hudba", "Vypnuta", c.vypnuta);
        else vb::DeleteSetting("Varhelin", "Hudba", "Vypnuta");
        // The song path comes from SkladbaLoad and appears on the options screen's Skladba label.
        vb::SaveSetting("Varhelin", "Hudba", "SkladbaLoad", "/hudba/Píseň.mp3");
        openMenu();
        EXPECT_EQ(loaded("Form6"), c.starts);
        if (c.starts) {
            Form6& options = vb::form<Form6>();
            EXPECT_FALSE(options.Visible());
            EXPECT_EQ(options.Skladba.Caption(), QString::fromUtf8("/hudba/Píseň.mp3"));
            // Starting the song sends exactly two commands, Open and then Play, both through
            // Form6's Hudba control with the same file.
            ASSERT_EQ(session().sounds.size(), 2u);
            EXPECT_EQ(session().sounds[0].command, "Open");
            EXPECT_EQ(session().sounds[1].command, "Play");
            for (const vb::SoundCommand& s : session().sounds) {
                EXPECT_EQ(s.screen, "Form6");
                EXPECT_EQ(s.control, "Hudba");
                EXPECT_EQ(s.file, QString::fromUtf8("/hudba/Píseň.mp3"));
            }
        } else {
            EXPECT_TRUE(session().sounds.empty());
        }
    }
}

TEST_F(MenuLoadTest, AMissingSongPathIsSentEmpty) {
    vb::SaveSetting("Varhelin", "Hudba", "Vypnuta", "Ne");
    openMenu();
    ASSERT_EQ(session().sounds.size(), 2u);
    // Without SkladbaLoad, Open is still sent, with an empty file.
    EXPECT_EQ(session().sounds[0].file, "");
}

TEST_F(MenuLoadTest, EveryNewLoadStartsTheSongAgainButTheOptionsReturnDoesNot) {
    vb::SaveSetting("Varhelin", "Hudba", "Vypnuta", "Ne");
    Form2& m = openMenu();
    click(m.lblOptions);
    EXPECT_TRUE(vb::form<Form6>().Visible());
    EXPECT_FALSE(m.Visible());
    EXPECT_TRUE(loaded("Form2"));
    // Returning from the options shows the menu that is still loaded, so no commands are added.
    runtime().dispatch([] { vb::form<Form2>().Show(); });
    EXPECT_EQ(session().sounds.size(), 2u);

    click(menu().lblGalerie);
    // The bestiary unloads the menu, so reopening it is a new load that sends Open and Play again:
    // 4 commands in all.
    EXPECT_FALSE(loaded("Form2"));
    openMenu();
    EXPECT_EQ(session().sounds.size(), 4u);
}

TEST_F(MenuLoadTest, TheOptionsKeepTheMenuAndItsListAsTheyWere) {
    QDir().mkpath(savePath("Alfa"));
    Form2& m = openMenu();
    m.setTag("same screen");
    // Beta is made after the list was filled; the count of 1 shows that the return from the
    // options does not rebuild the list.
    QDir().mkpath(savePath("Beta"));
    click(m.lblOptions);
    runtime().dispatch([] { vb::form<Form2>().Show(); });
    EXPECT_EQ(menu().Tag(), "same screen");
    EXPECT_EQ(menu().LoadHry.ListCount(), 1);
}

TEST_F(MenuLoadTest, BestiaryAndHowToPlayShowTheirPanelAndCloseTheMenu) {
    // A member pointer picks the button: the bestiary shows Main, how-to-play shows Main2, and
    // both unload the menu.
    struct Case { vb::PictureBox Form2::*button; bool bestiary; };
    for (const Case c : {Case{&Form2::lblGalerie, true}, Case{&Form2::lblJakHrat, false}}) {
        restart();
        Form2& m = openMenu();
        click(m.*c.button);
        Form4& f = vb::form<Form4>();
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(f.Main.Visible(), c.bestiary);
        EXPECT_EQ(f.Main2.Visible(), !c.bestiary);
        EXPECT_FALSE(loaded("Form2"));
    }
}

TEST_F(MenuLoadTest, EscEndsTheGameFromTheMenuAndFromTheWizard) {
    for (bool inWizard : {false, true}) {
        SCOPED_TRACE(inWizard);
        restart();
        Form2& m = openMenu();
        if (inWizard) click(m.lblNova);
        // Return, Space, Left and A do not end the game; only Esc does, both from the menu and
        // from the wizard's first step.
        for (int other : {vb::vbKeyReturn, vb::vbKeySpace, vb::vbKeyLeft, vb::vbKeyA}) key(m, other);
        EXPECT_FALSE(runtime().ended());
        key(m, vb::vbKeyEscape);
        EXPECT_TRUE(runtime().ended());
    }
}

TEST_F(MenuLoadTest, TheQuitButtonEndsTheGame) {
    click(openMenu().lblKonec);
    EXPECT_TRUE(runtime().ended());
    // The quit button ends the game without showing any message box.
    EXPECT_TRUE(boxes().empty());
}

TEST_F(MenuLoadTest, EveryButtonSinksWhilePressed) {
    Form2& m = openMenu();
    int buttons = 0;
    // Every picture box except Podklad and obrHrac counts as a button, and it sinks even for the
    // right mouse button; 23 are expected.
    for (vb::Control* c : m.controls()) {
        auto* b = dynamic_cast<vb::PictureBox*>(c);
        if (!b || b == &m.Podklad || b == &m.obrHrac) continue;
        SCOPED_TRACE(b->Name().toStdString());
        b->playerMouseDown(vb::vbRightButton, 0, 0, 0);
        EXPECT_EQ(b->BorderStyle(), 1);
        b->playerMouseUp(vb::vbRightButton, 0, 0, 0);
        EXPECT_EQ(b->BorderStyle(), 0);
        ++buttons;
    }
    EXPECT_EQ(buttons, 23);
}

}  // namespace
