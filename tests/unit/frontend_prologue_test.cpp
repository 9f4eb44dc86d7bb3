// The prologue: the story over whichever screen opened it, which is seen again unchanged.
#include <gtest/gtest.h>

#include "frontend/form2.h"
#include "frontend/form8.h"
#include "support/game_fixture.h"

namespace {

// The fixture adds nothing of its own; both tests use GameFixture's runtime() and its mouse
// helpers.
class PrologueTest : public GameFixture {};

TEST_F(PrologueTest, TellsTheStoryInParagraphs) {
    runtime().dispatch([] { vb::form<Form8>().Show(); });
    const Form8& prologue = vb::form<Form8>();
    const QString story = prologue.pribeh.Caption();
    EXPECT_TRUE(story.startsWith(QString::fromUtf8("Svět Khazaru byl před mnoha generacemi ovládán Chaosem.")));
    // At least three blank-line breaks means four or more paragraphs, and no triple newline means
    // no two paragraphs are ever parted by more than one empty line.
    EXPECT_GE(story.count("\n\n"), 3);
    EXPECT_FALSE(story.contains("\n\n\n"));
    EXPECT_EQ(prologue.pribeh.ForeColor(), QColor(0, 255, 255));
    EXPECT_FALSE(prologue.lblBack.canvas().isNull());
}

TEST_F(PrologueTest, BackClosesItAndTheMenuBeneathIsAsItWas) {
    runtime().dispatch([] { vb::form<Form2>().Show(); });
    Form2& menu = vb::form<Form2>();
    // Starting a new game and typing a name puts state into the menu that the prologue must leave
    // untouched when it closes.
    click(menu.lblNova);
    menu.txtJmeno.playerType(QString::fromUtf8("Vítek"));
    runtime().dispatch([] { vb::form<Form8>().Show(); });
    Form8& prologue = vb::form<Form8>();
    mouseDown(prologue.lblBack);
    // A pressed Back label is framed (BorderStyle 1); the close comes from the click after the
    // mouse goes up, not from the press.
    EXPECT_EQ(prologue.lblBack.BorderStyle(), 1);
    mouseUp(prologue.lblBack);
    click(prologue.lblBack);
    EXPECT_FALSE(runtime().isLoaded("Form8"));
    ASSERT_TRUE(runtime().isLoaded("Form2"));
    EXPECT_TRUE(menu.Visible());
    EXPECT_TRUE(menu.Postava.Visible());
    EXPECT_EQ(menu.txtJmeno.Text(), QString::fromUtf8("Vítek"));
}

}  // namespace
