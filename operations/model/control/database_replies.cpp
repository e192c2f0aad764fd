/*
 * Decodes the replies of the goods database read and of the configuration change log, one record
 * per reply, and builds the change log's request. Each decoder takes the reply body, drops its two
 * checksum characters and reads fields with a Tokenizer. It returns a RecordStep whose more flag
 * asks the caller for the next record and whose unexpected flag marks a reply that was neither a
 * record nor the end. Two and Fields format the request's date-times as two-digit parts.
 */
#include "operations/model/control/database_replies.h"

#include <cstdio>

#include "core/command_names.h"
#include "core/cp1250.h"
#include "core/reply_check.h"
#include "core/text_utils.h"

namespace fp::ops::control {

using namespace names::code;

namespace {

// The reply's body without its checksum (frame and checksum are checked before).
std::string Body(std::string_view reply) {
    std::string body = NativeReplyBody(reply);
    // A body shorter than two characters is kept whole.
    if (body.size() >= 2) body.resize(body.size() - 2);
    return body;
}

std::string Two(int value) {
    char text[8];
    // Keeps the last two digits and never gives a negative: 2024 gives "24", and -5 gives ((-5 %
    // 100) + 100) % 100 = 95, so "95".
    std::snprintf(text, sizeof text, "%02d", ((value % 100) + 100) % 100);
    return text;
}

std::string Fields(const DateTimeFields& at) {
    return Two(at.year) + ';' + Two(at.month) + ';' + Two(at.day) + ';' + Two(at.hour) + ';' +
           Two(at.minute) + ';' + Two(at.second);
}

}  // namespace

RecordStep DecodeDatabaseRecord(std::string_view reply) {
    Tokenizer t(Body(reply));
    RecordStep step;
    // Any flag but "1", "0" included, returns an empty step with both more and unexpected false.
    if (t.Next(kDatabaseReadReply) != "1") return step;
    const std::string name = t.Next("\r");
    const std::string rate = t.Next("/");
    step.lines.push_back("Nazwa: \"" + Cp1250ToUtf8(name) + "\", Stawka: " + Cp1250ToUtf8(rate));
    step.more = true;
    return step;
}

std::string ConfigChangesRequest(const DateTimeFields& from, const DateTimeFields& to) {
    return "0;" + Fields(from) + ';' + Fields(to) + kConfigChanges;
}

RecordStep DecodeConfigChange(std::string_view reply) {
    const std::string body = Body(reply);
    RecordStep step;
    Tokenizer t(body);
    t.Next(kConfigChangesReply);
    // The flag is read only when the reply marker is present. Without the marker it stays empty,
    // and the check below counts that as unexpected.
    const std::string flag =
        body.find(kConfigChangesReply) == std::string::npos ? std::string() : t.Next("/");
    if (flag != "1") {
        // "0" ends the read quietly, while any other flag also ends it but is marked unexpected.
        step.unexpected = flag != "0";
        return step;
    }
    const std::string number = t.Next("/");
    const std::string type = t.Next("/");
    const std::string date = t.Next("\r");
    step.lines.push_back("Numer: " + Cp1250ToUtf8(number) + ", Typ: " + Cp1250ToUtf8(type) +
                         ", Data: " + Cp1250ToUtf8(date));
    step.lines.push_back("Opis: " + Cp1250ToUtf8(t.Next("\r")));
    while (!t.Empty()) step.lines.push_back(Cp1250ToUtf8(t.Next("\r")));
    step.more = true;
    return step;
}

}  // namespace fp::ops::control
