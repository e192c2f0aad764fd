#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace fpservice {

// Engine messages are UTF-8 with Windows line breaks.
QString FromEngine(std::string_view text);
// Printer and file texts are Windows-1250 bytes.
QString From1250(const std::string& bytes);
std::string To1250(const QString& text);
// Windows-1250 names for a list or combo box.
QStringList List1250(const std::vector<std::string>& items);
// True when the text survives the trip to Windows-1250 and back.
bool Fits1250(const QString& text);

// A Windows open/save dialog filter ("Text (*.txt)|*.txt|...") in Qt's form. "*.*" means
// every file there; Linux names often have no dot, so it becomes "*".
QString QtFileFilter(const QString& windowsFilter);

}  // namespace fpservice
