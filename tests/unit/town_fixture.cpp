/*
 * Sets up the town for tests. saveTownHero saves a hero via saveHero, then reads, edits and
 * rewrites its character file. showTown shows Form3 inside the runtime's dispatch with only the
 * name label set, and openTown then advances 500 ms so the town's restore runs.
 */
#include "town_fixture.h"

#include "platform/runtime.h"
#include "profiles/savefolder.h"

void TownFixture::saveTownHero(const std::function<void(profiles::PostavaSav&)>& edit, const QString& name) {
    saveHero("Vyber", name);
    profiles::PostavaSav hero = profiles::readCharacterFile(name);
    // An empty edit leaves the hero as saveHero wrote it, but the file is still rewritten.
    if (edit) edit(hero);
    profiles::writeCharacterFile(name, hero);
}

Form3& TownFixture::showTown(const QString& name) {
    Form3* opened = nullptr;
    runtime().dispatch([&] {
        Form3& t = vb::form<Form3>();
        t.Show();
        t.lblHrac.setCaption(name);
        opened = &t;
    });
    return *opened;
}

Form3& TownFixture::openTown(const QString& name) {
    Form3& t = showTown(name);
    advance(500);
    return t;
}

Form3* TownFixture::town() const { return static_cast<Form3*>(vb::Runtime::instance().loadedScreen("Form3")); }

QStringList TownFixture::bag(const Form3& t) {
    QStringList codes;
    for (int i = 0; i < 10; ++i) codes << t.Inventar(i).Tag();
    return codes;
}
