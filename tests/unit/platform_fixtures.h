#pragma once
// Shared by the platform service tests: a temporary game folder with raw-byte helpers, and the
// number of the run-time error a call throws.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/paths.h"

class TempGameDir : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = vb::GameDir();
        vb::setGameDir(dir_.path());
    }
    void TearDown() override { vb::setGameDir(previous_); }

    // The game's own form of a path below the game folder: GameDir & "\" & relative.
    static QString game(const QString& relative) { return vb::GameDir() + "\\" + relative; }
    // The real path of a relative name ("/" separators) in the game folder.
    QString real(const QString& relative) const { return dir_.filePath(relative); }

    void makeFolder(const QString& relative) const { ASSERT_TRUE(QDir(dir_.path()).mkpath(relative)); }
    void writeBytes(const QString& relative, const QByteArray& bytes) const {
        QFile file(real(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray readBytes(const QString& relative) const {
        QFile file(real(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Runs `call` and returns the number of the RuntimeError it throws, or 0 when it throws none.
template <typename Call>
int errorOf(Call&& call) {
    try {
        call();
    } catch (const vb::RuntimeError& e) {
        return e.number();
    }
    return 0;
}
