/*
 * Builds last-receipt requests as kind, ";", index and the command code, and splits a reply body
 * at the first occurrence of that code into its leading number and the rest.
 */
#include "core/last_receipt_reads.h"

#include "core/command_names.h"

namespace fp {

std::string LastReceiptRequest(LastReceiptKind kind, int index) {
    return LastReceiptRequest(static_cast<int>(kind), index);
}

std::string LastReceiptRequest(int kind, int index) {
    return std::to_string(kind) + ";" + std::to_string(index) + names::code::kLastReceipt;
}

std::optional<LastReceiptRecord> SplitLastReceiptRecord(std::string_view body,
                                                        WholeNumberRules rules) {
    const std::string_view code = names::code::kLastReceipt;
    const std::size_t at = body.find(code);
    if (at == std::string_view::npos) return std::nullopt;
    // `fields` is a view into `body`, so it must not outlive the caller's buffer.
    return LastReceiptRecord{ParseWholeNumber<int>(body.substr(0, at), rules),
                             body.substr(at + code.size())};
}

}  // namespace fp
