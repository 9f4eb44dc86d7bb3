/*
 * Gives each test its own temporary game folder linked to the built game and a fresh headless
 * session. SetUp builds both, restart empties Save and config and builds again, and relaunch keeps
 * the files but replaces the session. Clicks and mouse buttons assert that the control is visible
 * and uncovered at its centre before acting, and everything records the whole temporary tree for
 * comparing two moments.
 */
#include "support/game_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "frontend/screens.h"
#include "platform/control.h"
#include "platform/form.h"

void GameFixture::SetUp() {
    ASSERT_TRUE(tmp_.isValid());
    gameDir_ = tmp_.path() + "/game";
    QDir().mkpath(gameDir_ + "/Save");
    QDir().mkpath(tmp_.path() + "/config");
    // Links, not copies, of the built game; ownCopyOf replaces one folder with real files.
    for (const char* part : {"Data", "Maps", "Zvuk", "varhelin-sound.so"})
        QFile::link(QString(VARHELIN_BUILT_GAME_DIR) + "/" + part, gameDir_ + "/" + part);
    registerScreens();
    session_.reset();  // a test that starts afresh ends its previous session first
    session_ = std::make_unique<vb::HeadlessSession>(gameDir_, tmp_.path() + "/config");
}

void GameFixture::TearDown() { session_.reset(); }

void GameFixture::restart() {
    // The old session ends before its Save and config are removed; SetUp then builds a new one
    // over the emptied folders.
    TearDown();
    QDir(gameDir_ + "/Save").removeRecursively();
    QDir(tmp_.path() + "/config").removeRecursively();
    SetUp();
}

void GameFixture::relaunch() {
    // The old session goes before the new one is made, so the two never live at once; the files on
    // disk stay.
    session_.reset();
    session_ = std::make_unique<vb::HeadlessSession>(gameDir_, tmp_.path() + "/config");
}

namespace {
// What a player's pointer meets at the middle of the control: the control itself, not another one
// drawn above it (a panel's button under the button that opens the panel would never be clicked).
QString coveredBy(const vb::Control& control) {
    // Empty when the control has no widget, or when the widget under its centre is the control or
    // one of its children. Otherwise gives the Name of the nearest control owning that widget or
    // an ancestor below the window, and failing that the Qt class name.
    QWidget* own = control.widget();
    if (!own) return {};
    QWidget* window = own->window();
    QWidget* hit = window->childAt(own->mapTo(window, own->rect().center()));
    if (!hit || hit == own || own->isAncestorOf(hit)) return {};
    for (QWidget* w = hit; w && w != window; w = w->parentWidget())
        for (const vb::Control* other : control.form().controls())
            if (other->widget() == w) return other->Name();
    return hit->metaObject()->className();
}
}  // namespace

void GameFixture::click(vb::Control& control, int button) {
    // Each assert stops the click at the first failure: visible, then uncovered, then enabled.
    ASSERT_TRUE(control.effectivelyVisible()) << control.Name().toStdString() << " is not visible";
    ASSERT_EQ(coveredBy(control), QString()) << control.Name().toStdString() << " lies under another control";
    ASSERT_TRUE(control.effectivelyEnabled()) << control.Name().toStdString() << " is not enabled";
    control.playerClickSequence(button);
}

void GameFixture::mouseDown(vb::Control& control, int button) {
    ASSERT_TRUE(control.effectivelyVisible()) << control.Name().toStdString() << " is not visible";
    ASSERT_EQ(coveredBy(control), QString()) << control.Name().toStdString() << " lies under another control";
    // Unlike click, nothing here checks that the control is enabled.
    control.playerMouseDown(button, 0, 0, 0);
}

void GameFixture::mouseUp(vb::Control& control, int button) {
    ASSERT_TRUE(control.effectivelyVisible()) << control.Name().toStdString() << " is not visible";
    ASSERT_EQ(coveredBy(control), QString()) << control.Name().toStdString() << " lies under another control";
    control.playerMouseUp(button, 0, 0, 0);
}

void GameFixture::key(vb::Form& screen, int keyCode) {
    ASSERT_TRUE(screen.Visible()) << screen.Name().toStdString() << " is not shown";
    screen.playerKeyStroke(keyCode, 0);
}

std::vector<QString> GameFixture::boxes() {
    std::vector<QString> texts;
    for (const auto& box : session_->takeBoxes()) texts.push_back(box.title + " | " + box.text);
    return texts;
}

void GameFixture::ownCopyOf(const QString& folder) {
    const QString link = gameDir_ + "/" + folder;
    // The link goes first, so mkpath makes a real folder; only plain files are copied, not
    // subfolders.
    QFile::remove(link);
    QDir().mkpath(link);
    const QDir source(QString(VARHELIN_BUILT_GAME_DIR) + "/" + folder);
    for (const QString& name : source.entryList(QDir::Files)) QFile::copy(source.filePath(name), link + "/" + name);
}

namespace {

// An entry as a snapshot records it; a FIFO is never opened, so a snapshot cannot wait on one.
QByteArray entryText(const QFileInfo& f) {
    if (f.isSymLink()) return "-> " + f.symLinkTarget().toUtf8();
    if (f.isDir()) return "dir";
    if (!f.isFile()) return "special";
    QFile file(f.filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

std::map<QString, QByteArray> GameFixture::everything() const {
    const QString root = tmp_.path();
    std::map<QString, QByteArray> found;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        // Keyed by the path below the temporary root, leading slash kept, as "/game/Save/..."; the
        // iterator does not follow links into other folders.
        found[f.filePath().mid(root.size())] = entryText(f);
    }
    return found;
}
