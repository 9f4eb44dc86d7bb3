// The options screen: its switches read from and written to the settings, choosing and forgetting
// the song, the back button, and the loop that restarts a finished song.
#include <gtest/gtest.h>

#include "frontend/form2.h"
#include "frontend/form6.h"
#include "platform/settings.h"
#include "support/game_fixture.h"

namespace {

// Serves both as the default text for a missing setting and as the marker that makes store delete
// a key. store matches it by pointer, so only this constant, not an equal string, deletes the key.
const char* const kAbsent = "(absent)";

class OptionsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The counter restarts at zero, so the first commands() call lists every sound command
        // since the fixture began.
        seen_ = 0;
    }
    Form6& open() {
        runtime().dispatch([] { vb::form<Form6>().Show(); });
        return vb::form<Form6>();
    }
    static QString setting(const char* key) { return vb::GetSetting("Varhelin", "Hudba", key, kAbsent); }
    static void store(const char* key, const char* value) {
        if (value == kAbsent) vb::DeleteSetting("Varhelin", "Hudba", key);
        else vb::SaveSetting("Varhelin", "Hudba", key, QString::fromUtf8(value));
    }
    // The player's commands since the last call, each as "Command file" ("Command" with no file).
    QStringList commands() {
        QStringList sent;
        for (size_t i = seen_; i < session().sounds.size(); ++i) {
            const vb::SoundCommand& s = session().sounds[i];
            // Every command must come from the Hudba player on Form6.
            EXPECT_EQ(s.screen + "." + s.control, "Form6.Hudba");
            // trimmed drops the trailing space left when no file is named, for example "Close "
            // becomes "Close".
            sent << (s.command + " " + s.file).trimmed();
        }
        // Later calls return only newer commands. Tests call commands() once just to discard what
        // opening the form sent.
        seen_ = session().sounds.size();
        return sent;
    }

private:
    size_t seen_ = 0;
};

