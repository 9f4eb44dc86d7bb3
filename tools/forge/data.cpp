// Data/: the button faces, the painted scenes and the bestiary pages.
#include <functional>

#include "faces.h"
#include "forge.h"
#include "pages.h"
#include "scenes.h"

namespace forge {

// Only rows whose target starts with "Data/" are drawn here; mid(4) drops "Data" but keeps the
// slash, so "Data/ok.bmp" is written to dataDir + "/ok.bmp".
void forgeData(const QString& assetsDir, const QString& dataDir) {
    for (const Face& face : readFaces(assetsDir)) {
        if (face.target.startsWith("Data/"))
            writeImage(buttonFace(face.word, face.size), dataDir + face.target.mid(4));
    }
    // Each entry pairs a file name with a painter that takes no arguments; the lambdas fix the
    // land or race, so one loop can paint and write all ten scenes.
    const std::pair<const char*, std::function<QImage()>> scenes[] = {
        {"VarLogo.jpg", logoScene},
        {"Script.jpg", creditsTitleScene},
        {"Portaly.jpg", portalHallScene},
        {"epilog.jpg", epilogueScene},
        {"Lesik.jpg", [] { return arenaScene(Land::Forest); }},
        {"Poust.jpg", [] { return arenaScene(Land::Desert); }},
        {"Peklo.jpg", [] { return arenaScene(Land::Hell); }},
        {"Mage.jpg", [] { return portraitScene(Race::Mage); }},
        {"Barbar.jpg", [] { return portraitScene(Race::Barbarian); }},
        {"Paladin.jpg", [] { return portraitScene(Race::Paladin); }},
    };
    // The scene names carry no slash, so one is added between dataDir and the name.
    for (const auto& [file, paint] : scenes) writeImage(paint(), dataDir + "/" + file);
    writeBestiaryPages(assetsDir + "/bestiary", dataDir);
}

}  // namespace forge
