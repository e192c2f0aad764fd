#pragma once

#include <QStringList>
#include <iosfwd>

namespace fpservice {

// `fpservice --packets N [--set NAME=VALUE]...`: builds the packets that operation page N
// would send from its controls, each set first, and prints one "OPTIONS<TAB>BODY" line per
// packet (BODY in printable notation). Nothing reaches a port and no window is shown.
// Returns the exit code: 0 done, 1 the page's own checks refused its controls, 2 an unknown
// page or control or a value a control cannot take (one line on `err`).
int RunPacketsDryRun(const QString& page, const QStringList& assignments, std::ostream& out,
                     std::ostream& err);

}  // namespace fpservice
