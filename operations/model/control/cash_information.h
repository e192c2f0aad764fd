#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framing.h"
#include "core/reply_check.h"
#include "operations/model/control/control_queries.h"

namespace fp::ops::control {

// "Informacje kasowe": what each item of "Rozkaz" asks and how its reply reads.
enum class CashInfoReply { Status, StatusU, StatusMacedonian, FiscalMemory, LastDocument };

struct CashInfoQuery {
    Query query;
    CashInfoReply reply = CashInfoReply::Status;
};

inline constexpr int kCashInfoItems = 9;

// Items 0 to 8 of the page; the #u variant wins over the seven-rate one (item 1 asks as item 0).
CashInfoQuery CashInformationQuery(int item, std::string_view ignoredParameter);

struct CashInformation {
    std::vector<std::string> lines;
    // A reply whose own checksum does not match: shown, and the lines still read.
    std::optional<ReplyChecksumCheck> badChecksum;
};
CashInformation DecodeCashInformation(CashInfoReply form, std::string_view reply, ProtocolKind kind,
                                      char dateSeparator);

}  // namespace fp::ops::control
