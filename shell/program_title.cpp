/*
 * Gives the fixed program title used for message box captions.
 */
#include "shell/program_title.h"

namespace fpservice {

QString ProgramTitle() {
    return QStringLiteral("Diagnostyka drukarek fiskalnych VORMENA");
}

}  // namespace fpservice
