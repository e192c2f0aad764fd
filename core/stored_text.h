#pragma once

#include <string>
#include <string_view>

#include "core/charset.h"

namespace fp {

// Texts kept in sequence files hold native frames with Mazovia letters. For the IBM Latin 2 and
// ISO 8859-2 printers each frame gets its letters converted and a fresh checksum; for the other
// character sets the text goes out as stored. The result is sent with options 0.
std::string ReencodeStoredText(std::string_view text, PrinterCharset set);

}  // namespace fp
