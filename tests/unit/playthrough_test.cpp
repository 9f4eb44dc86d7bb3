// Whole games played through as a player plays them, once for every difficulty with every race:
// the wizard, the twelve worlds with their quests, the town between them, deaths continued from
// the menu, Darion, the epilogue, the score file and the reward paid once.
#include <QFile>
#include <QRegularExpression>
#include <iostream>

#include "core/studio.h"
#include "frontend/form9.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "playthrough/games.h"
#include "profiles/savefolder.h"
#include "support/game_fixture.h"

namespace {

// A single-precision number as the score file writes it: the shortest form with at most seven
// significant digits, in exponent form beyond seven integer digits.
QString scoreText(float value) {
    if (std::fabs(value) < 1e7f) return QString::number(double(value), 'g', 7);
    QString text = QString::number(double(value), 'E', 6);
    const qsizetype e = text.indexOf('E');
    QString mantissa = text.left(e);
    while (mantissa.endsWith('0')) mantissa.chop(1);
    if (mantissa.endsWith('.')) mantissa.chop(1);
    return mantissa + text.mid(e);
}

float plus(float sum, double value) { return float(double(sum) + value); }

// The score file's lines 3 to 12 and 14 for the character the last gate saved, with the world
// counts the town shows then.
QStringList expectedScore(const play::Player& p) {
    const play::Sheet& s = p.atLastGate;
    float score = 0;
    for (int n = 1; n <= 12; ++n) score = plus(score, double(p.rows[n - 1].completions) * (100 + 50 * n));
    for (const QString& v : {s.penize, s.skusenosti, s.maxZivoty, s.mec, s.magie, s.obrana}) score = plus(score, v.toDouble());
    const float check = float((double(score) + 123) * 32 - 15000);
    return {QString::fromUtf8("--- Vaše postava ---"), QString::fromUtf8("Útok zbraní: ") + s.mec,
            QString::fromUtf8("Útok magií: ") + s.magie, "Obrana: " + s.obrana, "Level postavy: " + s.uroven,
            QString::fromUtf8("Skušenosti postavy: ") + s.skusenosti, QString::fromUtf8("Měšec postavy: ") + s.penize,
            "--- ******** ---", QString::fromUtf8("Vaše skóre - ") + scoreText(score),
            QString::fromUtf8("Číslo pro ověření, že jste skóre neměnil(a) - ") + scoreText(check),
            QString::fromUtf8("Skóre ze hry Varhelin - neměnit! Prosím, zašlete tento soubor na ") + core::kAdresaSkore};
}

void printTable(const play::Game& game, const play::Player& p) {
    std::cout << "\n" << qPrintable(game.label()) << " (" << p.keyPresses << " key presses, " << p.continues
              << " continues, " << p.potionsDrunk << " potions, " << p.abilities << " race abilities, "
              << p.sacrifices << " sacrifices)\n"
              << "| world | arrival level | level leaving | weapon/magic/defence | max hp | gold | deaths | revisits | fights |\n"
              << "|---|---|---|---|---|---|---|---|---|\n";
    for (const QString& line : p.journal)
        if (line.startsWith("killed by") || line.startsWith("died in") || line.startsWith("continued into"))
            std::cout << "  " << qPrintable(line) << "\n";
    for (int n = 1; n <= 12; ++n) {
        const play::WorldRow& r = p.rows[n - 1];
        const play::Sheet& s = r.leaving;
        std::cout << "| " << n << " | " << r.arrivalLevel << " | " << qPrintable(s.uroven) << " | "
                  << qPrintable(s.mec + "/" + s.magie + "/" + s.obrana) << " | " << qPrintable(s.maxZivoty) << " | "
                  << qPrintable(s.penize) << " | " << r.deaths << " | " << std::max(0, r.completions - 1) << " | "
                  << r.fights << " |\n";
    }
}

class Playthrough : public GameFixture, public ::testing::WithParamInterface<play::Game> {};

TEST_P(Playthrough, WinsTheGameAndIsRewardedOnce) {
    const play::Game& game = GetParam();
    const QString name = game.options.name;
    vb::setVirtualTimer(game.seed);
    play::Player player(session(), gameDir(), game.options);
    try {
        player.playToEpilogue();
    } catch (const play::Stuck& e) {
        printTable(game, player);
        FAIL() << e.what() << "\n" << player.journal.mid(std::max<qsizetype>(0, player.journal.size() - 20)).join("\n").toStdString();
    }
    printTable(game, player);
    EXPECT_TRUE(player.mismatches.isEmpty()) << player.mismatches.join("\n").toStdString();

    // The epilogue names the player; the town that opened it is gone.
    ASSERT_TRUE(runtime().isLoaded("Form9"));
    const Form9& epilogue = vb::form<Form9>();
    EXPECT_TRUE(epilogue.Visible());
    EXPECT_EQ(epilogue.Tag(), name);
    EXPECT_FALSE(runtime().isLoaded("Form3"));

    // The score file in the game folder.
    const QStringList score = vb::readLines(vb::GameDir() + "\\" + name + ".bod");
    ASSERT_EQ(score.size(), 14);
    EXPECT_EQ(score[0], name);
    EXPECT_FALSE(score[1].isEmpty());
    QStringList checked = score.mid(2, 10);
    checked << score[13];
    EXPECT_EQ(checked, expectedScore(player));
    // The difficulty's digit, then the race's: "1" for the mage, "2" for the paladin, "3" for the barbarian.
    const char* raceDigit[] = {"1", "3", "2"};
    const QString code = QString::number(game.options.difficulty) + raceDigit[int(game.options.race)];
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8("^Kód pro rasu postavy a obtížnost: 1\\d{4}") + code + "\\d{1,4}$")
                    .match(score[12])
                    .hasMatch())
        << score[12].toStdString();
    EXPECT_EQ(profiles::readKey(name, "Svet12"), "2");

    // Continued after the epilogue: the reward is there once, and no second one follows.
    player.leaveEpilogueAndContinue();
    EXPECT_TRUE(player.mismatches.isEmpty()) << player.mismatches.join("\n").toStdString();
    ASSERT_EQ(player.boxesAfterEpilogue.size(), 1);
    EXPECT_TRUE(player.boxesAfterEpilogue[0].startsWith(QString::fromUtf8("Highscore | Byl vytvořen soubor ") + name + ".bod"))
        << player.boxesAfterEpilogue[0].toStdString();
    EXPECT_FALSE(runtime().isLoaded("Form9"));
    play::Sheet rewarded = player.atLastGate;
    rewarded.penize = QString::number(rewarded.penize.toInt() + 3000);
    rewarded.bag.replaceInStrings(QRegularExpression("^nic$"), "maxlektvar");
    EXPECT_EQ(player.afterEpilogue.text(), rewarded.text());
    EXPECT_EQ(player.countsAfterEpilogue[11], "2");
    EXPECT_EQ(profiles::readKey(name, "Svet12"), "2");
}

INSTANTIATE_TEST_SUITE_P(NineGames, Playthrough, ::testing::ValuesIn(play::nineGames()),
                         [](const auto& info) { return info.param.label().toStdString(); });

}  // namespace
