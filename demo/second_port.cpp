/*
 * Computes the second-port checksum, a 16-bit XOR of character codes shifted by position modulo 9,
 * and frames the fixed demo message with it; codes are read as unsigned so bytes above 127 add no
 * sign bits.
 */
#include "demo/second_port.h"

#include <cstdint>
#include <cstdio>

namespace fpdemo {

std::string SecondPortChecksum(const std::string& text) {
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint16_t code = static_cast<unsigned char>(text[i]);
        sum ^= static_cast<std::uint16_t>(code << (i % 9));
    }
    char out[8];
    std::snprintf(out, sizeof out, "%04X", static_cast<unsigned>(sum));
    return out;
}

std::string SecondPortMessage() {
    const std::string text = std::string("DA#12    ") + '\x03';
    return '\x02' + text + SecondPortChecksum(text);
}

}  // namespace fpdemo
