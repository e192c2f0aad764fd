/*
 * Lists the device types for the contrast page with the maximum of each of four controls, and
 * turns one maximum into how that control is shown. A device's row order in the array matches the
 * ContrastControl order.
 */
#include "operations/model/config/contrast_devices.h"

namespace fp::ops {

const std::vector<ContrastDevice>& ContrastDevices() {
    static const std::vector<ContrastDevice> devices = {
        {"ORVELL, ORVELL E", {7, 100, 100, 0}},
        {"MIRTEL E, SAVEK E", {127, 0, 0, 127}},
        {"TRIVELE", {0, 100, 100, 0}},
        {"MIRTEL E 4.00, SAVEK E 4.00", {127, 100, 100, 0}},
        {"DARVEN", {127, 0, 0, 0}},
        {"TRIVEL ONLINE, TRIVEL II ONLINE", {0, 100, 100, 0}},
        {"MIRTEL ONLINE, SAVEK ONLINE", {127, 100, 100, 0}},
        {"DARVEN ONLINE, SOLVAN", {127, 100, 0, 0}},
    };
    return devices;
}

ContrastRange RangeOf(const ContrastDevice& device, ContrastControl control) {
    const int maximum = device.maxima[static_cast<std::size_t>(control)];
    // A maximum of 0 means the device lacks the control, as DARVEN lacks keyboard backlight.
    // Otherwise the control spans 0 to its maximum and starts at the top.
    if (maximum == 0) return {false, 100, 0};
    return {true, maximum, maximum};
}

}  // namespace fp::ops
