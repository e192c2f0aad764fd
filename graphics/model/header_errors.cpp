/*
 * Builds the framing error's message, showing the received bytes in printable notation.
 */
#include "graphics/model/header_errors.h"

#include "core/notation.h"

namespace fp::gfx {

EInvalidPacketFrame::EInvalidPacketFrame(std::string_view received)
    : Error("Odebrany pakiet " + SequenceToText(received) + " ma nieprawidłową ramkę.") {}

}  // namespace fp::gfx
