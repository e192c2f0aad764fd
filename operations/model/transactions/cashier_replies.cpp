/*
 * Decodes the two cashier replies with a FieldReader. Each decoder skips the "#P" code and reads
 * the fields in their fixed order. It then returns nothing when the reader reports that any field
 * was incomplete.
 */
#include "operations/model/transactions/cashier_replies.h"

#include "core/command_names.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops {

using namespace names::code;

std::optional<CashierStatus> DecodeCashierStatus(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(kCashierReply);
    CashierStatus status;
    status.cashier = fields.Next("\r");
    status.cashDesk = fields.Next("\r");
    status.status = WholeNumber(fields.Next("/"));
    if (!fields.Complete()) return std::nullopt;
    return status;
}

std::optional<CashierListEntry> DecodeCashierListEntry(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(kCashierReply);
    CashierListEntry entry;
    entry.name = fields.Next("\r");
    entry.number = fields.Next("/");
    // Any value other than exactly "1" reads as not available.
    entry.available = fields.Next("/") == "1";
    if (!fields.Complete()) return std::nullopt;
    return entry;
}

}  // namespace fp::ops
