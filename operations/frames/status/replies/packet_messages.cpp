/*
 * Builds the Polish messages for a received packet whose frame or checksum is wrong, with the
 * packet's bytes shown and its control characters turned into text.
 */
#include "packet_messages.h"

#include "notation.h"

namespace fp::ops {

std::string InvalidFrameMessage(std::string_view reply) {
    return "Odebrany pakiet " + ControlCharsToText(reply) + " ma nieprawidłową ramkę.";
}

std::string InvalidCrcMessage(std::string_view reply) {
    return "Odebrany pakiet " + ControlCharsToText(reply) + " ma nieprawidłową sumę kontrolną.";
}

}  // namespace fp::ops
