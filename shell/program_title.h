#pragma once

#include <QString>

namespace fpservice {

// The program's title, as its main window starts its caption: the caption of the message
// boxes that have no title of their own.
QString ProgramTitle();

}  // namespace fpservice
