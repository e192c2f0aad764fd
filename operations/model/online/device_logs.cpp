/*
 * Builds the requests of a modules' log read and takes one line from each reply. LogDateTime gives
 * the from and to texts that ModuleLogFirstRequest sends.
 */
#include "operations/model/online/device_logs.h"

#include <cstdio>

#include "core/command_names.h"
#include "frameio/packet_checks.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::online {

using namespace names::code;

std::string ModuleLogFirstRequest(std::string_view from, std::string_view to,
                                  std::string_view module, std::string_view text) {
    std::string body = kModuleLog;
    // Every field, even an empty one, ends in CR, so an empty module or text still takes its
    // place.
    for (const std::string_view field : {from, to, module, text}) body += std::string(field) + '\r';
    return body;
}

std::string LogDateTime(int year, int month, int day, int hour, int minute, int second) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return text;
}

std::optional<std::string> DecodeLogLine(std::string_view reply, std::string_view code) {
    if (!IsFramed(reply)) return std::nullopt;
    FieldReader fields(reply);
    if (!fields.Skip(code)) return std::nullopt;
    std::string line = fields.Next("\r");
    // Bytes left after the line's CR make the whole reply rejected rather than cut short.
    if (!fields.Complete()) return std::nullopt;
    return line;
}

}  // namespace fp::ops::online
