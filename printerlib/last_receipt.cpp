/*
 * Describes and parses the last-receipt replies. LastReceiptFields gives the field layout of each
 * reply kind, and ParseLastReceiptSummary cuts the summary with it and reads the three record
 * counts from it. ReceiptRecordList prints the records of one kind under their index.
 */
#include "printerlib/last_receipt.h"

#include "core/whole_number.h"

namespace fplib {

namespace {

// A count the printer left out or garbled counts as none.
int Number(const std::string& text) {
    return fp::ParseWholeNumber<int>(text).value_or(0);
}

}  // namespace

std::string ReceiptRecordList::Text() const {
    std::string out;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Each record follows a header with its index, such as "  [0]", and then its own lines
        // with the default three-space indent.
        out += "  [" + std::to_string(i) + "]\r\n" + records[i].Text();
    }
    return out;
}

const std::vector<FieldLayout>& LastReceiptFields(int kind) {
    // The static layouts are built once, so the returned references stay valid for the program's
    // life. Their order must match the reply, because ParseFields takes fields strictly in
    // sequence.
    static const std::vector<FieldLayout> summary = {
        {"State", '/'},
        {"Type", '/'},
        {"ReceiptNumber", '/'},
        {"DateTime", '\r'},
        {"PrintoutNumber", '/'},
        {"SystemTransactionNumber", '\r'},
        {"TillNumber", '\r'},
        {"Cashier", '\r'},
        {"ItemCount", '/'},
        {"DepositCount", '/'},
        {"PaymentFormCount", '/'},
        {"Total", '/'},
        {"DiscountType", '/'},
        {"Discount", '/'},
        {"DiscountName", '\r'},
        {"TotalAfterDiscount", '/'},
        {"DiscountMethod", '/'},
        {"DepositsTaken", '/'},
        {"DepositsReturned", '/'},
        {"ToPay", '/'},
        {"Cash", '/'},
        {"Cards", '/'},
        {"Cheques", '/'},
        {"Vouchers", '/'},
        {"Other", '/'},
        {"Credits", '/'},
        {"CustomerAccounts", '/'},
        {"CashEUR", '/'},
        {"Transfers", '/'},
        {"FirstCardName", '\r'},
        {"FirstChequeName", '\r'},
        {"FirstVoucherName", '\r'},
        {"FirstOtherName", '\r'},
        {"FirstCreditName", '\r'},
        {"FirstCustomerAccountName", '\r'},
        {"FirstTransferName", '\r'},
        {"EURRate", '/'},
        {"Change", '/'},
        {"ChangeEUR", '/'},
    };
    static const std::vector<FieldLayout> item = {
        {"Number", '/'},
        {"Name", '\r'},
        {"Code", '\r'},
        {"Quantity", '\r'},
        {"TaxRate", '/'},
        {"Price", '/'},
        {"Gross", '/'},
        {"DiscountType", '/'},
        {"DiscountNameNumber", '/'},
        {"Discount", '/'},
        {"DiscountName", '\r'},
        {"TotalPercentageDiscount", '/'},
        {"ValueAfterDiscounts", '/'},
    };
    static const std::vector<FieldLayout> deposit = {
        {"Number", '/'}, {"Code", '\r'}, {"Quantity", '\r'}, {"Price", '/'}, {"Gross", '/'},
    };
    static const std::vector<FieldLayout> payment = {
        {"Number", '/'},
        {"Kind", '/'},
        {"Amount", '/'},
        {"Name", '\r'},
    };
    switch (kind) {
        case 1: return item;
        case 2: return deposit;
        case 3: return payment;
        // Any other kind, including 0 and negative values, gets the summary layout.
        default: return summary;
    }
}

void ParseLastReceiptSummary(std::string_view fields, LastReceipt& out) {
    out.summary = ParseFields(fields, LastReceiptFields(0));
    // Missing or garbled counts come out as 0 through Number, so a short reply gives zero counts
    // rather than an error.
    out.itemCount = Number(out.summary.Value("ItemCount"));
    out.depositCount = Number(out.summary.Value("DepositCount"));
    out.paymentFormCount = Number(out.summary.Value("PaymentFormCount"));
}

}  // namespace fplib
