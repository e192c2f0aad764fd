#pragma once

#include <string>
#include <string_view>

#include "core/charset.h"
#include "graphics/model/printout_header.h"

// The header on the wire ("#a" to program it, "^h" to read it) and in header text files.
namespace fp::gfx {

// The request that reads the header.
inline constexpr std::string_view kReadHeaderRequest = "^h";

// Open and save dialogs of header files.
extern const char* const kHeaderFileFilter;

// Checks the header, then builds the "#a" body: texts in the printer's character set.
std::string BuildHeaderPacket(const TPrintoutHeader& header, PrinterCharset set);

// Fills `header` (cleared first) from a framed reply, ESC "P" ... ESC "\". Texts come in
// `textSet` (the printer's replies are Mazovia; Windows takes them as they are). Leaves editing
// on every line and keeps the lines' widths. Does not run the check: the caller runs it
// after showing what came.
// Throws EInvalidPacketFrame for a text that is not a frame, EInvalidHeaderData for a body that
// is cut short, holds a count above 8 lines or 7 fields, a kind outside 1..8 or a value that is
// not a number.
void ParseHeaderReply(std::string_view reply, PrinterCharset textSet, TPrintoutHeader& header);

// A header file: one line, the framed packet with its checksum in printable notation. The
// file is read back in the set it was written in.
std::string HeaderFileText(const TPrintoutHeader& header, PrinterCharset set);
void ParseHeaderFile(std::string_view fileBytes, PrinterCharset set, TPrintoutHeader& header);

// Writes the file in one step; throws fp::Error with the user's message.
void SaveHeaderFile(const std::string& path, const TPrintoutHeader& header, PrinterCharset set);
void OpenHeaderFile(const std::string& path, PrinterCharset set, TPrintoutHeader& header);

}  // namespace fp::gfx
