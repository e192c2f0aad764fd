/*
 * Builds requests that read concession data from the printer and decodes their replies into memo
 * lines. Each request puts a numeric selector before the status command. Each decoder skips that
 * selector plus the reply code, then reads the fields in order and converts the texts from
 * Windows-1250. Counts are clamped before any loop. DecodeReportConcessions also reports whether
 * it read a report, the end marker or a malformed reply.
 */
#include "operations/model/outside/concession_reads.h"

#include <algorithm>

#include "core/command_names.h"
#include "core/cp1250.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops {

using namespace names::code;

namespace {

// Counts in a reply are trusted only this far, so a damaged count cannot fill the memo.
constexpr int kMostListed = 1000;

// A negative count becomes 0 and a large one is cut to kMostListed; for example "5000" lists 1000
// entries.
int Count(FieldReader& fields, std::string_view delimiter) {
    const int count = NumberOr(fields.Next(delimiter));
    return count < 0 ? 0 : std::min(count, kMostListed);
}

}  // namespace

std::string ConcessionRequest(const std::string& index) {
    // The index goes between the selector and the command, as "112;" + index.
    return "112;" + index + kStatus;
}

std::string ReportConcessionsRequest(const std::string& reportNumber) {
    return std::string("113") + kStatus + reportNumber + "/";
}

// Dates end with CR, while numbers (request 114) end with slashes.
std::string ReportRangeByDatesRequest(const std::string& from, const std::string& to) {
    return std::string("115") + kStatus + from + "\r" + to + "\r";
}

std::string ReportRangeByNumbersRequest(const std::string& from, const std::string& to) {
    return std::string("114") + kStatus + from + "/" + to + "/";
}

std::vector<std::string> DecodeConcessionIndexes(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(std::string("110") + kStatusReply);
    // The count ends with ';' while each index after it ends with '/'.
    const int count = Count(fields, ";");
    std::vector<std::string> lines = {"Ilość ulg: " + std::to_string(count)};
    for (int i = 1; i <= count; ++i)
        lines.push_back("Indeks ulgi nr " + std::to_string(i) + ": " +
                        Cp1250ToUtf8(fields.Next("/")));
    return lines;
}

std::vector<std::string> DecodeConcessionGroups(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(std::string("111") + kStatusReply);
    const int count = Count(fields, ";");
    std::vector<std::string> lines = {"Ilość grup ulg: " + std::to_string(count)};
    for (int i = 1; i <= count; ++i) {
        const std::string index = Cp1250ToUtf8(fields.Next("/"));
        // Within a group, the index ends with '/' and the name with CR.
        const std::string name = Cp1250ToUtf8(fields.Next("\r"));
        lines.push_back("Grupa ulg nr " + std::to_string(i) + " o indeksie " + index +
                        " ma nazwę \"" + name + "\"");
    }
    return lines;
}

std::vector<std::string> DecodeConcession(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(std::string("112") + kStatusReply);
    std::vector<std::string> lines;
    lines.push_back("Indeks ulgi: " + Cp1250ToUtf8(fields.Next("/")));
    lines.push_back("Indeks grupy ulg: " + Cp1250ToUtf8(fields.Next("/")));
    lines.push_back("Stawka ulgi: " + Cp1250ToUtf8(fields.Next("/")) + "%");
    lines.push_back("Wartość ulgi (paragon): " + Cp1250ToUtf8(fields.Next("/")));
    lines.push_back("Wartość ulgi (drukarka): " + Cp1250ToUtf8(fields.Next("/")));
    lines.push_back("\"" + Cp1250ToUtf8(fields.Next("\r")) + "\"");
    return lines;
}

ReportConcessions DecodeReportConcessions(std::string_view reply) {
    FieldReader fields(reply);
    ReportConcessions out;
    // A reply without the 113 header gives no lines and the kind's default value.
    if (!fields.Skip(std::string("113") + kStatusReply)) return out;
    const std::string number = fields.Next("/");
    // Report number "0" marks the end of the reports.
    if (number == "0") {
        out.kind = ReportConcessions::Kind::End;
        return out;
    }
    const std::string when = fields.Next("\r");
    const int count = Count(fields, "/");
    out.lines = {"Nr raportu dobowego: " + Cp1250ToUtf8(number),
                 "Data i czas raportu dobowego: " + Cp1250ToUtf8(when),
                 "Ilość aktywnych ulg: " + std::to_string(count), "---"};
    for (int i = 0; i < count; ++i) {
        out.lines.push_back("Indeks ulgi: " + Cp1250ToUtf8(fields.Next("/")));
        out.lines.push_back("Wartość ulgi: " + Cp1250ToUtf8(fields.Next("/")));
        out.lines.push_back("Ilość udzielonych ulg: " + Cp1250ToUtf8(fields.Next("/")));
    }
    // A blank line separates one report's block from the next in the memo.
    out.lines.emplace_back();
    // Complete checks that every field was present; a short reply is Malformed but keeps its
    // lines.
    out.kind =
        fields.Complete() ? ReportConcessions::Kind::Report : ReportConcessions::Kind::Malformed;
    return out;
}

}  // namespace fp::ops
