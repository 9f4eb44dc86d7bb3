// The adventure screen as it opens: its designer state, the start-up and the button faces.
#include "adventure_fixture.h"

#include "platform/keys.h"
#include "platform/picture.h"
#include "platform/screen.h"

namespace {

class AdventureScreen : public AdventureFixture {};

TEST_F(AdventureScreen, OpensWaitingForTheRestoreWithTheMapHidden) {
    saveHero();
    Form1& f = openScreen();
    // Centred on the desktop; an odd margin loses its remainder.
    EXPECT_EQ(f.Width(), vb::Screen::Width());
    // With a desktop 20000 wide, for example, the left edge is (20000 - 9495) / 2 = 10505 / 2,
    // which is 5252 in integer division.
    EXPECT_EQ(f.HRA.Left(), (vb::Screen::Width() - 9495) / 2);
    EXPECT_EQ(f.HRA.Top(), (vb::Screen::Height() - 8535) / 2);
    EXPECT_TRUE(f.lblCekej.effectivelyVisible());
    EXPECT_EQ(f.lblCekej.Caption(), QString::fromUtf8("Otevírám bránu světa..."));
    // The map and the arena start hidden, but their designer geometry is already set, so a restore
    // that shows them need not place them.
    EXPECT_FALSE(f.Mapa.Visible());
    EXPECT_EQ(f.Mapa.Left(), 120);
    EXPECT_EQ(f.Mapa.Top(), 720);
    EXPECT_EQ(f.Mapa.Width(), 7760);
    EXPECT_EQ(f.Mapa.Height(), 6800);
    EXPECT_FALSE(f.Arena.Visible());
    EXPECT_EQ(f.Arena.Left(), 120);
    EXPECT_EQ(f.Arena.Height(), 6800);
    EXPECT_EQ(f.PanelBoje.Top(), 4600);
    EXPECT_EQ(f.PanelBoje.Width(), 7760);
    EXPECT_EQ(f.PanelBoje.Height(), 2420);
    // KeyPreview starts off; the restore turns it on (see the next test), and until then arrow
    // keys cannot move Hrac.
    EXPECT_FALSE(f.KeyPreview());
    EXPECT_EQ(f.Hrac.Left(), 0);
    EXPECT_EQ(f.Hrac.Top(), 6240);
    EXPECT_EQ(f.Hrac.Tag(), "normal");
    EXPECT_EQ(f.lblkomnaty.Tag(), "0");
    EXPECT_FALSE(f.lblkomnaty.Visible());
    EXPECT_EQ(f.lblSave.Tag(), "ne");
    EXPECT_EQ(f.lblHlavniInfo.Caption(), "Varhelin...");
    EXPECT_EQ(f.lblPocetObjektu.Caption(), "0");
    // Both probes agree with 16 fields to a row at 480 apart. 17 is row 1, column 1, which gives
    // (480, 480). 223 is row 13, column 15, which gives (7200, 6240), the same row as Hrac.
    EXPECT_EQ(f.Pole(17).Left(), 480);
    EXPECT_EQ(f.Pole(17).Top(), 480);
    EXPECT_EQ(f.Pole(223).Left(), 7200);
    EXPECT_EQ(f.Pole(223).Top(), 6240);
    // Both inventory slots lie right of the map, whose right edge is 120 + 7760 = 7880.
    EXPECT_EQ(f.Inventar(3).Left(), 8760);
    EXPECT_EQ(f.Inventar(3).Top(), 1920);
    EXPECT_EQ(f.Inventar(8).Left(), 8160);
    EXPECT_EQ(f.Inventar(8).Top(), 3360);
    EXPECT_FALSE(f.ObsahMenu.Visible());
    EXPECT_FALSE(f.DalsiLevel.Visible());
    EXPECT_EQ(f.Briefing1.Caption(), QString::fromUtf8("Zajatý Bard"));
    EXPECT_EQ(f.Briefing3.Caption(), QString::fromUtf8("Maník"));
    EXPECT_FALSE(f.BardOdpoved.Visible());
    EXPECT_EQ(f.Mana.Max(), 200);
    EXPECT_EQ(f.JmenoZbrane.Caption(), QString::fromUtf8("Mečík"));
}

TEST_F(AdventureScreen, RestoresOnceASecondAfterItOpened) {
    saveHero();
    Form1& f = openScreen();
    advance(999);
    EXPECT_TRUE(f.lblCekej.Visible());
    // Keys before the restore do nothing: the screen does not listen yet.
    key(f, vb::vbKeyUp);
    EXPECT_EQ(f.Hrac.Top(), 6240);
    advance(1);
    EXPECT_FALSE(f.lblCekej.Visible());
    EXPECT_TRUE(f.Mapa.Visible());
    EXPECT_EQ(f.Mapa.BorderStyle(), vb::vbFixedSingle);
    EXPECT_TRUE(f.KeyPreview());
    // Spusteni is disabled once the restore has run, so further time does not repeat it.
    EXPECT_FALSE(f.Spusteni.Enabled());
    EXPECT_TRUE(f.tmrPopis.Enabled());
    EXPECT_TRUE(f.PostupLevel.Enabled());
}

TEST_F(AdventureScreen, EveryButtonHasItsFaceAndSinksWhilePressed) {
    saveHero();
    Form1& f = openScreen();
    vb::PictureBox* buttons[] = {&f.lblQuestLog, &f.lblSave, &f.lblDoMenu, &f.lblKonec, &f.lblOK2,
                                 &f.SkryjMenu, &f.UkazMenu, &f.cmdPlus1, &f.cmdPlus2, &f.cmdPlus3,
                                 &f.cmdPlus4, &f.cmdZautocitMecem, &f.cmdZautocitMagii, &f.BardAno,
                                 &f.BardNe, &f.BardOdpoved, &f.Obet, &f.lblFatalita, &f.DahakAno,
                                 &f.DahakNe, &f.DahakOdpoved, &f.ManikAno, &f.ManikNe,
                                 &f.ManikOdpoved, &f.lblBack};
    // Each face is checked before any time passes, so faces are painted while the screen opens,
    // not by the restore. The button's name labels any failure.
    for (vb::PictureBox* button : buttons) EXPECT_TRUE(painted(*button)) << button->Name().toStdString();
    // PouzivanaZbran is the one picture box expected to stay blank at opening.
    EXPECT_FALSE(painted(f.PouzivanaZbran));
    // The buttons answer the mouse once the restore has run.
    advance(1000);
    for (vb::PictureBox* button : buttons) {
        SCOPED_TRACE(button->Name().toStdString());
        // A right-button press is enough to sink a button: BorderStyle is single while it is held
        // and returns to none on release.
        button->playerMouseDown(vb::vbRightButton, 0, 0, 0);
        EXPECT_EQ(button->BorderStyle(), vb::vbFixedSingle);
        button->playerMouseUp(vb::vbRightButton, 0, 0, 0);
        EXPECT_EQ(button->BorderStyle(), vb::vbBSNone);
    }
    f.lblkomnaty.playerMouseDown(vb::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(f.lblkomnaty.BorderStyle(), vb::vbFixedSingle);
}

TEST_F(AdventureScreen, AMissingButtonFaceEndsTheGameNamingTheFile) {
    saveHero();
    // The face is deleted from the folder that ownCopyOf was given, before the screen opens.
    ownCopyOf("Data");
    QFile::remove(gameDir() + "/Data/zpet.bmp");
    // Only Show is dispatched. The missing face ends the runtime from inside it, and exactly one
    // message box names the file.
    runtime().dispatch([] { vb::form<Form1>().Show(); });
    EXPECT_TRUE(runtime().ended());
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].contains("zpet.bmp")) << shown[0].toStdString();
}

}  // namespace
