#pragma once

#include <array>
#include <vector>

namespace fp::ops {

// The four contrast and backlight controls, in the order "^z" sends them.
enum ContrastControl { kLcd1Contrast, kLcd1Backlight, kKeyboardBacklight, kLcd2Contrast };

// A device type and the maxima of its controls; 0 where the device has no such control.
struct ContrastDevice {
    const char* name;  // UTF-8, as the combo shows it
    std::array<int, 4> maxima;
};

const std::vector<ContrastDevice>& ContrastDevices();

// How one control is shown for a device: a control the device lacks is disabled, ranges
// 0..100 and sits at 0; one it has starts at its maximum.
struct ContrastRange {
    bool enabled;
    int maximum;
    int position;
};
ContrastRange RangeOf(const ContrastDevice& device, ContrastControl control);

}  // namespace fp::ops
