#include "operations/model/control/control_bodies.h"

namespace fp::ops::control {

namespace {

std::string Num(int value) {
    return std::to_string(value);
}

std::string OwnName(int description, std::string_view name) {
    return description == kOwnDiscountName ? std::string(name) + '\r' : std::string();
}

}  // namespace

std::string DiscountInTransaction(int type, std::string_view name, std::string_view value) {
    return Num(type) + "$n" + std::string(name) + '\r' + std::string(value) + '/';
}

std::string DiscountInTaxGroup(int rate, int type, int description, std::string_view total,
                               std::string_view value, std::string_view name) {
    return Num(rate) + ';' + Num(type + 1) + ';' + Num(description) + "$L" + std::string(total) +
           '/' + std::string(value) + '/' + OwnName(description, name);
}

std::string SubtotalDiscount(int type, int description, std::string_view subtotal,
                             std::string_view value, std::string_view name) {
    return Num(type) + ';' + Num(description) + "$Y" + std::string(subtotal) + '/' +
           std::string(value) + '/' + OwnName(description, name);
}

std::string BuyerId(int type, std::string_view id) {
    const std::string head = type >= 3 ? std::string("101") : "100;" + Num(type + 1);
    return head + "$z" + std::string(id) + '\r';
}

std::string GraphicDisplayText(unsigned mask, const std::vector<std::string>& lines) {
    std::string body = "2;" + std::to_string(mask) + "$d";
    for (std::size_t i = 0; i < 4; ++i)
        body += (i < lines.size() ? lines[i] : std::string()) + '\r';
    return body;
}

DisplayBody DisplayCommand(int mode, std::string_view text, const std::vector<std::string>& lines) {
    constexpr unsigned kNoChecksum = 2, kChecked = 3;
    const std::string ff = "\f";
    const std::string t(text);
    switch (mode) {
        case 0: return {"2$d" + ff, kNoChecksum};
        case 1: return {"3$d", kNoChecksum};
        case 2: return {"4$d", kNoChecksum};
        case 3: return {"8$d", kNoChecksum};
        case 4: return {"9$d", kNoChecksum};
        case 5: return {"2$d" + ff + t, kNoChecksum};
        case 6: return {"5$d" + ff + t, kNoChecksum};
        case 15: {
            std::string body = "0!d";
            for (const std::string& line : lines) body += line + '\r';
            return {body, kChecked};
        }
        case 16: return {"1!d", kChecked};
        default: return {Num(100 + (mode - 6)) + "$d" + t, kNoChecksum};  // lines 1 to 8
    }
}

std::string PaperFeed(std::string_view lines, bool cut) {
    return std::string(lines) + (cut ? ";1#l" : "#l");
}

std::vector<std::string> DatabaseCheck(bool lockedOnly, const std::vector<GoodsRow>& rows,
                                       std::string_view cashName, std::string_view cashierName) {
    std::vector<std::string> packets{lockedOnly ? "4#b" : "0#b"};
    for (const GoodsRow& row : rows) {
        if (row.name.empty()) continue;
        packets.push_back("1#b" + row.name + '\r' + row.rate + '/');
    }
    std::string end = "2#b";
    if (!cashName.empty() || !cashierName.empty())
        end += std::string(cashName) + '\r' + std::string(cashierName) + '\r';
    packets.push_back(end);
    return packets;
}

}  // namespace fp::ops::control
