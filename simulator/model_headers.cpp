// The printout header of online printers: "#a" programs it line by line with each field's
// kind, "^h" reads it back in the same form.

#include "core/charset.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printer_text.h"
#include "simulator/printout.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr int kBadHeader = 12;  // "Nieprawidłowy nagłówek"
constexpr long kMaxLines = 8;
constexpr long kMaxFields = 7;
constexpr long kMaxAttributes = 63;
constexpr std::size_t kMaxLineChars = 64;

fp::PrinterCharset ReceivedSet(const PrinterState& state) {
    return static_cast<fp::PrinterCharset>(state.charset);
}

// Most printers answer in Mazovia; these two speak Windows-1250 throughout.
fp::PrinterCharset ReplySet(const PrinterState& state) {
    const bool windows = state.deviceName.find("DARVEN") != std::string::npos ||
                         state.deviceName.find("SOLVAN") != std::string::npos;
    return windows ? fp::PrinterCharset::Windows : fp::PrinterCharset::Mazovia;
}

std::string LineText(const HeaderLine& line) {
    std::string text;
    for (const HeaderField& field : line.fields) {
        if (!text.empty()) text += ' ';
        text += field.text;
    }
    return text;
}

bool HasKind(const std::vector<HeaderLine>& lines, int kind) {
    for (const HeaderLine& line : lines) {
        for (const HeaderField& field : line.fields) {
            if (field.kind == kind && field.text.find_first_not_of(' ') != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

// "L;F1;..;FL#a" then per line: alignment "/" attributes "/" each kind "/", each text CR.
Outcome ProgramHeader(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    const long count = ParamOr(cmd, 0, -1);
    if (count < 1 || count > kMaxLines || cmd.params.size() != std::size_t(count) + 1) {
        throw Refusal{err::BadParameterCount};
    }
    std::vector<HeaderLine> lines(static_cast<std::size_t>(count));
    std::vector<long> fieldCounts;
    for (long i = 1; i <= count; ++i) {
        const long fields = ParamOr(cmd, std::size_t(i), -1);
        if (fields < 0 || fields > kMaxFields) throw Refusal{err::BadParameter};
        fieldCounts.push_back(fields);
    }
    FieldReader reader(cmd.fields);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        HeaderLine& line = lines[i];
        line.alignment = static_cast<int>(reader.Integer(err::BadParameter));
        line.attributes = static_cast<int>(reader.Integer(err::BadParameter));
        if (line.alignment < 0 || line.alignment > 2 || line.attributes < 0 ||
            line.attributes > kMaxAttributes) {
            throw Refusal{err::BadParameter};
        }
        line.fields.resize(static_cast<std::size_t>(fieldCounts[i]));
        for (HeaderField& field : line.fields) {
            field.kind = static_cast<int>(reader.Integer(err::BadParameter));
            if (field.kind < 1 || field.kind > 8) throw Refusal{err::BadParameter};
        }
        for (HeaderField& field : line.fields) {
            field.text = fp::FromPrinterCharset(reader.Text(), ReceivedSet(state));
        }
        if (LineText(line).size() > kMaxLineChars) throw Refusal{kBadHeader};
    }
    if (!HasKind(lines, 1) || !HasKind(lines, 2) || !HasKind(lines, 3)) {
        throw Refusal{kBadHeader};
    }

    state.programmedHeader = std::move(lines);
    state.header.clear();
    for (const HeaderLine& line : state.programmedHeader) {
        if (!line.fields.empty()) state.header.push_back(PrinterTextToUtf8(LineText(line), 0));
    }
    // The printer shows what it will put on top of every document from now on.
    BeginPrintout(state, "NAGŁÓWEK WYDRUKU");
    EndPrintout(state);
    return {};
}

Outcome ReadHeader(PrinterState& state, const Command&) {
    const std::vector<HeaderLine>& lines = state.programmedHeader;
    std::string body = std::to_string(lines.size());
    for (const HeaderLine& line : lines) body += ';' + std::to_string(line.fields.size());
    body += "#a";
    for (const HeaderLine& line : lines) {
        body += std::to_string(line.alignment) + '/' + std::to_string(line.attributes) + '/';
        for (const HeaderField& field : line.fields) body += std::to_string(field.kind) + '/';
        for (const HeaderField& field : line.fields) {
            body += fp::ToPrinterCharset(field.text, ReplySet(state)) + '\r';
        }
    }
    return {0, Reply{std::move(body), true}};
}

}  // namespace

std::vector<HeaderLine> DefaultProgrammedHeader() {
    return {
        {1, 0, {{1, "SKLEP TESTOWY"}}},
        {1, 0, {{7, "ul. Testowa"}, {4, "1,"}, {2, "00-001"}, {3, "Warszawa"}}},
        {1, 0, {{8, "NIP 123-456-32-18"}}},
    };
}

void RegisterHeaders(PrinterModel& model) {
    model.Register("#a", ProgramHeader);
    model.Register("^h", ReadHeader);
}

}  // namespace fpsim
