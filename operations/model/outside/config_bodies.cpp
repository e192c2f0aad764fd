/*
 * Builds the command bodies for non-fiscal printout options, descriptors, the drug order and the
 * network settings and service. Free texts go through BodyContext::Text before they join the body.
 * Each IP address is checked and rewritten by NormalisedIp as four three-digit numbers, then
 * right-aligned to 15 columns. Ports that are not plain digits are sent as "0". The two network
 * bodies throw fp::Error with a Polish message naming the field whose address is wrong.
 */
#include "operations/model/outside/config_bodies.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/command_names.h"
#include "core/errors.h"

namespace fp::ops {

using namespace names::code;

namespace {

// A normalised address "ddd.ddd.ddd.ddd" is exactly 15 characters, so every valid address fills
// the column.
constexpr std::size_t kAddressWidth = 15;

// std::min clamps the padding at zero, so a text over 15 characters comes back unpadded. An empty
// text gives 15 spaces, which is the blank fourth network field.
std::string RightAligned(const std::string& text) {
    return std::string(kAddressWidth - std::min(text.size(), kAddressWidth), ' ') + text;
}

// Returns the three-digit form, or throws Error whose message starts with `what` and quotes the
// rejected text.
std::string Address(const std::string& text, const char* what) {
    if (auto ip = NormalisedIp(text)) return *ip;
    throw Error(std::string(what) + " \"" + text +
                "\" nie jest prawidłowym adresem IP (cztery liczby od 0 do 255 oddzielone "
                "kropkami).");
}

// The whole text must be an unsigned decimal: "080" sends "80", while "80a", " 80", "-1", an empty
// text or an overflowing number all send "0".
std::string Port(const std::string& text) {
    unsigned port = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    return ec == std::errc() && end == text.data() + text.size() ? std::to_string(port) : "0";
}

}  // namespace

std::string NonFiscalOptionsBody(int option) {
    return std::to_string(option) + kNonFiscalOptions;
}

std::string DescriptorBody(const BodyContext& ctx, const std::string& number,
                           const std::string& title, const std::string& mask, bool left) {
    return number + "/" + ctx.Text(title) + "\r" + ctx.Text(mask) + "\r" + (left ? "1" : "0") + "/";
}

std::string DrugOrderBody(const BodyContext& ctx, const DrugOrder& v) {
    // A ticked "Paragon nr" sends "0" and an unticked one sends "1". The receipt number is sent
    // prefixed with "Paragon nr ".
    return TicketReportDate(v.accepted) + TicketReportDate(v.collected) +
           (v.receiptNumbered ? "0" : "1") + ";" + v.copies + kDrugOrder + ctx.Text(v.orderNumber) +
           "\r" + ctx.Text(v.staff) + "\r" + ctx.Text(v.patient) + "\r" + ctx.Text(v.doctor) +
           "\r" + ctx.Text("Paragon nr " + v.receiptNumber) + "/";
}

std::optional<std::string> NormalisedIp(std::string_view text) {
    std::string out;
    int parts = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || part.size() > 3 || ec != std::errc() ||
            end != part.data() + part.size() || value > 255)
            return std::nullopt;
        // Three digits plus the terminator fit because the value was already checked to be at most
        // 255.
        char digits[4];
        std::snprintf(digits, sizeof digits, "%03u", value);
        out += (parts ? "." : "") + std::string(digits);
        ++parts;
        // A trailing dot, as in "1.2.3.4.", leaves an empty last part, which the check above
        // rejects.
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (parts != 4) return std::nullopt;
    return out;
}

std::string NetworkSettingsBody(const std::string& ip, const std::string& mask,
                                const std::string& gateway) {
    return kNetwork + RightAligned(Address(ip, "Adres IP drukarki")) + "\r" +
           RightAligned(Address(mask, "Maska sieci")) + "\r" +
           RightAligned(Address(gateway, "Brama domyślna")) + "\r" + RightAligned("") + "\r";
}

std::string NetworkServiceBody(const NetworkService& v) {
    // Bit 1 is "active" and bit 2 is serial fallback, so both ticked send 3.
    const int flags = (v.active ? 1 : 0) + (v.serialFallback ? 2 : 0);
    return std::to_string(v.type) + ";" + std::to_string(flags) + kNetworkServer +
           Port(v.serverPort) + "/" + RightAligned(Address(v.hostIp, "Adres IP hosta")) + "\r" +
           Port(v.hostPort) + "/" + std::to_string(v.protocol) + "/";
}

}  // namespace fp::ops
