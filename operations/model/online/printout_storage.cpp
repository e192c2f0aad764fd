/*
 * Builds the body that stores a text in one of the printer's numbered printout places, or asks it
 * to print that place when no text is given.
 */
#include "operations/model/online/printout_storage.h"

#include "core/command_names.h"
#include "core/errors.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::online {

using namespace names::code;

std::string PrintoutStorageBody(std::string_view place, const std::optional<std::string>& text) {
    const auto n = WholeNumber(place);
    // The place must parse as a whole number in 1 .. kPrintoutPlaces, or nothing is built; for
    // example "11" or "x" throws.
    if (!n || *n < 1 || *n > kPrintoutPlaces)
        throw Error("Numer miejsca wydruku \"" + std::string(place) +
                    "\" musi być liczbą od 1 do " + std::to_string(kPrintoutPlaces) + ".");
    std::string body = kPrintoutStorage + std::to_string(*n) + '/';
    if (text) body += *text + '\r';
    return body;
}

}  // namespace fp::ops::online
