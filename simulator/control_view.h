#pragma once

#include <optional>
#include <string>
#include <vector>

#include "simulator/printer_state.h"

namespace fpsim {

// The control verbs a window on the printer uses; nothing for any other verb.
//   "roll FROM"                 -> RollAnswer (printed_roll.h)
//   "display"                   -> "display: mode=MODE negative=MASK operator=TEXT
//                                   lines=TEXT,...,TEXT picture=HEX|-"
//   "cover [open|close]"        -> "cover: open" | "cover: closed"
//   "paper [end|load]"          -> "paper: out" | "paper: in"
// MODE is cash, clock, price-name-subtotal, name-subtotal, text, picture or off; the eight
// display lines and the operator's text are percent-encoded UTF-8; the picture is its 504
// bytes in hexadecimal, column by column, 4 bytes a column, a set bit a point not lit.
std::optional<std::string> ViewAnswer(const std::vector<std::string>& words, PrinterState& state);

}  // namespace fpsim
