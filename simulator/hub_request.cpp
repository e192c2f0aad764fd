/*
 * Checks the first line a hub client sends and builds the answer. Any malformed request gets the
 * one usage message. A well-formed request for a channel outside the served set gets an error
 * naming that channel.
 */
#include "simulator/hub_request.h"

#include "core/whole_number.h"

namespace fpsim {

namespace {

constexpr std::string_view kVerb = "CONNECT ";

HubAnswer Refused(std::string why) {
    return {false, "ERROR " + std::move(why)};
}

}  // namespace

bool HubServesChannel(long channel) {
    return channel == 1 || channel == 3 || channel == 12;
}

HubAnswer AnswerConnect(std::string_view request, int id) {
    const char* usage = "bad request, expected CONNECT <channel> <master> <name>\\t<link>";
    if (!request.starts_with(kVerb)) return Refused(usage);
    request.remove_prefix(kVerb.size());
    std::string_view rest = request;
    const std::optional<long> number = fp::TakeWholeNumber<long>(rest);
    if (!number || *number < 0) return Refused(usage);
    const long channel = *number;
    // After the channel come a space, a master flag of 0 or 1, a space, and a tab somewhere later;
    // "CONNECT 3 1 a\tb" passes.
    if (rest.size() < 3 || rest[0] != ' ' || (rest[1] != '0' && rest[1] != '1') || rest[2] != ' ' ||
        rest.find('\t') == std::string_view::npos) {
        return Refused(usage);
    }
    if (!HubServesChannel(channel)) {
        return Refused("no device on channel " + std::to_string(channel));
    }
    return {true, "OK " + std::to_string(id)};
}

}  // namespace fpsim
