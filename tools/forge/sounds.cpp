#include "forge.h"
// Placeholder until the sound forge lands.
namespace forge { void forgeSounds(const QString&) {} }
