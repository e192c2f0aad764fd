#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "printerlib/info_block.h"

namespace fplib {

// CreateReceipt: the last receipt's summary as ReadLastReceipt reads it.
class LastReceipt {
public:
    InfoBlock summary;
    int itemCount = 0;
    int depositCount = 0;
    int paymentFormCount = 0;

    std::string Text() const { return summary.Text(); }
};

// The records of one kind (items, deposits, payment forms) of the last receipt.
class ReceiptRecordList {
public:
    std::vector<InfoBlock> records;

    void Clear() { records.clear(); }
    std::size_t Count() const { return records.size(); }
    std::string Text() const;
};

// Reply kinds of "?l": 0 summary, 1 item, 2 deposit, 3 payment form.
const std::vector<FieldLayout>& LastReceiptFields(int kind);

// The fields after "kind?l" of a reply; fills the counts for a summary.
void ParseLastReceiptSummary(std::string_view fields, LastReceipt& out);

}  // namespace fplib
