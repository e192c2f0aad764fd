#pragma once

#include <string>
#include <vector>

#include "printerlib/currency.h"

namespace fplib {

// Amount types of payments and totals.
namespace amount_type {
inline constexpr int Cash = 0;
inline constexpr int Card = 1;
inline constexpr int Cheque = 2;
inline constexpr int Voucher = 3;
inline constexpr int ReceiptTotal = 7;
inline constexpr int Other = 14;
inline constexpr int Credit = 15;
}  // namespace amount_type

// Discount types of items and receipts; a negative value is a surcharge.
namespace discount_type {
inline constexpr int Percentage = 0;
inline constexpr int Amount = 1;
}  // namespace discount_type

// Closing modes of a receipt summary: 3 keeps the receipt open after CloseReceiptEx2 for
// footer lines, a non-fiscal part or an advance; FinalizeReceipt ends it.
namespace closing_mode {
inline constexpr int Normal = 0;
inline constexpr int KeepOpen = 3;
}  // namespace closing_mode

// Discount name type that prints the given name.
inline constexpr int kDiscountNamePrinted = 16;

// One amount (CreateAmount): a payment, a total or a sale of one tax rate.
struct Amount {
    int type = 0;
    std::string name;
    Currency value = 0;
    std::string description;

    std::string Text() const;
};

class AmountList {
public:
    void Add(int type, std::string name, Currency value, std::string description = {});
    void Clear() { items_.clear(); }
    std::size_t Count() const { return items_.size(); }
    const Amount& Item(std::size_t index) const;
    const std::vector<Amount>& Items() const { return items_; }
    // The first amount of this type (and name, when one is given).
    const Amount* Find(int type, const std::string* name = nullptr) const;
    std::string Text() const;

private:
    std::vector<Amount> items_;
};

// Deposit types: 0 taken, 1 returned.
struct DepositEntry {
    int type = 0;
    Currency value = 0;
    double quantity = 0;
    std::string number;
    std::string unit;
};

class DepositList {
public:
    void Add(int type, Currency value, double quantity, std::string number, std::string unit = {});
    void Clear() { items_.clear(); }
    std::size_t Count() const { return items_.size(); }
    const std::vector<DepositEntry>& Items() const { return items_; }

private:
    std::vector<DepositEntry> items_;
};

// CreateReceiptSummary: what CloseReceiptEx2 closes a receipt with.
struct ReceiptSummary {
    AmountList amounts;
    DepositList deposits;
    int discountType = discount_type::Percentage;
    double discountValue = 0;
    int closingMode = closing_mode::Normal;
    std::string closingText;
};

// CreateReceiptItem: a sale line for PrintReceiptItem, reusable after Clear.
struct ReceiptItem {
    std::string name;
    std::string code;
    std::string description;
    std::string taxRate;
    Currency price = 0;
    double quantity = 0;
    std::string unit;
    Currency value = 0;
    int discountType = discount_type::Percentage;
    double discountValue = 0;
    int discountNameType = 0;
    std::string discountName;

    void Clear() { *this = ReceiptItem(); }
};

// CreateAdvance: an advance payment and its settlement.
struct AdvanceData {
    std::string taxRate;
    Currency value = 0;
    std::string name;
};

// CreateOption: one printer option.
struct PrinterOption {
    int number = 0;
    std::string value;

    std::string Text() const;
};

// ReadEReceiptStatus: the state of the last electronic receipt.
struct EReceiptStatus {
    std::string printoutNumber;
    int state = 0;  // 1 sent, 2 not sent and printed, 3 not sent and retried

    std::string Text() const;
};

}  // namespace fplib
