/*
 * Test helpers built on GameFixture. SetUp gives each test its own copy of Maps overlaid with the
 * repository's test worlds, and writeWorld writes map and object files into it. The save-folder
 * helpers read and write the hero's files as CP1250 with CR LF lines. openScreen hands the saved
 * hero to the adventure screen inside the runtime's dispatch; continueHero and continueFromMenu
 * then advance 1000 so that the restore runs. cellShows and painted inspect a PictureBox's canvas.
 */
#include "adventure_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include "frontend/form2.h"
#include "platform/ini.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "profiles/record.h"
#include "profiles/handover.h"
#include "profiles/savefolder.h"
#include "support/wizard_hero.h"

namespace {

// Each line is encoded to CP1250 and ended with CR LF, the last line included. A failed open fails
// the test and returns from this helper.
void writeCrLf(const QString& path, const QStringList& lines) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    for (const QString& line : lines) file.write(vb::toCp1250(line) + "\r\n");
}

}  // namespace

void AdventureFixture::SetUp() {
    GameFixture::SetUp();
    ownCopyOf("Maps");
    const QDir worlds(QString(VARHELIN_SOURCE_DIR) + "/tests/worlds");
    for (const QString& file : worlds.entryList(QDir::Files)) {
        // The existing file is removed first because QFile::copy does not overwrite, so a test
        // world replaces the copied world of the same name.
        QFile::remove(gameDir() + "/Maps/" + file);
        QFile::copy(worlds.filePath(file), gameDir() + "/Maps/" + file);
    }
}

// A map of 224 cells, the count that writeWorld's tile list is meant to hold.
QList<int> AdventureFixture::plain(int code) { return QList<int>(224, code); }

void AdventureFixture::writeWorld(const QString& name, int set, const QList<int>& tiles,
                                  const QList<MapObjekt>& objects, const QStringList& extraTileLines) {
    QStringList map;
    for (int tile : tiles) map << QString::number(tile);
    writeCrLf(gameDir() + "/Maps/" + name + ".map", map + extraTileLines);
    QStringList obk{QString::number(set)};
    // An object's position is its cell index times 480, followed by its code line. For example,
    // col 2 and row 1 write 960, then 480.
    for (const MapObjekt& o : objects) obk << QString::number(o.col * 480) << QString::number(o.row * 480) << o.kod;
    writeCrLf(gameDir() + "/Maps/" + name + ".obk", obk);
}

void AdventureFixture::saveHero(const QString& world, const QString& name) { saveWizardHero(world, name); }

void AdventureFixture::setKey(const QString& key, const QString& value, const QString& name) {
    profiles::writeKey(name, key, value);
}

void AdventureFixture::writeSaveFile(const QString& file, const QStringList& lines, const QString& name) {
    writeCrLf(savePath(name + "/" + file), lines);
}

QStringList AdventureFixture::saveFile(const QString& file, const QString& name) const {
    QFile f(savePath(name + "/" + file));
    // A missing file reads as the single line "<missing>", so comparisons fail with a readable
    // value.
    if (!f.open(QIODevice::ReadOnly)) return {"<missing>"};
    const QString text = vb::fromCp1250(f.readAll());
    QStringList lines = text.split("\r\n");
    // The final CR LF leaves an empty last piece, which is dropped here. An empty file therefore
    // gives an empty list.
    if (lines.back().isEmpty()) lines.removeLast();
    return lines;
}

bool AdventureFixture::saveFileExists(const QString& file, const QString& name) const {
    return QFile::exists(savePath(name + "/" + file));
}

QString AdventureFixture::iniKey(const QString& key, const QString& name) const {
    return profiles::readKey(name, key);
}

std::map<QString, QByteArray> AdventureFixture::heroFolder(const QString& name) const {
    std::map<QString, QByteArray> all;
    const QDir dir(savePath(name));
    for (const QFileInfo& e : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile f(e.filePath());
        // Folders, and files that cannot be opened, are recorded as "<not a file>" instead of
        // bytes.
        all[e.fileName()] = e.isFile() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<not a file>");
    }
    return all;
}

Form1& AdventureFixture::openScreen(const QString& name) {
    const profiles::PostavaSav hero = profiles::readCharacterFile(name);
    Form1* opened = nullptr;
    // Opened as the game opens it on continue: the same hand-over the menu and the town use.
    runtime().dispatch([&] {
        profiles::openAdventure(hero);
        opened = &vb::form<Form1>();
    });
    return *opened;
}

Form1& AdventureFixture::continueHero(const QString& name) {
    Form1& f = openScreen(name);
    advance(1000);
    return f;
}

void AdventureFixture::continueFromMenu(const QString& name) {
    runtime().dispatch([] { vb::form<Form2>().Show(); });
    // The pick must succeed before the click, otherwise the test stops here.
    ASSERT_TRUE(vb::form<Form2>().LoadHry.playerPick(name));
    click(vb::form<Form2>().lblPokracovat);
    advance(1000);
}

Form1* AdventureFixture::screen() const {
    return static_cast<Form1*>(vb::Runtime::instance().loadedScreen("Form1"));
}

bool AdventureFixture::cellShows(const vb::PictureBox& box, int left, int top, const vb::Picture& picture) {
    // The picture as painting it on an empty canvas of the box's own format leaves it.
    QImage expected(picture.size(), box.canvas().format());
    expected.fill(Qt::transparent);
    QPainter(&expected).drawImage(0, 0, picture);
    // Left and Top go through vb::px before the crop, and the picture's own width and height bound
    // the region that is compared.
    return box.canvas().copy(vb::px(left), vb::px(top), picture.width(), picture.height()) == expected;
}

// Returns true at the first pixel with nonzero alpha, so a fully transparent canvas counts as not
// painted.
bool AdventureFixture::painted(const vb::PictureBox& box) {
    const QImage& canvas = box.canvas();
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) != 0) return true;
    return false;
}
