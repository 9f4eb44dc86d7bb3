// varhelin-restore-bench: how long the adventure screen's restore takes with a Hlavni.sav of 100
// lines and of 20,000 lines. Loading is linear when the ratio of the times stays near the ratio of
// the lines that are not the map (the map and the bag cost the same in both). Prints the figures;
// it is no test and asserts nothing.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "adventure/form1.h"
#include "frontend/screens.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "profiles/handover.h"
#include "profiles/savefolder.h"

namespace {

// Milliseconds the restore takes for a hero whose Hlavni.sav lists `lines` worlds.
double restoreMs(int lines) {
    QTemporaryDir tmp;
    const QString game = tmp.path() + "/game";
    QDir().mkpath(game + "/Save/Hrdina");
    for (const char* folder : {"Data", "Maps", "Zvuk"})
        QFile::link(QString(VARHELIN_BUILT_GAME_DIR) + "/" + folder, game + "/" + folder);
    vb::HeadlessSession session(game, tmp.path() + "/config");
    profiles::PostavaSav hero;
    hero.JmenoHrace = "Hrdina";
    hero.UtokMecem = "3", hero.UtokMagie = "1", hero.Obrana = "4", hero.Zivoty = "16", hero.MaxZivoty = "16";
    hero.Penize = "125", hero.Uroven = "1", hero.Skusenosti = "0", hero.Potreba = "1000", hero.Level = "Svet1";
    hero.Inventar.fill("nic");
    profiles::writeCharacterFile("Hrdina", hero);
    QStringList worlds;
    for (int i = 0; i < lines; ++i) worlds << QStringLiteral("Svet%1").arg(i % 12 + 1);
    vb::writeLines(profiles::saveDir("Hrdina") + "\\Hlavni.sav", worlds);

    vb::Runtime::instance().dispatch([&] { profiles::openAdventure(hero); });
    session.advance(999);  // everything up to the restore's tick
    QElapsedTimer clock;
    clock.start();
    session.advance(1);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (vb::form<Form1>().cmbHlavniSav.ListCount() != lines) std::fprintf(stderr, "the restore did not run\n");
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerScreens();
    restoreMs(100);  // warm-up: the picture sets and the fonts load once
    const double small = restoreMs(100), large = restoreMs(20000);
    std::printf("restore with Hlavni.sav of    100 lines: %8.1f ms\n", small);
    std::printf("restore with Hlavni.sav of 20,000 lines: %8.1f ms\n", large);
    std::printf("ratio 20,000 / 100: %.1f (the lines grow 200 times)\n", large / small);
    return 0;
}
