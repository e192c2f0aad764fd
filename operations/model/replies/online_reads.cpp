/*
 * Decodes the one-shot replies of the online-device reads into display lines and builds the
 * requests that take parameters. Each decoder skips its reply marker, then reads fields in order
 * and converts texts from CP1250 to UTF-8. The key-date and version replies share CaptionedValues,
 * which pairs each caption with the next CR-ended field.
 */
#include "operations/model/replies/online_reads.h"

#include <array>
#include <cstdio>

#include "core/command_names.h"
#include "core/cp1250.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops {

using namespace names::code;

namespace {

// Gives two lines per caption, the caption and then its value indented by two blanks. Three
// captions therefore give six lines.
std::vector<std::string> CaptionedValues(std::string_view reply, std::string_view marker,
                                         std::span<const std::string_view> captions) {
    FieldReader fields(reply);
    fields.Skip(marker);
    std::vector<std::string> lines;
    for (std::string_view caption : captions) {
        lines.emplace_back(caption);
        lines.push_back("  " + Cp1250ToUtf8(fields.Next("\r")));
    }
    return lines;
}

// A date part padded to `width` digits; anything not a number stays as it came.
std::string DatePart(const std::string& field, int width) {
    // A negative or non-numeric part is shown as it came. Otherwise it is zero-padded, so "7" at
    // width 2 gives "07" and "13" at width 4 gives "0013".
    const std::optional<int> number = WholeNumber(field);
    if (!number || *number < 0) return Cp1250ToUtf8(field);
    char text[16];
    // "%0*d" takes the field width from the argument list.
    std::snprintf(text, sizeof text, "%0*d", width, *number);
    return text;
}

}  // namespace

std::vector<std::string> DecodeDeviceId(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(kDeviceId);
    return {"Identyfikator urządzenia: " + Cp1250ToUtf8(fields.Next("\r"))};
}

std::vector<std::string> DecodeKeyDates(std::string_view reply) {
    constexpr std::array<std::string_view, 3> kCaptions = {
        "Data dla pierwszego klucza:", "Data dla drugiego klucza:", "Data dla trzeciego klucza:"};
    return CaptionedValues(reply, kSharedKeyDatesReply, kCaptions);
}

std::string VersionAndCrcRequest(bool showOnDisplay, int seconds) {
    // For example, showOnDisplay true with 10 seconds gives "1;10" followed by kProgramChecksum.
    return std::string(showOnDisplay ? "1;" : "0;") + std::to_string(seconds) + kProgramChecksum;
}

std::string DisplayTimeCaption(int seconds) {
    return "Czas wyświetlania informacji na wyświetlaczu: " + std::to_string(seconds) + " s";
}

std::vector<std::string> DecodeVersionAndCrc(std::string_view reply) {
    constexpr std::array<std::string_view, 3> kCaptions = {
        "Nazwa programu:", "Numer wersji programu:", "Suma kontrolna:"};
    return CaptionedValues(reply, kProgramChecksumReply, kCaptions);
}

std::vector<std::string> DecodeActualizerVersion(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(kActualizerVersionReply);
    return {Fill("Wersja: %s", Cp1250ToUtf8(fields.Next("/")))};
}

std::vector<std::string> DecodeRepositoryCommunication(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(kRepositoryLinkReply);
    // Only a flag read as 0 reports working communication; any other value reports none.
    return {NumberOr(fields.Next("/")) == 0 ? "Komunikacja poprawna" : "Brak komunikacji"};
}

std::vector<std::string> DecodeOwnershipType(std::string_view reply) {
    FieldReader fields(reply);
    // The marker is "211" followed by kStatusReply, the reply prefix for the "211#s" request.
    fields.Skip(std::string("211") + kStatusReply);
    constexpr Choice kTypes[] = {
        {0, "Własna"}, {1, "Dzierżawiona"}, {2, "Leasing"}, {3, "Wynajem"}, {4, "Inny"}};
    const std::string type = fields.Next("/");
    const std::string_view* name = FindChoice(kTypes, type);
    std::vector<std::string> lines = {"Typ własności: " + std::string(name ? *name : "  ???")};
    // Only a lease (type 1) carries an expiry date, read as year, month and day padded to 4, 2 and
    // 2 digits.
    if (NumberOr(type) == 1) {
        const std::string year = DatePart(fields.Next("/"), 4);
        const std::string month = DatePart(fields.Next("/"), 2);
        const std::string day = DatePart(fields.Next("/"), 2);
        lines.push_back("Data wygaśnięcia dzierżawy: " + year + "-" + month + "-" + day);
    }
    return lines;
}

std::string EftRequest(int forceType) {
    // The combo index is sent in decimal, directly before kPaymentTerminal.
    return std::to_string(forceType) + kPaymentTerminal;
}

std::vector<std::string> DecodeEftResult(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(kPaymentTerminalReply);
    // Result 0 means success; any other number means failure.
    return {NumberOr(fields.Next("/")) == 0 ? "Wykonanie zadania powiodło się"
                                            : "Wykonanie zadania nie powiodło się"};
}

}  // namespace fp::ops