TEST_F(OptionsTest, TheLoadSetsTheBoxesFromTheSettingsAndTheirClicksWriteBack) {
    struct Case { const char* vypnuta; const char* zvuky; int hudbaBox, zvukyBox; const char* vypnutaAfter;
                  const char* zvukyAfter; QStringList sent; };
    // The music box is clear only when Vypnuta is absent or exactly "Ne", and the sounds box is
    // clear only when Zvuky is exactly "Zap". Lower case and empty values count as set: they are
    // rewritten as "Ano" and "Vyp", and the player gets Close.
    const Case cases[] = {
        {kAbsent, kAbsent, 0, 1, kAbsent, "Vyp", {}},
        {"Ne", "Zap", 0, 0, "Ne", "Zap", {}},
        {"Ano", "Vyp", 1, 1, "Ano", "Vyp", {"Close"}},
        {"ne", "zap", 1, 1, "Ano", "Vyp", {"Close"}},
        {"", "", 1, 1, "Ano", "Vyp", {"Close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vypnuta) + " / " + c.zvuky);
        // Each case starts a fresh runtime; store then overwrites or deletes the keys left by the
        // previous case.
        restart();
        store("Vypnuta", c.vypnuta);
        store("Zvuky", c.zvuky);
        store("SkladbaLoad", "/hudba/píseň.mp3");
        Form6& options = open();
        EXPECT_EQ(options.chbHudbaVyp.Value(), c.hudbaBox);
        EXPECT_EQ(options.chbZvuky.Value(), c.zvukyBox);
        EXPECT_EQ(setting("Vypnuta"), c.vypnutaAfter);
        EXPECT_EQ(setting("Zvuky"), c.zvukyAfter);
        EXPECT_EQ(commands(), c.sent);
        EXPECT_EQ(options.Skladba.Caption(), "");  // the load never shows the song
    }
}

TEST_F(OptionsTest, ClearingMusicOffPlaysTheStoredSongAndSettingItClosesThePlayer) {
    struct Case { const char* song; const char* file; };
    // file begins with a space, so "Open" + file gives "Open /hudba/píseň.mp3", or just "Open"
    // when no song is stored.
    for (const Case c : {Case{"/hudba/píseň.mp3", " /hudba/píseň.mp3"}, Case{kAbsent, ""}}) {
        SCOPED_TRACE(c.song);
        restart();
        store("Vypnuta", "Ano");
        store("SkladbaLoad", c.song);
        Form6& options = open();
        // Discards the Close that the load sends when music is off.
        commands();
        click(options.chbHudbaVyp);
        EXPECT_EQ(setting("Vypnuta"), "Ne");
        const QString file = QString::fromUtf8(c.file);
        EXPECT_EQ(commands(), QStringList({"Open" + file, "Play" + file}));
        // Once playing, the caption shows the player's file name.
        EXPECT_EQ(options.Skladba.Caption(), options.Hudba.FileName());
        EXPECT_TRUE(options.Hudba.Notify());
        EXPECT_FALSE(options.Hudba.Wait());

        click(options.chbHudbaVyp);
        EXPECT_EQ(setting("Vypnuta"), "Ano");
        EXPECT_EQ(commands(), QStringList({"Close" + file}));
        EXPECT_FALSE(options.Hudba.Notify());
        EXPECT_TRUE(options.Hudba.Wait());
    }
}

TEST_F(OptionsTest, TheSoundsBoxWritesZapWhenClearedAndVypWhenSet) {
    Form6& options = open();
    // With Zvuky absent, the box starts set.
    ASSERT_EQ(options.chbZvuky.Value(), 1);
    click(options.chbZvuky);
    EXPECT_EQ(setting("Zvuky"), "Zap");
    click(options.chbZvuky);
    EXPECT_EQ(setting("Zvuky"), "Vyp");
    EXPECT_TRUE(commands().isEmpty());
}

TEST_F(OptionsTest, AChosenSongPlaysAtOnceEvenWithMusicOffAndIsRemembered) {
    store("Vypnuta", "Ano");
    Form6& options = open();
    commands();
    // The queued name answers the file dialog that lblNahraj opens.
    session().queueFileChoice(QString::fromUtf8("/hudba/Bitva.mp3"));
    click(options.lblNahraj);
    // A chosen song stops and closes the player, then opens and plays the new file, even though
    // music is set off. The off box and the Vypnuta setting stay unchanged.
    EXPECT_EQ(commands(), QStringList({"Stop", "Close", "Open /hudba/Bitva.mp3", "Play /hudba/Bitva.mp3"}));
    EXPECT_EQ(options.Skladba.Caption(), "/hudba/Bitva.mp3");
    EXPECT_EQ(setting("SkladbaLoad"), "/hudba/Bitva.mp3");
    EXPECT_EQ(setting("Vypnuta"), "Ano");
    EXPECT_EQ(options.chbHudbaVyp.Value(), 1);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(OptionsTest, ACancelledDialogSaysNoSongWasChosenAndChangesNothing) {
    store("SkladbaLoad", "/hudba/stara.mp3");
    Form6& options = open();
    commands();
    // With no choice queued, the dialog returns nothing, which shows a message and leaves the
    // song, the caption and the game as they were.
    click(options.lblNahraj);  // no choice queued: the player cancels
    EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Nebyla vybrána žádná skladba.")});
    EXPECT_TRUE(commands().isEmpty());
    EXPECT_EQ(setting("SkladbaLoad"), "/hudba/stara.mp3");
    EXPECT_EQ(options.Skladba.Caption(), "");
    EXPECT_FALSE(runtime().ended());
}

TEST_F(OptionsTest, ForgettingNeedsASongOnTheScreen) {
    store("SkladbaLoad", "/hudba/stara.mp3");
    Form6& options = open();
    commands();
    click(options.lblSmaz);  // the stored song is not shown after a load with the music off
    EXPECT_TRUE(commands().isEmpty());
    // lblSmaz does nothing while the caption is empty, even with a song stored.
    EXPECT_EQ(setting("SkladbaLoad"), "/hudba/stara.mp3");

    session().queueFileChoice("/hudba/nova.mp3");
    click(options.lblNahraj);
    commands();
    click(options.lblSmaz);
    EXPECT_EQ(commands(), QStringList({"Stop /hudba/nova.mp3", "Close /hudba/nova.mp3"}));
    EXPECT_EQ(options.Skladba.Caption(), "");
    // Forgetting deletes the key, so the setting reads back as the absent marker.
    EXPECT_EQ(setting("SkladbaLoad"), kAbsent);
    click(options.lblSmaz);
    EXPECT_TRUE(commands().isEmpty());
}

TEST_F(OptionsTest, AFinishedSongRestartsWithinASecondButAClosedOrPlayingOneIsLeftAlone) {
    store("Vypnuta", "Ne");
    Form6& options = open();
    session().queueFileChoice("/hudba/smycka.mp3");
    click(options.lblNahraj);
    commands();
    // No restart happens while the song is still playing.
    advance(3000);  // still playing
    EXPECT_TRUE(commands().isEmpty());

    options.Hudba.endOfSound();
    // After the song ends, one second of timer is enough for the four-command restart.
    advance(1000);
    EXPECT_EQ(commands(), QStringList({"Stop /hudba/smycka.mp3", "Close /hudba/smycka.mp3", "Open /hudba/smycka.mp3",
                                      "Play /hudba/smycka.mp3"}));
    advance(3000);
    EXPECT_TRUE(commands().isEmpty());

    click(options.chbHudbaVyp);  // music off closes the player
    commands();
    // With the player closed, the timer sends nothing, however long it runs.
    advance(5000);
    EXPECT_TRUE(commands().isEmpty());
}

TEST_F(OptionsTest, BackShowsTheSameMenuAndOnlyHidesTheOptionsSoTheSongPlaysOn) {
    store("Vypnuta", "Ne");
    store("SkladbaLoad", "/hudba/pisen.mp3");
    runtime().dispatch([] { vb::form<Form2>().Show(); });
    vb::form<Form2>().setTag("the same menu");
    click(vb::form<Form2>().lblOptions);
    Form6& options = vb::form<Form6>();
    commands();
    click(options.lblZpet);
    EXPECT_TRUE(vb::form<Form2>().Visible());
    // The same menu instance returns, with its tag kept, rather than a new one.
    EXPECT_EQ(vb::form<Form2>().Tag(), "the same menu");
    EXPECT_TRUE(runtime().isLoaded("Form6"));
    EXPECT_FALSE(options.Visible());
    EXPECT_TRUE(commands().isEmpty());
    options.Hudba.endOfSound();
    advance(1000);
    // The hidden form's timer still restarts a finished song: Stop, Close, Open and Play.
    EXPECT_EQ(commands().size(), 4);
}

TEST_F(OptionsTest, ItsButtonsSinkWhileHeld) {
    Form6& options = open();
    for (vb::PictureBox* button : {&options.lblNahraj, &options.lblSmaz, &options.lblZpet}) {
        SCOPED_TRACE(button->Name().toStdString());
        // The right button also sinks each button while held.
        mouseDown(*button, vb::vbRightButton);
        EXPECT_EQ(button->BorderStyle(), 1);
        mouseUp(*button, vb::vbRightButton);
        EXPECT_EQ(button->BorderStyle(), 0);
    }
}

}  // namespace
