// Save files that a text editor saved again in Unicode (UTF-8 or UTF-16 with a byte-order mark)
// are read as the player left them, never as another hero: continued from the menu, the hero has
// his race, item, difficulty, meter, mana, quests and open gate; the next save writes the game's
// own Windows-1250 with the same values.
#include <QFile>
#include <QStringEncoder>
#include <functional>

#include "frontend/form2.h"
#include "platform/textfile.h"
#include "town_fixture.h"

namespace {

struct Encoding {
    const char* name;
    std::function<QByteArray(const QString&)> bytes;
};

QByteArray encoded(QStringConverter::Encoding encoding, const QByteArray& mark, const QString& text) {
    QStringEncoder encoder(encoding);
    return mark + QByteArray(encoder.encode(text));
}

const Encoding kEncodings[] = {
    {"UTF-8 with its mark", [](const QString& t) { return encoded(QStringConverter::Utf8, "\xEF\xBB\xBF", t); }},
    {"UTF-16 LE with its mark", [](const QString& t) { return encoded(QStringConverter::Utf16LE, "\xFF\xFE", t); }},
    {"UTF-16 BE with its mark", [](const QString& t) { return encoded(QStringConverter::Utf16BE, "\xFE\xFF", t); }},
};

class UnicodeFiles : public TownFixture {
protected:
    void write(const QString& file, const QByteArray& bytes) {
        QFile f(savePath("Hrdina/" + file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytesOf(const QString& file) {
        QFile f(savePath("Hrdina/" + file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(UnicodeFiles, AreReadAsThePlayerLeftThemAndSavedBackInTheGamesOwnText) {
    const QString svety = QString::fromUtf8(
        "[Varhelin]\r\nObtiznost=1\r\nVec=Meč Bastard\r\nRasa=Kouzelník\r\nKrize=17\r\nNedohrano=0\r\nSvet1=1\r\n");
    const QString hlavni = QString::fromUtf8(
        "[Varhelin]\r\nMana=70\r\nUkol1=Ano\r\nUkol2=Hotovo\r\nUkol3=Ne\r\nTag1=nic\r\nTag2=runa\r\nTag3=nic\r\n");
    for (const Encoding& e : kEncodings) {
        SCOPED_TRACE(e.name);
        restart();
        writeWorld("Svet3", 0, plain(), {{5, 5, "1"}});
        saveHero("Svet3");
        write("Postava.sav", e.bytes(vb::fromCp1250(bytesOf("Postava.sav"))));
        write("Svety.ini", e.bytes(svety));
        write("Hlavni.ini", e.bytes(hlavni));
        write("Hlavni.sav", e.bytes("Svet3\r\n"));

        continueFromMenu();
        EXPECT_TRUE(boxes().empty());
        Form1* f = screen();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->JmenoHrace.Caption(), "Hrdina");
        EXPECT_EQ(f->TaRasa.Caption(), QString::fromUtf8("Kouzelník"));
        EXPECT_EQ(f->JmenoZbrane.Caption(), QString::fromUtf8("Meč Bastard"));
        EXPECT_EQ(f->lblDiff.Caption(), "1");
        EXPECT_EQ(f->Kriticak.Caption(), "17");
        EXPECT_EQ(f->Mana.Value(), 70);
        EXPECT_EQ(f->Ukol2.Caption(), "Hotovo");
        EXPECT_EQ(f->Ukol2Tag.Caption(), "runa");
        EXPECT_EQ(f->Mapa.Tag(), "odemceno");

        click(f->UkazMenu);
        click(f->lblSave);
        EXPECT_EQ(f->lblHlavniInfo.Caption(), QString::fromUtf8("Hra úspěšně uložena!"));
        for (const char* file : {"Svety.ini", "Hlavni.ini"}) {
            const QByteArray saved = bytesOf(file);
            EXPECT_FALSE(saved.startsWith("\xEF\xBB\xBF") || saved.startsWith("\xFF\xFE") || saved.startsWith("\xFE\xFF"))
                << file;
            EXPECT_FALSE(saved.contains('\0')) << file;
        }
        EXPECT_EQ(iniKey("Rasa"), QString::fromUtf8("Kouzelník"));
        EXPECT_EQ(iniKey("Vec"), QString::fromUtf8("Meč Bastard"));
        EXPECT_EQ(iniKey("Obtiznost"), "1");
        EXPECT_EQ(iniKey("Svet1"), "1");
        EXPECT_EQ(iniKey("Ukol2"), "Hotovo");
        EXPECT_EQ(saveFile("Svety.ini").value(2), QString::fromUtf8("Vec=Meč Bastard"));
    }
}

// A file that only begins like a mark is the game's own text: a Windows-1250 Hlavni.sav of an even
// size whose first line is "˙ţ" (the bytes of UTF-16's mark) still lists its worlds after it.
TEST_F(UnicodeFiles, AFileThatOnlyBeginsLikeAMarkIsReadAsTheGamesText) {
    writeWorld("Svet3", 0, plain(), {{5, 5, "1"}});
    saveHero("Svet3");
    write("Hlavni.sav", vb::toCp1250(QString::fromUtf8("˙ţ\r\nSvet3\r\nSvet3\r\n")));
    continueFromMenu();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->Mapa.Tag(), "odemceno");
}

// Without Hlavni.ini, or with keys missing, the hero reads the defaults, and no message is shown.
TEST_F(UnicodeFiles, MissingFilesAndKeysStillReadAsTheDefaults) {
    saveHero("Svet1");
    write("Svety.ini", "\xEF\xBB\xBF[Varhelin]\r\nRasa=Barbar\r\n");
    continueFromMenu();
    EXPECT_TRUE(boxes().empty());
    Form1* f = screen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TaRasa.Caption(), "Barbar");
    EXPECT_EQ(f->JmenoZbrane.Caption(), "nic");
    EXPECT_EQ(f->lblDiff.Caption(), "2");
    EXPECT_EQ(f->Kriticak.Caption(), "10");
    EXPECT_EQ(f->Mana.Value(), 50);
    EXPECT_EQ(f->Ukol1.Caption(), "Ne");
}

}  // namespace
