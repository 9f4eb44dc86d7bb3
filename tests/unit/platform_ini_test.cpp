/*
 * Tests the private-profile reader and writer on ini files in a temporary game folder, comparing
 * raw bytes in cp1250 with CRLF line ends. Reads take a buffer size that caps the result at one
 * less than it, for stored values and defaults alike. Sections and keys match in any letter case.
 * Writes keep the rest of the file byte for byte: a key is replaced in place, a new key ends its
 * section, and a new section ends the file after a blank line.
 */
#include "platform/ini.h"

#include "platform/textfile.h"
#include "platform_fixtures.h"

namespace {

// get and put always address Svety.ini in the game folder; put writes to Varhelin unless another
// section is given.
class IniTest : public TempGameDir {
protected:
    // buffer is the byte count the caller reserves, so the result holds at most buffer - 1
    // characters.
    QString get(const QString& section, const QString& key, const QString& def, int buffer) const {
        return vb::GetPrivateProfileString(section, key, def, buffer, game("Svety.ini"));
    }
    void put(const QString& key, const QString& value, const QString& section = "Varhelin") const {
        vb::WritePrivateProfileString(section, key, value, game("Svety.ini"));
    }
    // A hand-made file with two sections, blank lines and free spacing.
    void writeSample() const {
        // Written as cp1250 bytes, so č, í and ě take one byte each, as the buffer cases below
        // count them.
        writeBytes("Svety.ini", vb::toCp1250(QString::fromUtf8(
                                    "[Varhelin]\r\n"
                                    "Obtiznost=2\r\n"
                                    "Vec=\r\n"
                                    "Rasa=Kouzelník\r\n"
                                    "Krize=123456789012\r\n"
                                    "  Mezera  =  dvě slova  \r\n"
                                    "Citat=\"v uvozovkách\"\r\n"
                                    "\r\n"
                                    "[Jina]\r\n"
                                    "Mana=77\r\n")));
    }
};

// Each key follows the last in the order of the calls, under one section header, and the file ends
// with CRLF.
TEST_F(IniTest, NewSvetyIniHasExactlyTheFourKeys) {
    put("Obtiznost", "2");
    put("Vec", QString::fromUtf8("Meč Bastard"));
    put("Rasa", "Barbar");
    put("Krize", "10");
    EXPECT_EQ(readBytes("Svety.ini"), vb::toCp1250(QString::fromUtf8(
                                          "[Varhelin]\r\nObtiznost=2\r\nVec=Meč Bastard\r\nRasa=Barbar\r\nKrize=10\r\n")));
    EXPECT_EQ(get("Varhelin", "Vec", "nic", 50), QString::fromUtf8("Meč Bastard"));
}

TEST_F(IniTest, ReadsFollowTheProfileRules) {
    writeSample();
    const struct {
        const char* section;
        const char* key;
        const char* def;
        int buffer;
        const char* expected;  // UTF-8
    } cases[] = {
        {"Varhelin", "Obtiznost", "1", 10, "2"},
        {"Varhelin", "Vec", "nic", 50, ""},                      // present but empty: not the default
        {"Varhelin", "Rasa", "Paladin", 10, "Kouzelník"},        // 9 characters in a 10-byte buffer
        {"Varhelin", "Rasa", "Paladin", 9, "Kouzelní"},
        {"Varhelin", "Krize", "10", 10, "123456789"},            // 12 characters cut to 9
        {"VARHELIN", "kRIZE", "10", 10, "123456789"},            // letter case does not matter
        {"Varhelin", "mezera", "", 50, "dvě slova"},             // blanks around key and value go
        {"Varhelin", "Citat", "", 50, "v uvozovkách"},           // so do surrounding quotes
        {"Varhelin", "Mana", "50", 10, "50"},                    // only in another section
        {"Jina", "Mana", "50", 10, "77"},
        {"Chybi", "Obtiznost", "2", 10, "2"},                    // missing section
        {"Varhelin", "Svet5", "0", 10, "0"},                     // missing key
        {"Varhelin", "Svet5", "dlouhá výchozí", 10, "dlouhá vý"},  // the default is cut alike
    };
    // Each case reads the same sample through get; the trace names the section and key of a
    // failing case.
    for (const auto& c : cases)
        EXPECT_EQ(get(c.section, c.key, c.def, c.buffer), QString::fromUtf8(c.expected)) << c.section << "/" << c.key;
}

// A missing file, even in a missing folder, is no error: the default comes back.
TEST_F(IniTest, MissingFileGivesTheDefault) {
    EXPECT_EQ(get("Varhelin", "Mana", "50", 10), "50");
    EXPECT_EQ(vb::GetPrivateProfileString("Varhelin", "Ukol1", "Ne", 10, game("Save\\Nikdo\\Hlavni.ini")), "Ne");
}

// 49 characters of ž plus the terminator fill the 50-byte buffer exactly, so a 50th character
// written is cut on reading.
TEST_F(IniTest, LongItemCodesSurviveTheFiftyByteBuffer) {
    const QString code49 = QString::fromUtf8("ž").repeated(49);
    put("Vec", code49);
    EXPECT_EQ(get("Varhelin", "Vec", "nic", 50), code49);
    put("Vec", code49 + "x");
    EXPECT_EQ(get("Varhelin", "Vec", "nic", 50), code49);
}

// KRIZE finds Krize: only its value changes, while the key's spelling and every other byte stay.
TEST_F(IniTest, ExistingKeyIsReplacedInPlace) {
    writeSample();
    const QByteArray before = readBytes("Svety.ini");
    put("KRIZE", "11");
    QByteArray expected = before;
    expected.replace("Krize=123456789012", "Krize=11");
    EXPECT_EQ(readBytes("Svety.ini"), expected);
}

// Svet1 lands before the blank line that closes Varhelin; jina finds Jina, the last section, so
// Nedohrano ends the file.
TEST_F(IniTest, NewKeyGoesToTheEndOfItsSection) {
    writeSample();
    const QByteArray before = readBytes("Svety.ini");
    put("Svet1", "1");
    put("Nedohrano", "0", "jina");
    QByteArray expected = before;
    expected.replace("\r\n\r\n[Jina]", "\r\nSvet1=1\r\n\r\n[Jina]");
    expected += "Nedohrano=0\r\n";
    EXPECT_EQ(readBytes("Svety.ini"), expected);
}

// A blank line is put before the new section header, after the existing section's last CRLF.
TEST_F(IniTest, NewSectionGoesToTheEndOfTheFile) {
    writeBytes("Hlavni.ini", "[Jina]\r\nA=1\r\n");
    vb::WritePrivateProfileString("Varhelin", "Mana", "50", game("Hlavni.ini"));
    EXPECT_EQ(readBytes("Hlavni.ini"), "[Jina]\r\nA=1\r\n\r\n[Varhelin]\r\nMana=50\r\n");
}

// Writing where the folder is missing throws nothing and creates no folder.
TEST_F(IniTest, WriteIntoAMissingFolderIsNotReported) {
    const QString path = game("Save\\Nikdo\\Svety.ini");
    EXPECT_EQ(errorOf([&] { vb::WritePrivateProfileString("Varhelin", "Krize", "10", path); }), 0);
    EXPECT_FALSE(QFileInfo::exists(real("Save")));
}

}  // namespace
