/*
 * Builds the body that sets a USB modem's four texts and flag byte, and decodes the read reply
 * into the same structure, so a value that was read can be edited and sent back in the same
 * layout.
 */
#include "operations/model/online/usb_settings.h"

#include "core/command_names.h"
#include "frameio/packet_checks.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::online {

using namespace names::code;

std::string UsbSettingsBody(const UsbSettings& settings) {
    std::string body = kUsbSettings;
    // Every text ends with CR, even an empty one, so the field positions stay fixed.
    for (const std::string& text : settings.texts) body += text + '\r';
    return body + settings.flags + '/';
}

UsbSettings DecodeUsbSettings(std::string_view reply) {
    if (!IsFramed(reply)) throw EInvalidPacketFrame(reply);
    FieldReader fields(reply);
    fields.Skip(kUsbSettingsRead);
    UsbSettings out;
    // The fields fill in array order, APN first, which is the order UsbSettingsBody writes them.
    for (std::string& text : out.texts) text = fields.Next("\r");
    out.flags = fields.Next("/");
    return out;
}

}  // namespace fp::ops::online
