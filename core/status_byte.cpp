/*
 * Checks a one-byte answer against the form its ENQ or DLE request demands, lets any byte pass for
 * other requests, and words the error for a mismatch.
 */
#include "core/status_byte.h"

#include "core/framing.h"
#include "core/notation.h"

namespace fp {

bool IsStatusAnswer(char request, std::uint8_t status) {
    if (request == ctl::ENQ) return IsEnqStatus(status);
    if (request == ctl::DLE) return IsDleStatus(status);
    return true;
}

std::string NotAStatusMessage(char request, const std::string& received) {
    const char* name = request == ctl::DLE ? "DLE" : "ENQ";
    return "Drukarka odesłała " + SequenceToText(received) + " zamiast odpowiedzi na pytanie " +
           name + ": błąd transmisji.";
}

}  // namespace fp
