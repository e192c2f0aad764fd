/*
 * Turns the printer's "#C" clock reply into "yyyy-mm-dd hh:mm" by reading five ';'-terminated
 * whole numbers in order: year, month, day, hour, minute.
 */
#include "engine/clock_reply.h"

#include <cstdio>
#include <optional>

#include "core/errors.h"
#include "core/reply_check.h"
#include "core/text_utils.h"
#include "core/whole_number.h"

namespace fp {

std::string DecodeClockReply(std::string_view reply, bool taxi) {
    Tokenizer t(NativeReplyBody(reply, taxi));
    t.Next("#C");
    int fields[5];
    for (int& field : fields) {
        const std::string token = t.Next(";");
        const std::optional<int> value = ParseWholeNumber<int>(token);
        if (!value) throw ConversionError("'" + token + "' is not a valid integer value");
        field = *value;
    }
    // A two-digit year 50 gives 1950, and 49 gives 2049.
    const int year = fields[0] >= 50 ? 1900 + fields[0] : 2000 + fields[0];
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", year, fields[1], fields[2],
                  fields[3], fields[4]);
    return text;
}

}  // namespace fp
