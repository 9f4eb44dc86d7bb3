// The epilogue: the congratulation with the player's name from the first timer tick on, the notice
// about the score file, and the way back to the menu.
#include <gtest/gtest.h>

#include "frontend/form2.h"
#include "frontend/form9.h"
#include "support/game_fixture.h"

namespace {

class EpilogueTest : public GameFixture {
protected:
    // Shown, then given the name, as the town's end of the game does it.
    Form9& open(const QString& name) {
        // The tag is set after Show, so the load cannot see the name. The caption can only take
        // the name from a later timer tick.
        runtime().dispatch([name] {
            vb::form<Form9>().Show();
            vb::form<Form9>().setTag(name);
        });
        return vb::form<Form9>();
    }
    static QString congratulation(const QString& name) {
        // The space before the comma is part of the expected text.
        return QString::fromUtf8("Gratuluji ") + name +
               QString::fromUtf8(" , právě se Ti podařilo splnit poslání, ke kterému jsi byl předurčen!");
    }
};

TEST_F(EpilogueTest, TheCongratulationTakesTheNameAtTheFirstTickAndFollowsTheTag) {
    Form9& epilogue = open(QString::fromUtf8("Bořivoj Hrdý"));
    const QString designed = QString::fromUtf8(
        "Gratuluji Betatestere, právě se Ti podařilo splnit poslání, ke kterému jsi byl předurčen!");
    EXPECT_EQ(epilogue.lblGratulace.Caption(), designed);
    // At 99 the designed caption still stands. One more unit brings the first tick, which writes
    // the name.
    advance(99);
    EXPECT_EQ(epilogue.lblGratulace.Caption(), designed);
    advance(1);
    EXPECT_EQ(epilogue.lblGratulace.Caption(), congratulation(QString::fromUtf8("Bořivoj Hrdý")));
    // The caption follows a later change of the tag at the next tick, so the tag is read again on
    // every tick, not just the first.
    epilogue.setTag("Jiný");
    advance(100);
    EXPECT_EQ(epilogue.lblGratulace.Caption(), congratulation("Jiný"));
    EXPECT_TRUE(epilogue.Label1.Caption().startsWith(
        QString::fromUtf8("Podařilo se Ti zabít Dariona, a tak jsi se mohl vrátit do Seladonu.")));
}

TEST_F(EpilogueTest, ItsPicturesArePaintedAtLoad) {
    const Form9& epilogue = open("Ema");
    for (const vb::PictureBox* box : {&epilogue.Picture1, &epilogue.Picture2, &epilogue.Picture3}) {
        SCOPED_TRACE(box->Name().toStdString());
        const QImage& canvas = box->canvas();
        // A zero pixel is fully transparent black, so a non-zero centre shows that something was
        // painted at load.
        EXPECT_NE(canvas.pixel(canvas.width() / 2, canvas.height() / 2), 0u);
    }
}

TEST_F(EpilogueTest, OkTellsAboutTheScoreFileThenOpensTheMenu) {
    Form9& epilogue = open(QString::fromUtf8("Bořivoj Hrdý"));
    advance(100);
    mouseDown(epilogue.Picture3);
    EXPECT_EQ(epilogue.Picture3.BorderStyle(), 1);
    mouseUp(epilogue.Picture3);
    // Picture3 acts as the Ok button. The message names the score file after the player.
    click(epilogue.Picture3);
    EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8(
                           "Highscore | Byl vytvořen soubor Bořivoj Hrdý.bod v adresáři hry. Je to soubor který "
                           "obsahuje skóre vaší postavy. Paradoxně, čím nižší je to číslo, tím lépe. Prosím, "
                           "zašlete jej na skore@studio-khazar.cz . Vaší postavě byla přičtena odměna 3000 "
                           "zlatých a prázdná místa v inventáři byla zaplněna. :-)")});
    EXPECT_FALSE(runtime().isLoaded("Form9"));
    EXPECT_TRUE(vb::form<Form2>().Visible());
    // Were the timer still running after the unload, a tick could load the epilogue again.
    advance(1000);  // its timer went with it
    EXPECT_FALSE(runtime().isLoaded("Form9"));
}

}  // namespace
