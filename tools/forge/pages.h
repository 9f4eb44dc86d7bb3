#pragma once
#include <QString>

namespace forge {

// The bestiary pages 1.txt to 22.txt: UTF-8 sources to Windows-1250 with CR LF.
void writeBestiaryPages(const QString& sourceDir, const QString& dataDir);

}  // namespace forge
