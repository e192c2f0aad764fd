#pragma once

#include <QStringList>
#include <iosfwd>

namespace fpservice {

// `fpservice --packets N [--set NAME=VALUE]... [--option NAME=VALUE]...`: builds the packets
// that operation page N would send from its controls, each set first, and prints one
// "OPTIONS<TAB>BODY" line per packet (BODY in printable notation). Nothing reaches a port and
// no window is shown. The options are the program settings that bodies carry: CashName,
// CashierName, IgnoredParameter (texts), Charset (0 WINDOWS, 1 IBM LATIN 2, 2 ISO 8859-2,
// 3 MAZOVIA, the default) and ProtocolKind (0 VORMENA, the default, 1 HUGIN SVEDA, 2 OPTIMUS
// TAXI, 3 VORMENA R42).
// Returns the exit code: 0 done, 1 the page's own checks refused its controls, 2 an unknown
// page, control or option, or a value it cannot take (one line on `err`).
int RunPacketsDryRun(const QString& page, const QStringList& assignments,
                     const QStringList& options, std::ostream& out, std::ostream& err);

}  // namespace fpservice
