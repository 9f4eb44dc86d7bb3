// A long game in a headless session, which has no event loop of its own: after every step the
// session has delivered what Qt's loop would have, so nothing that Qt posted waits, and nothing
// piles up trip after trip.
#include <QApplication>
#include <QMap>
#include <QMetaEnum>
#include <gtest/gtest.h>

#include "adventure/form1.h"
#include "frontend/form2.h"
#include "frontend/form4.h"
#include "support/game_fixture.h"
#include "support/held.h"
#include "support/wizard_hero.h"
#include "town/form3.h"

namespace {

// What Qt still has to deliver: the events waiting in its posted list or in the window system's
// queue, counted by type and receiver ("12 PolishRequest to QWidget"). They are delivered here to
// be seen; Qt's timers are left alone.
QStringList stillToDeliver() {
    struct Seen : QObject {
        QMap<QString, int> events;
        bool eventFilter(QObject* receiver, QEvent* e) override {
            const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(e->type());
            ++events[QString("%1 to %2").arg(type ? type : QByteArray::number(e->type()).constData(),
                                             receiver->metaObject()->className())];
            return false;
        }
    } seen;
    qApp->installEventFilter(&seen);
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qApp->removeEventFilter(&seen);
    QStringList counted;
    for (auto it = seen.events.cbegin(); it != seen.events.cend(); ++it)
        counted << QString("%1 %2").arg(it.value()).arg(it.key());
    return counted;
}

class HeadlessLoop : public GameFixture {
protected:
    Form2* menu() {
        vb::Form* form = runtime().loadedScreen("Form2");
        return form && form->Visible() ? static_cast<Form2*>(form) : nullptr;
    }
    // The saved hero continued from the menu.
    void continueHero() {
        ASSERT_TRUE(menu()->LoadHry.playerPick("Hrdina"));
        click(menu()->lblPokracovat);
    }

public:
    // The trips, each from the menu back to the menu (public: the test's table points at them).
    // Into world 1 and back with the in-game menu's "Do menu".
    void worldTrip() {
        continueHero();
        advance(1100);  // the adventure screen restores itself after a second
        Form1& world = vb::form<Form1>();
        click(world.UkazMenu);
        click(world.lblDoMenu);
    }
    // Into the town and back with its "Do menu".
    void townTrip() {
        continueHero();
        advance(600);
        click(vb::form<Form3>().lblDoMenu);
    }
    // "Bestiář" and "Zpět".
    void bestiaryTrip() {
        click(menu()->lblGalerie);
        click(vb::form<Form4>().cmdBack);
    }
};

TEST_F(HeadlessLoop, NothingPostedWaitsAfterAStepAndNothingPilesUpTripAfterTrip) {
    const struct {
        const char* trip;
        const char* savedIn;
        void (HeadlessLoop::*play)();
    } cases[] = {{"world", "Svet1", &HeadlessLoop::worldTrip},
                 {"town", "Vyber", &HeadlessLoop::townTrip},
                 {"bestiary", "Vyber", &HeadlessLoop::bestiaryTrip}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trip);
        restart();
        saveWizardHero(c.savedIn);
        runtime().dispatch([] { vb::form<Form2>().Show(); });
        Held first{};
        for (int n = 1; n <= 5; ++n) {
            (this->*c.play)();
            ASSERT_TRUE(menu()) << "no menu after trip " << n;
            const QStringList waiting = stillToDeliver();
            EXPECT_TRUE(waiting.isEmpty()) << "after trip " << n << ": " << waiting.join(", ").toStdString();
            if (n == 1) first = held();
            else EXPECT_EQ(held(), first) << "after trip " << n;
            if (HasFailure()) return;
        }
        EXPECT_TRUE(boxes().empty());
    }
}

}  // namespace
