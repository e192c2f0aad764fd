#pragma once

#include <string>
#include <string_view>

namespace fplib {

// Text helpers for callers that build raw packets.

// UTF-8 -> Windows-1250 ("?" for what the code page lacks), and back.
std::string Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);
// A caller's text for one field of a command: UTF-8 -> Windows-1250. ESC would end the
// command and CR the field early, splitting it on the wire: both are refused (LibraryError).
std::string FieldText(std::string_view utf8);
// Windows-1250 -> the Mazovia code page (the 18 Polish letters; other bytes unchanged).
std::string AnsiToMazovia(std::string_view ansi);
// A text the printer sent, in its code page (Mazovia) -> UTF-8.
std::string PrinterTextToUtf8(std::string_view printerText);
// Bytes 0x20..0x7A as themselves, control bytes as "<NUL>".."<US>" (TAB "<WCK>"), every
// other byte as "<#$HH>".
std::string BytesToPrintable(std::string_view bytes);

}  // namespace fplib
