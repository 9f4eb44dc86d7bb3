#pragma once
// The painted scenes of Data/, each drawn at the size of the box that shows it.
#include <QImage>

namespace forge {

QImage logoScene();          // "VarLogo.jpg": splash, menu background, epilogue
QImage creditsTitleScene();  // "Script.jpg": the credits' title
QImage portalHallScene();    // "Portaly.jpg": the town's hall with the twelve portal niches
QImage epilogueScene();      // "epilog.jpg": the return to Seladon

enum class Land { Forest, Desert, Hell };
QImage arenaScene(Land land);  // "Lesik.jpg", "Poust.jpg", "Peklo.jpg"

enum class Race { Mage, Barbarian, Paladin };
QImage portraitScene(Race race);  // "Mage.jpg", "Barbar.jpg", "Paladin.jpg"

}  // namespace forge
