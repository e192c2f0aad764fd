#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/last_receipt_reads.h"

// "Dane ostatniego paragonu": kind + ";" + index + "?l" answered by kind + "?l" + one record.
namespace fp::ops {

using fp::LastReceiptKind;
using fp::LastReceiptRequest;

// The replies below must be framed, else they throw EInvalidPacketFrame (packet_checks.h);
// the checksum is not verified.

// The number before "?l"; -1 when there is none.
int LastReceiptReplyKind(std::string_view reply);

// Whether a read of records 0, 1, 2, ... stops here: the body without frame and checksum is
// shorter than 4 bytes (past the last record), or the reply is not a record of `expected`.
bool EndsLastReceiptLoop(std::string_view reply, LastReceiptKind expected);

// The memo lines (UTF-8) of one record of any kind; none for an unknown kind.
std::vector<std::string> DecodeLastReceiptRecord(std::string_view reply);

}  // namespace fp::ops
