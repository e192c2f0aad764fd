/*
 * Splits the "@s" reply into four ";"-ended fields, each converted to UTF-8, and reads the fourth
 * as a hexadecimal status word. ExtendedStatusTicks then tests that word against each mask in
 * kExtendedStatusFlags.
 */
#include "operations/model/replies/extended_status.h"

#include "core/command_names.h"
#include "core/cp1250.h"
#include "core/text_utils.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops {

using namespace names::code;

ExtendedStatus ParseExtendedStatus(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(kExtendedStatusReply);
    ExtendedStatus result;
    result.lastError = Cp1250ToUtf8(fields.Next(";"));
    result.printout = Cp1250ToUtf8(fields.Next(";"));
    result.receipt = Cp1250ToUtf8(fields.Next(";"));
    const std::string status = fields.Next(";");
    result.statusText = Cp1250ToUtf8(status);
    // The UTF-8 form goes into the error message.
    if (!status.empty()) result.status = static_cast<std::uint32_t>(HexToInt(result.statusText));
    return result;
}

std::array<bool, kExtendedStatusFlags.size()> ExtendedStatusTicks(std::uint32_t status) {
    std::array<bool, kExtendedStatusFlags.size()> ticks{};
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = (status & kExtendedStatusFlags[i].mask) != 0;
    return ticks;
}

}  // namespace fp::ops
