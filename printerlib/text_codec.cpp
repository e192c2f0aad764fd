/*
 * Thin wrappers that route the library's text conversions to the core code-page routines. They
 * cover UTF-8 to Windows-1250 and back, Windows-1250 to the printer's Mazovia page, printer text
 * back to UTF-8, and a printable rendering of raw bytes. Only FieldText checks its input before
 * converting.
 */
#include "printerlib/text_codec.h"

#include "core/charset.h"
#include "core/cp1250.h"
#include "core/notation.h"
#include "printerlib/lib_error.h"

namespace fplib {

std::string Utf8ToAnsi(std::string_view utf8) {
    return fp::Utf8ToCp1250(utf8);
}

std::string FieldText(std::string_view utf8) {
    for (char c : utf8) {
        // The check runs on the UTF-8 bytes. ESC and CR are single ASCII bytes that never occur
        // inside a UTF-8 multi-byte sequence, so a byte match is exact.
        if (c == '\x1b' || c == '\r')
            throw LibraryError(kErrInvalidArgument, std::string("Invalid argument: the text \"") +
                                                        BytesToPrintable(utf8) + "\" holds " +
                                                        (c == '\r' ? "CR, which ends a field"
                                                                   : "ESC, which ends a command"));
    }
    return fp::Utf8ToCp1250(utf8);
}

std::string AnsiToUtf8(std::string_view ansi) {
    return fp::Cp1250ToUtf8(ansi);
}

std::string AnsiToMazovia(std::string_view ansi) {
    return fp::ToPrinterCharset(ansi, fp::PrinterCharset::Mazovia);
}

std::string PrinterTextToUtf8(std::string_view printerText) {
    // The printer's bytes are mapped back to Windows-1250 first, then to UTF-8.
    return fp::Cp1250ToUtf8(fp::FromPrinterCharset(printerText, fp::PrinterCharset::Mazovia));
}

std::string BytesToPrintable(std::string_view bytes) {
    return fp::ControlCharsToText(bytes);
}

}  // namespace fplib
