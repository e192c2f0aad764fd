#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include "core/command_names.h"

namespace fp::ops::online {

// The USB modem of an online printer: its access point, SIM PIN, device and mode texts, and
// a flag byte.
struct UsbSettings {
    std::array<std::string, 4> texts;  // APN, PIN, device, mode
    std::string flags;
};
inline constexpr std::size_t kUsbPinField = 1;

// "@usb" four texts CR and the flags "/"; everything goes as typed.
std::string UsbSettingsBody(const UsbSettings& settings);
inline constexpr std::string_view kUsbSettingsRequest = fp::names::code::kUsbSettingsRead;
// The reply after "?usb": four texts CR and the flags "/". Throws EInvalidPacketFrame when the
// reply is not framed.
UsbSettings DecodeUsbSettings(std::string_view reply);

}  // namespace fp::ops::online
