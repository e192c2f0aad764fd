/*
 * Builds and reads the notification settings, and turns a notification's flag mask into texts and
 * into the packets that empty the ports' queues.
 */
#include "operations/model/online/notifications.h"

#include "core/command_names.h"
#include "core/service_builders.h"
#include "core/text_utils.h"
#include "core/whole_number.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::online {

using namespace names::code;

int NotificationAction(std::string_view actionText) {
    // "90 - ..." gives 90, and "1 - ..." gives "1 ", which is trimmed to 1.
    return ParseWholeNumber<int>(Trim(actionText.substr(0, 2))).value_or(0);
}

std::string NotificationsBody(int action, FlagMask flags, unsigned special) {
    // For example, action 2 with flags 33 and special 1 gives "2^e33/1/".
    return std::to_string(action) + kNotifications + std::to_string(flags) + '/' +
           std::to_string(special) + '/';
}

Notifications DecodeNotifications(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(kNotifications);
    Notifications out;
    out.flags = ParseWholeNumber<FlagMask>(fields.Next("/"));
    out.special = ParseWholeNumber<unsigned>(fields.Next("/"));
    return out;
}

std::vector<std::string> NotificationTexts(FlagMask mask) {
    std::vector<std::string> texts;
    for (int bit = 0; bit < 32; ++bit) {
        // FlagMask is unsigned, so shifting to bit 31 does not overflow. A mask of 33 gives the
        // texts of items 0 and 5.
        if (mask & (FlagMask{1} << bit)) texts.emplace_back(kNotificationFlags[bit]);
    }
    return texts;
}

std::string NotificationsHeading(std::string_view time) {
    return " ------------------------ " + std::string(time) + " ------------------------ ";
}

std::vector<std::string> QueueClearings(FlagMask mask) {
    std::vector<std::string> bodies;
    // When both flags are set, the PP1 body comes before the PP2 one.
    if (mask & (FlagMask{1} << kDataOnPP1)) bodies.push_back(cmd::TunnelNotification("2", "1"));
    if (mask & (FlagMask{1} << kDataOnPP2)) bodies.push_back(cmd::TunnelNotification("3", "1"));
    return bodies;
}

}  // namespace fp::ops::online
