/*
 * Builds the last-error request and decodes its reply into the code text and, for a non-zero
 * integer code, its description from the error table.
 */
#include "operations/model/replies/last_error.h"

#include "core/command_names.h"
#include "core/cp1250.h"
#include "core/error_tables.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops {

using namespace names::code;

std::string LastErrorRequest(std::string_view ignoredParameter) {
    // The parameter is only put in front of the command; nothing here interprets it.
    return std::string(ignoredParameter) + kLastError;
}

LastError DecodeLastError(std::string_view reply, ProtocolKind kind) {
    FieldReader fields(reply);
    fields.Skip("E");
    const std::string code =
        fields.Next(std::string(1, kind == ProtocolKind::Taxi ? ctl::ETX : ctl::ESC));
    LastError result{Cp1250ToUtf8(code), {}};
    // A code that is not an integer leaves the description empty, because neither branch applies.
    if (code.empty()) {
        result.description = kLastErrorReadFailed;
    } else if (const std::optional<int> number = WholeNumber(code); number && *number != 0) {
        // 0 is "no error": the table has no row for it, and "unknown error" would mislead.
        result.description = ErrorDescription(*number);
    }
    return result;
}

}  // namespace fp::ops
