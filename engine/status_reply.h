#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reply_check.h"

namespace fp {

// Which status command the reply answers; #u uses other codes for unused and exempt rates.
enum class StatusVariant { Plain, U };

struct StatusReport {
    std::vector<std::string> lines;  // "Ostatni błąd: 0", "Tryb fiskalny = 1", ...
    bool hadError = false;           // "Ostatni błąd" names a known error (or does not parse)
    std::optional<int> lastError;    // the printer's last error number, when it is one
    std::optional<ReplyChecksumCheck> checksum;  // for version "2" replies
    std::string version;
    // The reply has a status's form ("V#X", a numbered error, the flags, the date and the
    // slash-separated rest); false for noise or another command's reply.
    bool parsed = false;
};

// "Odpowiedź drukarki nie jest statusem: ..." for a reply that does not parse as one.
std::string NotAStatusReplyMessage(std::string_view reply);

// Decodes a full status reply into the lines the program shows.
StatusReport ParseStatusReply(std::string_view reply, bool taxi, bool macedonian,
                              StatusVariant variant = StatusVariant::Plain);

}  // namespace fp
