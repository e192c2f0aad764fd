#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "core/command_names.h"

namespace fp::ops::online {

inline constexpr std::string_view kRepositoryTransfersRequest =
    fp::names::code::kRepositoryTransfers;
// The printer checks the chain of its daily reports and prints the result.
inline constexpr std::string_view kVerifyReportChainBody = "@RUN252/";
// The reply after "?PROC": last shipping CR, last confirmed shipping CR, JPK records still to
// ship "/", last shipped JPK "/", as the memo's lines. Throws EInvalidPacketFrame when the
// reply is not framed.
std::vector<std::string> DecodeRepositoryTransfers(std::string_view reply);

}  // namespace fp::ops::online
