#include "forge.h"
// Placeholder until the world compiler lands.
namespace forge { void forgeWorlds(const QString&, const QString&) {} }
