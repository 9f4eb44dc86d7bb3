/*
 * SaveSetting, GetSetting and DeleteSetting keep values in an INI file named after the application
 * and section. SetUp points QSettings' user-scope INI files at a temporary folder, so each test
 * starts empty and no real settings are touched.
 */
#include "platform/settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Must happen before the first setting is written, or the file would go to the user's own
        // configuration.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    QTemporaryDir dir_;
};

TEST_F(SettingsTest, ValuesAreStoredExactlyAndOutliveTheObject) {
    // Backslashes, quotes, a comma and Czech letters all have to come back unchanged.
    const QString song = QString::fromUtf8("C:\\Hudba\\Píseň \"1\", nová.mp3");
    vb::SaveSetting("Varhelin", "Hudba", "SkladbaLoad", song);
    vb::SaveSetting("Varhelin", "Hudba", "Vypnuta", "Ne");
    EXPECT_TRUE(QFileInfo(dir_.filePath("Varhelin/Varhelin.ini")).isFile());

    // A new QSettings object reads from the disk, which shows the value was written out and was
    // not only held in memory.
    QSettings fresh(QSettings::IniFormat, QSettings::UserScope, "Varhelin", "Varhelin");
    EXPECT_EQ(fresh.value("Hudba/SkladbaLoad").toString(), song);
    EXPECT_EQ(vb::GetSetting("Varhelin", "Hudba", "SkladbaLoad", ""), song);
    EXPECT_EQ(vb::GetSetting("Varhelin", "Hudba", "Vypnuta", "Ano"), "Ne");
}

TEST_F(SettingsTest, MissingKeyGivesTheDefault) {
    EXPECT_EQ(vb::GetSetting("Varhelin", "Hudba", "Vypnuta", "Ano"), "Ano");
    vb::SaveSetting("Varhelin", "Hudba", "Zvuky", "Zap");
    // A key is found only under its own application and section: another section, or another
    // application, gives the default.
    EXPECT_EQ(vb::GetSetting("Varhelin", "Jine", "Zvuky", "Vyp"), "Vyp");
    EXPECT_EQ(vb::GetSetting("Jina hra", "Hudba", "Zvuky", "Vyp"), "Vyp");
}

TEST_F(SettingsTest, DeletedKeyReadsAsMissing) {
    vb::SaveSetting("Varhelin", "Hudba", "SkladbaLoad", "/tmp/a.mp3");
    vb::SaveSetting("Varhelin", "Hudba", "Vypnuta", "Ne");
    vb::DeleteSetting("Varhelin", "Hudba", "SkladbaLoad");
    EXPECT_EQ(vb::GetSetting("Varhelin", "Hudba", "SkladbaLoad", ""), "");
    EXPECT_EQ(vb::GetSetting("Varhelin", "Hudba", "Vypnuta", "Ano"), "Ne");
    // Deleting a key that does not exist raises no error and leaves the other keys alone.
    vb::DeleteSetting("Varhelin", "Hudba", "SkladbaLoad");  // already gone: nothing happens
    EXPECT_EQ(vb::GetSetting("Varhelin", "Hudba", "Vypnuta", "Ano"), "Ne");
}

}  // namespace
