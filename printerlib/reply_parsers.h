#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/graphic_packets.h"
#include "printerlib/animation_schedule.h"
#include "printerlib/date_time.h"
#include "printerlib/info_block.h"
#include "printerlib/invoice_params.h"
#include "printerlib/memory_params.h"
#include "printerlib/prn_info.h"
#include "printerlib/receipt_params.h"

namespace fplib {

// Decoders of the printer's reply bodies (the text between ESC "P" and ESC "\"). A reply that
// is not of the expected form throws LibraryError (kErrBadReply).

// Throws the bad-reply error naming (the start of) the body.
[[noreturn]] void BadReply(std::string_view body);
// The body without its two checksum digits, which must match.
std::string Checked(std::string_view body);

// "code#Zcommand": the error report sent after a command; nullopt for another reply.
std::optional<int> ErrorReportCode(std::string_view body);

// "2#X...": the full status ("23#s"), checksum checked.
PrinterStatus ParseStatus(std::string_view body);
// "1#Cyy;mm;dd;hh;mm;"
DateTime ParseClock(std::string_view body);
// "1#Rname": the device name of "#v".
std::string ParseDeviceName(std::string_view body);
// "1#Vversion/build/": the program version of "1$v".
std::string ParseProgramVersion(std::string_view body);
// "1#Ecode": "#n".
int ParseLastErrorCode(std::string_view body);
// "24#X..." fiscal memory summary with the current receipt's value per rate A..G.
// The open document's values count only when it is of the kind asked for (`ofThisKind`);
// otherwise they read as zero.
InfoBlock ParseFiscalMemorySummary(std::string_view body, AmountList& receiptSales,
                                   bool ofThisKind = true);
// "n$I" + fields + checksum: one device information block.
InfoBlock ParseInfoBlock(std::string_view body, const InfoBlockKind& kind);
// "$G" blocked "/" rate "/": true when the article may be sold (not blocked).
bool ParseSaleAllowed(std::string_view body);
// "?e" printout number "/" state "/".
EReceiptStatus ParseEReceiptStatus(std::string_view body);
// "kind?l" + fields + checksum: the kind and the fields text; nullopt for an end marker (a
// body shorter than 4 bytes).
std::optional<std::pair<int, std::string>> SplitLastReceiptReply(std::string_view body);

// The whole number that follows `code` in the body, up to "/" or the end ("1@p120/").
long long ParseNumberAfter(std::string_view body, std::string_view code);

// "^c" + number CR value CR pairs + checksum: the printer's option values.
std::vector<std::pair<int, std::string>> ParseOptionValues(std::string_view body);

// "50#X" number "/" zero totals "/" [invoices "/"] + checksum: the last document.
DocumentInfo ParseLastDocument(std::string_view body);

// "1#R" amount "/": the value of the open document ("&r").
Currency ParseCurrentDocumentValue(std::string_view body);

// "?EPAR" server CR encryption "/" format "/" protocol "/" key CR, and with `extended` the
// mode, time-out, display time and internet check, each with "/".
InfoBlock ParseEReceiptSettings(std::string_view body, bool extended);
// "?SERW" kind "/" address CR.
InfoBlock ParseServerAddress(std::string_view body);
// "?usb" modem APN CR, PIN CR, device CR, mode CR, flags "/": the modem's and the other device's.
void ParseUsbSettings(std::string_view body, InfoBlock& modem, InfoBlock& other);

// "$si" name CR version CR checksum CR: the program's name and version.
std::pair<std::string, std::string> ParseProgramNameVersion(std::string_view body);

// "kind;flag;flag#X" fields + checksum: one fiscal memory record, its fields split at ";",
// "/" and CR.
FiscalMemoryRecord ParseFiscalMemoryRecord(std::string_view body);
// "40#X" number "/" type "/" size "/" data CR: one event; number 0 ends the read.
FMEvent ParseEvent(std::string_view body);
// "210#X;" number ";" label CR last JPK identifier CR written CR free CR capacity CR.
InfoBlock ParseProtectedMemoryInfo(std::string_view body);

// "$sdid" or "$sdf" then "Label=value" lines each ended by CR.
InfoBlock ParseLabelledLines(std::string_view body, std::string_view code);
// "$sdr" index "/" end "/" hexadecimal bytes CR: one packet of the electronic copy.
struct CopyPacket {
    int index = 0;
    bool end = false;
    std::string bytes;
};
CopyPacket ParseCopyPacket(std::string_view body);

// "@PMD" JPK identifier "/" printout number "/" packet "/" end "/" hexadecimal bytes CR: one
// packet of a JPK read.
struct JpkPacket {
    long long jpkId = 0;
    long long printout = 0;
    long long index = 0;
    bool end = false;
    std::string bytes;
};
JpkPacket ParseJpkPacket(std::string_view body);

// "?PROC" last shipping CR last correct shipping CR JPK records to ship "/" last shipped "/".
RepositoryDataTransferInfo ParseRepositoryTransfers(std::string_view body);

// "10@A" checksum "/" + checksum: an animation file's checksum, empty when there is none.
std::string ParseAnimationChecksum(std::string_view body);
// "30@A" names joined by ";" "/" + checksum: the animation files the printer holds.
std::vector<std::string> ParseAnimationList(std::string_view body);
// "41@A" id "/" active "/" name CR, then the start and end dates (yy/mm/dd/), the start and
// end times (hh/nn/ss/), days, repetitions, default, clock alignment and clock visible, each
// ended by "/", + checksum: one animation schedule; nothing when the reply is the id alone.
std::optional<AnimationSchedule> ParseAnimationSchedule(std::string_view body);
// "^f"/"^F" four fields and the data text up to CR, + checksum: one piece of a stored
// printout graphic.
fp::gfx::GraphicChunk ParseBitmapPiece(std::string_view body);
// The same form with the graphic's checksum as its text; empty when none is stored.
std::string ParseBitmapChecksum(std::string_view body);

// Fills the typed printout members from the printout block.
PrintoutInfoData PrintoutInfoFrom(const InfoBlock& block);

}  // namespace fplib
