/*
 * Formats fiscal-memory records and event-log events as indented label lines that end in CR LF.
 */
#include "printerlib/memory_params.h"

namespace fplib {

std::string FiscalMemoryRecord::Text() const {
    std::string text =
        "   Type: " + std::to_string(type) + "\r\n   Kind: " + std::to_string(kind) + "\r\n";
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += "   Field " + std::to_string(i + 1) + ": " + fields[i] + "\r\n";
    return text;
}

std::string FMEvent::Text() const {
    return "   Number: " + std::to_string(number) + "\r\n   Type: " + std::to_string(type) +
           "\r\n   Data: " + data + "\r\n";
}

}  // namespace fplib
