#include "forge.h"
// Placeholder until the Data forge lands.
namespace forge { void forgeData(const QString&, const QString&) {} }
