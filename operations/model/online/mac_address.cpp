/*
 * Checks the text of a MAC address and builds the packet that sets it.
 */
#include "operations/model/online/mac_address.h"

#include <cctype>

#include "core/command_names.h"
#include "core/errors.h"

namespace fp::ops::online {

using namespace names::code;

bool IsMacAddress(std::string_view address) {
    constexpr std::size_t kLength = 17;  // "00:1A:2B:3C:4D:5E"
    if (address.size() != kLength) return false;
    for (std::size_t i = 0; i < kLength; ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        // Positions 2, 5, 8, 11 and 14 must be colons and the rest hex digits of either case, so
        // "00:1a:2B:3C:4D:5E" passes.
        if (i % 3 == 2 ? c != ':' : !std::isxdigit(c)) return false;
    }
    return true;
}

std::string MacAddressBody(std::string_view address) {
    if (!IsMacAddress(address))
        throw Error("Nieprawidłowy adres MAC \"" + std::string(address) +
                    "\": wpisz sześć par cyfr szesnastkowych rozdzielonych dwukropkami, "
                    "na przykład 00:1A:2B:3C:4D:5E.");
    // The address goes out as typed, with the case of its letters unchanged.
    return kMacAddress + std::string(address) + '/';
}

}  // namespace fp::ops::online
