#pragma once
// The main menu opened in a test's own game folder, with the steps a player takes through the
// creation wizard and a way to lay saved players into the players folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "frontend/form2.h"
#include "platform/drawn.h"
#include "platform/textfile.h"
#include "support/game_fixture.h"

class MenuFixture : public GameFixture {
protected:
    // Loads and shows the menu as the splash does.
    Form2& openMenu() {
        runtime().dispatch([] { vb::form<Form2>().Show(); });
        return menu();
    }
    // A new session with no players and no settings, for the next case of a table (the old session
    // goes first, so it cannot undo the new one).
    Form2& menu() { return vb::form<Form2>(); }
    bool loaded(const char* screen) { return runtime().isLoaded(screen); }

    // New game, the name typed over the hint, confirmed: the wizard's race step.
    void nameHero(const QString& name) {
        click(menu().lblNova);
        confirmName(name);
    }
    void confirmName(const QString& name) {
        menu().txtJmeno.playerType(name);
        click(menu().cmdOK3);
    }
    // From the menu to the points step: the race turned left `raceTurns` times, the item likewise.
    void buildToPoints(const QString& name, int raceTurns, int itemTurns) {
        nameHero(name);
        for (int i = 0; i < raceTurns; ++i) click(menu().cmdVlevo2);
        click(menu().cmdBeru2);
        for (int i = 0; i < itemTurns; ++i) click(menu().cmdVlevo);
        click(menu().cmdBeru);
    }
    // A whole default hero ("Kouzelník", "Kouzelnická hůl", three points on hit points), ready to create.
    void buildReady(const QString& name) {
        buildToPoints(name, 0, 0);
        for (int i = 0; i < 3; ++i) click(menu().cmdPlus4);
    }

    // A saved player: its folder with Postava.sav holding `lines`.
    void savePlayer(const QString& folder, const QStringList& lines) {
        ASSERT_TRUE(QDir().mkpath(savePath(folder)));
        QFile f(savePath(folder + "/Postava.sav"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& line : lines) f.write(vb::toCp1250(line) + "\r\n");
    }
    // The 21 lines of a hero saved in `level`.
    static QStringList heroLines(const QString& name, const QString& level) {
        return {name, "5", "2", "3", "17", "21", "340", "lektvar", "Runa", "nic", "nic", "nic",
                "nic", "nic", "nic", "nic", "Meč Bastard", "4", "2750", "3000", level};
    }
    // Whether `picture` was painted at natural size at the top-left corner of `box`, as far as
    // the box shows it (a face a pixel wider than its button is cut at the edge).
    static bool paintedAtOrigin(const vb::PictureBox& box, const QImage& picture) {
        if (picture.isNull()) return false;
        const QRect shown = picture.rect() & box.canvas().rect();
        const auto argb = [&](const QImage& image) { return image.copy(shown).convertToFormat(QImage::Format_ARGB32); };
        return argb(box.canvas()) == argb(picture);
    }
    static QByteArray fileBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
