/*
 * Builds the body that asks for copies from protected memory, chosen either by printout numbers or
 * by date-times.
 */
#include "operations/model/online/protected_copies.h"
#include "core/command_names.h"

namespace fp::ops::online {

using namespace names::code;

std::string ProtectedCopiesBody(CopiesRange range, std::string_view from, std::string_view to) {
    const std::string a(from), b(to);
    const std::string body = std::to_string(static_cast<int>(range)) + kProtectedPrint;
    // Numbers go in the slash pair and the CR pair is zeroed; for example Numbers, "5", "9" gives
    // "0@PR5/9/0\r0\r".
    if (range == CopiesRange::Numbers) return body + a + '/' + b + "/0\r0\r";
    return body + "0/0/" + a + '\r' + b + '\r';
}

}  // namespace fp::ops::online
