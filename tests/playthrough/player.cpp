// The player's input, the menu and the wizard, and the loop over the screens of a whole game.
#include "playthrough/player.h"

#include "adventure/form1.h"
#include "frontend/form2.h"
#include "frontend/form7.h"
#include "frontend/form9.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "town/form3.h"

namespace play {

namespace {
constexpr int kMostScreens = 200;  // screens a game may pass through before the player gives up
}  // namespace

Player::Player(vb::HeadlessSession& session, QString gameDir, Options options)
    : session_(session), gameDir_(std::move(gameDir)), options_(std::move(options)) {}

// Refuses a control that is hidden or disabled with Stuck instead of clicking it, so a run fails
// where a player could not have gone on.
void Player::click(vb::Control& control) {
    if (!control.effectivelyVisible() || !control.effectivelyEnabled())
        throw Stuck("cannot click " + control.Name().toStdString());
    control.playerClickSequence();
}

// Checks visibility only, not enabled state; the button goes down and up at the control's origin
// with no shift keys.
void Player::mouseUp(vb::Control& control, int button) {
    if (!control.effectivelyVisible()) throw Stuck("cannot reach " + control.Name().toStdString());
    control.playerMouseDown(button, 0, 0, 0);
    control.playerMouseUp(button, 0, 0, 0);
}

// Every key is counted before it is sent, including one the screen then ignores.
void Player::key(vb::Form& form, int keyCode) {
    if (!form.Visible()) throw Stuck(form.Name().toStdString() + " is not shown");
    ++keyPresses;
    form.playerKeyStroke(keyCode, 0);
}

void Player::advance(int ms) { session_.advance(ms); }

// takeBoxes empties the session's boxes, so the loop reads all of them without stopping early;
// boxes taken here are gone for any later look.
bool Player::sawDeath() {
    bool death = false;
    for (const vb::MessageBoxShown& box : session_.takeBoxes())
        if (box.title == "Smrt...") death = true;
    return death;
}

bool Player::shown(const char* name) const {
    // A screen that was never loaded gives null and counts as not shown.
    const vb::Form* f = vb::Runtime::instance().loadedScreen(name);
    return f && f->Visible();
}

vb::Form& Player::shownScreen(const char* name) const {
    if (!shown(name)) throw Stuck(std::string(name) + " is not shown");
    return *vb::Runtime::instance().loadedScreen(name);
}

// The wizard's clicks must come in this order: new game, name, difficulty, then race, weapon,
// points, create and play; click throws Stuck on any step the wizard does not offer.
void Player::createHero() {
    Form2& m = screen<Form2>("Form2");
    click(m.lblNova);
    m.txtJmeno.playerType(options_.name);
    click(m.optDif(options_.difficulty - 1));
    click(m.cmdOK3);
    // The races turn left from the mage to the barbarian to the paladin; the mage takes his staff,
    // the others the bastard sword, and every wizard point goes to the attack they fight with.
    const int turns = options_.race == Race::Kouzelnik ? 0 : options_.race == Race::Barbar ? 1 : 2;
    for (int i = 0; i < turns; ++i) click(m.cmdVlevo2);
    click(m.cmdBeru2);
    if (options_.race != Race::Kouzelnik) click(m.cmdVlevo);
    click(m.cmdBeru);
    vb::PictureBox& point = options_.race == Race::Kouzelnik ? m.cmdPlus2 : m.cmdPlus1;
    // Three points, all to the attack the race fights with.
    for (int i = 0; i < 3; ++i) click(point);
    click(m.lblVytvor);
    click(m.lblHrat);
    advance(kAdventureOpens);
}

// Waits for the menu before picking, then marks the next screen as opened from the save so
// checkRestored compares it with saved_.
void Player::continueFromMenu() {
    advance(kMenuOpens);
    Form2& m = screen<Form2>("Form2");
    if (!m.LoadHry.playerPick(options_.name)) throw Stuck("the menu does not list the player");
    click(m.lblPokracovat);
    ++continues;
    fromSave_ = true;
    advance(kAdventureOpens);
    journal << QString("continued into %1").arg(shown("Form1") ? "the world" : "the town");
}

void Player::checkRestored(const Sheet& now) {
    // A mismatch is recorded only right after a continue; the flag is cleared in every case, so
    // later screens are not compared.
    if (fromSave_ && !(now == saved_))
        mismatches << QString("continue %1 restored %2, saved was %3").arg(continues).arg(now.text(), saved_.text());
    fromSave_ = false;
}

void Player::playToEpilogue() {
    // The splash screen is shown on the runtime's own dispatch and given 4100 ms before the wizard
    // is touched.
    vb::Runtime::instance().dispatch([] { vb::form<Form7>().Show(); });
    advance(4100);
    createHero();
    rows[0].arrivalLevel = 1;
    // Each pass handles whichever screen is shown; visitTown returning false means the epilogue
    // opened and ends the game.
    for (int screens = 0; screens < kMostScreens; ++screens) {
        if (shown("Form1")) {
            const bool continued = fromSave_;
            checkRestored(Sheet::of(screen<Form1>("Form1")));
            // checkRestored cleared the flag; it is set back so playWorld knows this visit
            // continues a save, then cleared once the visit ends.
            fromSave_ = continued;  // the visit picks up where the save left it
            const Outcome o = playWorld();
            fromSave_ = false;
            if (o == Outcome::Died) {
                ++rows[world_ - 1].deaths;
                // A death takes back the quests to what the last adventure save held.
                std::copy(std::begin(savedQuest_), std::end(savedQuest_), quest_);  // lost with the rest
            }
            journal << QString("%1 world %2, quests %3").arg(o == Outcome::Died ? "died in" : "left", QString::number(world_),
                                                             quest_[0] + "/" + quest_[1] + "/" + quest_[2]);
        } else if (shown("Form3")) {
            if (!visitTown()) return;
        } else if (shown("Form2")) {
            continueFromMenu();
        } else {
            throw Stuck("no screen is shown");
        }
    }
    throw Stuck("the game does not end");
}

void Player::leaveEpilogueAndContinue() {
    Form9& e = screen<Form9>("Form9");
    // Waits for the text to finish before the epilogue's button can be clicked.
    advance(1000);  // the congratulation is written letter by letter
    click(e.Picture3);
    for (const vb::MessageBoxShown& box : session_.takeBoxes()) boxesAfterEpilogue << box.title + " | " + box.text;
    // The continue is expected to open the town, since Form3 is read right after it.
    continueFromMenu();
    Form3& t = screen<Form3>("Form3");
    afterEpilogue = Sheet::of(t);
    // Portal captions for worlds 1 to 12 land in slots 0 to 11.
    for (int n = 1; n <= 12; ++n) countsAfterEpilogue[n - 1] = t.pocetVstupu(n).Caption();
    fromSave_ = false;
}

Stats Player::stats(const Sheet& hero) const {
    // The attack is the higher of sword and magic; the rune counts once the second quest reads
    // "Hotovo".
    return {std::max(hero.num(hero.mec), hero.num(hero.magie)), hero.num(hero.obrana), hero.num(hero.zivoty),
            hero.num(hero.maxZivoty), hero.num(hero.penize), quest_[1] == "Hotovo"};
}

}  // namespace play
