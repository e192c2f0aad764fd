#pragma once

#include <QString>
#include <string>

namespace fpdocs {

// Document texts are 8-bit: Windows-1250 in the Polish layout, Windows-1251 in the
// Macedonian one. They become QStrings only where a window shows or takes them.
QString FromDoc(const std::string& bytes, bool cyrillic);
std::string ToDoc(const QString& text, bool cyrillic);

}  // namespace fpdocs
