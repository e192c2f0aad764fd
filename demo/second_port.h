#pragma once

#include <string>

namespace fpdemo {

// The checksum of the printer's second computer port: the character at position p (from 1),
// shifted left by (p - 1) mod 9 bits and cut to 16 bits, XORed into 0; four upper-case
// hexadecimal digits. "abc" gives "0129".
std::string SecondPortChecksum(const std::string& text);

// The message the demo sends to the second port: STX "DA#12" four blanks ETX and the
// checksum of everything after STX.
std::string SecondPortMessage();

}  // namespace fpdemo
