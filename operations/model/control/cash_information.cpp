/*
 * Maps each item of the cash information page to the query it sends and the reply form it expects,
 * then turns that reply into display lines. Status items go through the shared status parser,
 * while the fiscal memory and last document replies are read field by field here. A reply whose
 * own checksum fails is kept alongside the lines rather than stopping the decode.
 */
#include "operations/model/control/cash_information.h"

#include "core/command_builders.h"
#include "core/command_names.h"
#include "core/text_utils.h"
#include "engine/status_reply.h"

namespace fp::ops::control {

using namespace names::code;

namespace {

// Status queries allow a 1024-byte reply and are status-aware, so pending input is kept in the
// status error modes.
Query StatusQuery(std::string body) {
    return {std::move(body), opt::Wrap, 1024, true};
}

void KeepBadChecksum(CashInformation& out, std::string_view body) {
    ReplyChecksumCheck check = CheckReplyChecksum(body);
    if (!check.ok) out.badChecksum = std::move(check);
}

}  // namespace

CashInfoQuery CashInformationQuery(int item, std::string_view ignoredParameter) {
    cmd::BuildContext ctx;
    ctx.ignoredParameter = std::string(ignoredParameter);
    // Item 2, and any number outside the handled ones, falls to the plain status command. Items 5
    // and 8 are fixed bodies, and only item 8 asks for a checksum.
    switch (item) {
        case 0:
        case 1:
            return {StatusQuery(cmd::StatusCommand(ctx, false, true, false)),
                    CashInfoReply::StatusU};
        case 3: return {StatusQuery(cmd::StatusCommand(ctx, false, false, true))};
        case 4:
            return {StatusQuery(cmd::StatusCommand(ctx, false, false, false)),
                    CashInfoReply::StatusMacedonian};
        case 5:
            return {{std::string("24") + kStatus, opt::Wrap, 512, false},
                    CashInfoReply::FiscalMemory};
        case 6: return {StatusQuery(cmd::StatusCommand(ctx, true, false, false))};
        case 7: return {StatusQuery(std::string("99") + kStatus)};
        case 8:
            return {{std::string("50") + kStatus, opt::ChecksumAndWrap, 1024, true},
                    CashInfoReply::LastDocument};
        default: return {StatusQuery(cmd::StatusCommand(ctx, false, false, false))};
    }
}

CashInformation DecodeCashInformation(CashInfoReply form, std::string_view reply, ProtocolKind kind,
                                      char dateSeparator) {
    const bool taxi = kind == ProtocolKind::Taxi;
    CashInformation out;
    // The fiscal memory reply skips to its "X" and joins the three date fields with the caller's
    // separator. It then reads three counts and one value per rate, A to G.
    if (form == CashInfoReply::FiscalMemory) {
        const std::string body = NativeReplyBody(reply, taxi);
        Tokenizer t(body);
        t.Next("X");
        const std::string sep(1, dateSeparator);
        const std::string a = t.Next(";"), b = t.Next(";"), c = t.Next(";");
        out.lines.push_back("Data fiskalizacji: " + a + sep + b + sep + c);
        out.lines.push_back("Liczba zapisanych rekordów dobowych: " + t.Next(";"));
        out.lines.push_back("Liczba wolnych rekordów w pamięci fiskalnej: " + t.Next(";"));
        out.lines.push_back("Liczba towarów zablokowanych: " + t.Next(";"));
        for (char letter = 'A'; letter <= 'G'; ++letter)
            out.lines.push_back(std::string("Aktualna wartość paragonu w stawce ") + letter + ": " +
                                t.Next("/"));
        KeepBadChecksum(out, body);
        return out;
    }
    if (form == CashInfoReply::LastDocument) {
        const std::string body = NativeReplyBody(reply, taxi);
        Tokenizer t(body);
        // The checksum is checked only when the reply starts with "50" before its "#". The
        // totalizer label rests on the first character of the field after the document number, and
        // an empty field gives "Zerowe".
        const bool withChecksum = t.Next("#") == "50";
        t.Next("X");
        out.lines.push_back("Numer ostatniego dokumentu = " + t.Next("/"));
        const std::string totals = t.Next("/");
        out.lines.push_back(!totals.empty() && totals.front() == '0' ? "Stan totalizerów: Niezerowe"
                                                                     : "Stan totalizerów: Zerowe");
        if (withChecksum) KeepBadChecksum(out, body);
        return out;
    }
    // Every other form goes to ParseStatusReply, and only StatusU selects the U variant. A
    // checksum is kept only when one was read and failed.
    StatusReport report =
        ParseStatusReply(reply, taxi, form == CashInfoReply::StatusMacedonian,
                         form == CashInfoReply::StatusU ? StatusVariant::U : StatusVariant::Plain);
    out.lines = std::move(report.lines);
    if (report.checksum && !report.checksum->ok) out.badChecksum = std::move(report.checksum);
    return out;
}

}  // namespace fp::ops::control
