#pragma once

#include <optional>
#include <string>
#include <string_view>

// The cashier status and cashier list replies: "#P" then texts ended by CR and numbers ended
// by "/". Texts come back as the printer sent them (its character set).
namespace fp::ops {

struct CashierStatus {
    std::string cashier;
    std::string cashDesk;
    std::optional<int> status;  // 0 logged out, 1 logged in; none when not a number
};

// Nothing when the reply lacks "#P" or a field's end.
std::optional<CashierStatus> DecodeCashierStatus(std::string_view reply);

struct CashierListEntry {
    std::string name;  // empty: the list has ended
    std::string number;
    bool available = false;
};

std::optional<CashierListEntry> DecodeCashierListEntry(std::string_view reply);

// The list is read one cashier a request; a printer that never sends the closing empty name
// is cut off here.
inline constexpr int kMaxCashierListReads = 256;

}  // namespace fp::ops
