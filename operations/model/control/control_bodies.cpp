/*
 * Assembles the bodies the control and transaction pages send. Each body joins numeric parameters
 * with ";", then the command code, then text fields ended by CR or "/". DisplayCommand also picks
 * the send options for each display mode. DatabaseCheck returns packets that must go in order: the
 * mode packet, one packet per named row, then the end packet.
 */
#include "operations/model/control/control_bodies.h"
#include "core/command_names.h"

namespace fp::ops::control {

using namespace names::code;

namespace {

std::string Num(int value) {
    return std::to_string(value);
}

// Only the user's own description carries the name, ended by CR; any other description leaves it
// out.
std::string OwnName(int description, std::string_view name) {
    return description == kOwnDiscountName ? std::string(name) + '\r' : std::string();
}

}  // namespace

std::string DiscountInTransaction(int type, std::string_view name, std::string_view value) {
    return Num(type) + kTransactionDiscount + std::string(name) + '\r' + std::string(value) + '/';
}

std::string DiscountInTaxGroup(int rate, int type, int description, std::string_view total,
                               std::string_view value, std::string_view name) {
    // The type is sent one higher, so type 0 goes as 1.
    return Num(rate) + ';' + Num(type + 1) + ';' + Num(description) + kRateDiscount +
           std::string(total) + '/' + std::string(value) + '/' + OwnName(description, name);
}

std::string SubtotalDiscount(int type, int description, std::string_view subtotal,
                             std::string_view value, std::string_view name) {
    return Num(type) + ';' + Num(description) + kSubtotalDiscount + std::string(subtotal) + '/' +
           std::string(value) + '/' + OwnName(description, name);
}

std::string BuyerId(int type, std::string_view id) {
    // Types 0 to 2 go as 100;1 to 100;3, and type 3 and above all share 101.
    const std::string head = type >= 3 ? std::string("101") : "100;" + Num(type + 1);
    return head + kAdditionalLines + std::string(id) + '\r';
}

std::string GraphicDisplayText(unsigned mask, const std::vector<std::string>& lines) {
    std::string body = "2;" + std::to_string(mask) + kDeposit;
    // Always four lines are sent: extra ones are dropped and missing ones are sent empty.
    for (std::size_t i = 0; i < 4; ++i)
        body += (i < lines.size() ? lines[i] : std::string()) + '\r';
    return body;
}

DisplayBody DisplayCommand(int mode, std::string_view text, const std::vector<std::string>& lines) {
    // Modes 15 and 16 use the display-line code with options 3. Every other mode uses the deposit
    // code with options 2.
    constexpr unsigned kNoChecksum = 2, kChecked = 3;
    const std::string ff = "\f";
    const std::string t(text);
    switch (mode) {
        case 0: return {std::string("2") + kDeposit + ff, kNoChecksum};
        case 1: return {std::string("3") + kDeposit, kNoChecksum};
        case 2: return {std::string("4") + kDeposit, kNoChecksum};
        case 3: return {std::string("8") + kDeposit, kNoChecksum};
        case 4: return {std::string("9") + kDeposit, kNoChecksum};
        case 5: return {std::string("2") + kDeposit + ff + t, kNoChecksum};
        case 6: return {std::string("5") + kDeposit + ff + t, kNoChecksum};
        case 15: {
            std::string body = std::string("0") + kDisplayLine;
            for (const std::string& line : lines) body += line + '\r';
            return {body, kChecked};
        }
        case 16: return {std::string("1") + kDisplayLine, kChecked};
        // Modes 7 to 14 map to 101 to 108, so mode 9 gives 103.
        default: return {Num(100 + (mode - 6)) + kDeposit + t, kNoChecksum};  // lines 1 to 8
    }
}

std::string PaperFeed(std::string_view lines, bool cut) {
    // Cutting puts ";1" between the line count and the code.
    return std::string(lines) + (cut ? std::string(";1") + kPaperFeed : kPaperFeed);
}

std::vector<std::string> DatabaseCheck(bool lockedOnly, const std::vector<GoodsRow>& rows,
                                       std::string_view cashName, std::string_view cashierName) {
    std::vector<std::string> packets{lockedOnly ? std::string("4") + kDatabaseTest
                                                : std::string("0") + kDatabaseTest};
    for (const GoodsRow& row : rows) {
        // Rows without a name send no packet.
        if (row.name.empty()) continue;
        packets.push_back(std::string("1") + kDatabaseTest + row.name + '\r' + row.rate + '/');
    }
    std::string end = std::string("2") + kDatabaseTest;
    // The names follow only when at least one of them is set. Then both go, each with its CR, even
    // if one is empty.
    if (!cashName.empty() || !cashierName.empty())
        end += std::string(cashName) + '\r' + std::string(cashierName) + '\r';
    packets.push_back(end);
    return packets;
}

}  // namespace fp::ops::control
