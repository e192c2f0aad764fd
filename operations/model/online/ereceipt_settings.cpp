/*
 * Turns the e-receipt settings page's controls into the packet that sets them, and reads them back
 * from the printer's reply. The format is sent one above its item index and decoded one below, so
 * combo index 1 travels as 2 and comes back as 1.
 */
#include "operations/model/online/ereceipt_settings.h"

#include "core/command_names.h"
#include "frameio/packet_checks.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::online {

using namespace names::code;

namespace {

std::string Keyed(const EReceiptSettings& v) {
    return std::to_string(v.encryption) + '/' + std::to_string(v.format + 1) + '/' +
           std::to_string(v.protocol) + '/' + v.key + '\r';
}

}  // namespace

std::string EReceiptSendBody(EReceiptPage page, const EReceiptSettings& v) {
    switch (page) {
        case EReceiptPage::Basic: return kEReceiptSettings + v.server + '\r' + Keyed(v);
        // The server page sends the server alone, without the keyed fields.
        case EReceiptPage::Server: return std::string("1") + kEReceiptSettings + v.server + '\r';
        case EReceiptPage::Extended:
            // The extended page sends an empty server line, then the keyed fields, then mode,
            // time-out, display time and the internet check as 1 or 0, each ended by "/".
            return std::string("2") + kEReceiptSettings + "\r" + Keyed(v) + std::to_string(v.mode) +
                   '/' + v.confirmationTimeout + '/' + v.displayTime + '/' +
                   (v.internetCheck ? "1" : "0") + '/';
    }
    // This is reached only for a value outside the three pages, and gives an empty body.
    return {};
}

std::optional<std::string> EReceiptReadRequest(EReceiptPage page) {
    if (page == EReceiptPage::Basic) return kEReceiptSettingsRead;
    if (page == EReceiptPage::Extended) return std::string("1") + kEReceiptSettingsRead;
    return std::nullopt;
}

EReceiptReply DecodeEReceiptSettings(std::string_view reply, EReceiptPage page) {
    if (!IsFramed(reply)) throw EInvalidPacketFrame(reply);
    FieldReader fields(reply);
    fields.Skip(kEReceiptSettingsRead);
    EReceiptReply out;
    out.server = fields.Next("\r");
    out.encryption = NumberOr(fields.Next("/"));
    const int format = NumberOr(fields.Next("/"));
    // A format of 0, or one that is not a number, gives -1, which leaves the combo with no
    // selection.
    out.format = format > 0 ? format - 1 : -1;
    out.protocol = NumberOr(fields.Next("/"));
    out.key = fields.Next("\r");
    if (page == EReceiptPage::Extended) {
        out.mode = NumberOr(fields.Next("/"));
        out.confirmationTimeout = fields.Next("/");
        out.displayTime = fields.Next("/");
        out.internetCheck = fields.Next("/") == "1";
    }
    return out;
}

}  // namespace fp::ops::online
