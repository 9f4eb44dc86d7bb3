// The fuzz targets' seed corpus and every input that ever broke a reader, replayed through the same
// targets in the regular test run (no clang needed), so a fixed fault stays fixed.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "fuzz/targets.h"

namespace {

using Target = void (*)(const std::uint8_t*, std::size_t);

struct Corpus {
    const char* name;
    Target target;
};

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The game's worlds, each as the world target takes it: the .map bytes, a NUL byte, the .obk bytes.
QList<std::pair<QString, QByteArray>> worlds(const QString& folder) {
    QList<std::pair<QString, QByteArray>> found;
    for (const QString& map : QDir(folder).entryList({"*.map"}, QDir::Files)) {
        const QString base = folder + '/' + map.chopped(4);
        found.append({base, fileBytes(base + ".map") + '\0' + fileBytes(base + ".obk")});
    }
    return found;
}

void PrintTo(const Corpus& c, std::ostream* os) { *os << c.name; }

class FuzzReplay : public ::testing::TestWithParam<Corpus> {};

TEST_P(FuzzReplay, EveryKeptInputPasses) {
    const Corpus& c = GetParam();
    QList<std::pair<QString, QByteArray>> inputs;
    for (const char* kind : {"corpus", "regressions"}) {
        const QString folder = QString(VARHELIN_SOURCE_DIR) + "/tests/fuzz/" + kind + '/' + c.name;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            inputs.append({folder + '/' + name, fileBytes(folder + '/' + name)});
    }
    if (QString(c.name) == "svet") {
        inputs += worlds(QString(VARHELIN_SOURCE_DIR) + "/tests/worlds");
        inputs += worlds(QString(VARHELIN_BUILT_GAME_DIR) + "/Maps");
    }
    ASSERT_FALSE(inputs.isEmpty());
    for (const auto& [path, bytes] : inputs) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_NO_THROW(c.target(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzReplay,
                         ::testing::Values(Corpus{"ini", fuzz::ini}, Corpus{"postava", fuzz::postava},
                                           Corpus{"hlavniSav", fuzz::hlavniSav},
                                           Corpus{"nedokonceno", fuzz::nedokonceno}, Corpus{"svet", fuzz::svet},
                                           Corpus{"recovery", fuzz::recovery}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
