/*
 * Implements the text forms and lookups of the receipt parameter types. The amount and deposit
 * lists append in call order and keep duplicates, Item checks its index, and each Text method
 * gives display lines ended by CR LF.
 */
#include "printerlib/receipt_params.h"

#include "printerlib/lib_error.h"

namespace fplib {

std::string Amount::Text() const {
    std::string out = "Type: " + std::to_string(type) + ", Name: " + name +
                      ", Value: " + FormatCurrency(value, 2);
    if (!description.empty()) out += ", Description: " + description;
    return out;
}

void AmountList::Add(int type, std::string name, Currency value, std::string description) {
    items_.push_back({type, std::move(name), value, std::move(description)});
}

// An index equal to Count() is already past the end and throws instead of reading out of range.
const Amount& AmountList::Item(std::size_t index) const {
    if (index >= items_.size())
        throw LibraryError(kErrInvalidArgument, "Invalid argument: amount index " +
                                                    std::to_string(index) +
                                                    " is past the end of the list");
    return items_[index];
}

// A null name matches any name; among duplicates, the one added earliest wins.
const Amount* AmountList::Find(int type, const std::string* name) const {
    for (const Amount& amount : items_) {
        if (amount.type == type && (!name || amount.name == *name)) return &amount;
    }
    return nullptr;
}

std::string AmountList::Text() const {
    std::string out;
    for (const Amount& amount : items_) out += "   " + amount.Text() + "\r\n";
    return out;
}

void DepositList::Add(int type, Currency value, double quantity, std::string number,
                      std::string unit) {
    items_.push_back({type, value, quantity, std::move(number), std::move(unit)});
}

std::string PrinterOption::Text() const {
    return "Option " + std::to_string(number) + " = " + value + "\r\n";
}

std::string EReceiptStatus::Text() const {
    std::string meaning;
    // States outside 1 to 3, including the default 0, read as "unknown".
    switch (state) {
        case 1: meaning = "sent"; break;
        case 2: meaning = "not sent, the receipt was printed"; break;
        case 3: meaning = "not sent, sending is retried"; break;
        default: meaning = "unknown"; break;
    }
    return "   PrintoutNumber: " + printoutNumber + "\r\n   State: " + std::to_string(state) +
           " (" + meaning + ")\r\n";
}

}  // namespace fplib
