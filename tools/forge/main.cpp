// forge --assets DIR --game DIR --gen DIR: builds the game folder's data from assets/.
// forge --sheets SETSDIR OUTDIR: draws a contact sheet of every picture set, to look at them.
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "forge.h"

namespace forge {
void fail(const QString& message) {
    std::fprintf(stderr, "forge: %s\n", qPrintable(message));
    std::exit(1);
}
}  // namespace forge

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addOption({"assets", "asset sources", "dir"});
    cli.addOption({"game", "game folder to fill", "dir"});
    cli.addOption({"gen", "folder for generated build inputs", "dir"});
    cli.addOption({"sheets", "draw contact sheets of the picture sets in SETSDIR into OUTDIR"});
    cli.addPositionalArgument("SETSDIR OUTDIR", "with --sheets");
    cli.process(app);
    if (cli.isSet("sheets")) {
        const QStringList dirs = cli.positionalArguments();
        if (dirs.size() != 2) forge::fail("usage: forge --sheets SETSDIR OUTDIR");
        forge::forgeSheets(dirs[0], dirs[1]);
        return 0;
    }
    const QString assets = cli.value("assets"), game = cli.value("game"), gen = cli.value("gen");
    if (assets.isEmpty() || game.isEmpty() || gen.isEmpty()) forge::fail("usage: forge --assets DIR --game DIR --gen DIR");

    for (const char* sub : {"Data", "Maps", "Zvuk", "Save"}) QDir().mkpath(game + "/" + sub);
    QDir().mkpath(gen + "/sets");
    forge::forgeData(assets, game + "/Data");
    forge::forgeSounds(game + "/Zvuk");
    forge::forgeWorlds(assets, game + "/Maps");
    forge::forgeSets(assets, gen + "/sets");
    return 0;
}
