#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace fpsim {

inline constexpr std::size_t kDisplayLines = 8;
// The graphic customer display: 126 x 32 points, 4 bytes a column.
inline constexpr std::size_t kDisplayPictureBytes = 126 * 4;

// What the customer and operator displays show.
struct CustomerDisplay {
    enum class Mode { Cash, Clock, PriceNameSubtotal, NameSubtotal, Text, Picture, Off };
    Mode mode = Mode::Cash;
    std::array<std::string, kDisplayLines> lines;  // as received
    std::string operatorText;                      // as received
    unsigned negative = 0;                         // text lines shown in negative, bit per line
    std::vector<std::uint8_t> picture;             // a set bit is a point NOT lit
};

// The printer's peripherals and the reads the control pages make.
struct ControlState {
    CustomerDisplay display;
    int menuShown = 0;
    int feeds = 0;
    int cuts = 0;
    // The goods database read: the name of the record sent last; none before the first.
    bool goodsReading = false;
    std::optional<std::string> goodsLast;
    // The configuration-change read: event numbers still to be sent.
    std::deque<long> changesReading;
};

}  // namespace fpsim
