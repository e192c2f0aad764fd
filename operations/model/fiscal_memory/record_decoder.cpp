/*
 * Turns one framed fiscal memory reply into a FiscalRecord of labelled UTF-8 lines. Decode
 * unframes the reply, checks the checksum and converts the body to Windows-1250. It then reads the
 * kind and the two header flags a and b before the status reply marker. A hexadecimal record
 * carries its own number and a fixed set of fields. Any other kind is looked up with FindKind, and
 * Writer reads its rows from the tokenizer in table order and writes their lines by Form.
 * recordNumber_ persists between calls, so counted records are numbered in sequence until Restart.
 */
#include "operations/model/fiscal_memory/record_decoder.h"

#include "core/command_names.h"
#include "core/cp1250.h"
#include "core/notation.h"
#include "core/text_utils.h"
#include "frameio/packet_checks.h"
#include "operations/model/fiscal_memory/event_names.h"
#include "operations/model/fiscal_memory/record_tables.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::fm {

using namespace names::code;

namespace {

// Each "%s" of `pattern` in turn gets the next value (Windows-1250 in, UTF-8 out).
std::string FillAll(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    std::size_t next = 0;
    while (true) {
        const std::size_t at = pattern.find("%s");
        if (at == std::string_view::npos) break;
        out += pattern.substr(0, at);
        // A missing value leaves its placeholder empty, and extra values are ignored: "%s-%s" with
        // {"24"} gives "24-".
        if (next < values.size()) out += Cp1250ToUtf8(values[next]);
        ++next;
        pattern.remove_prefix(at + 2);
    }
    return out + std::string(pattern);
}

bool FlagOn(Flag flag, bool a, bool b) {
    // Flag::None always holds, while A and B follow the header's flags.
    return flag == Flag::None || (flag == Flag::A && a) || (flag == Flag::B && b);
}

class Writer {
public:
    Writer(Tokenizer& tokens, FiscalRecord& record) : tokens_(tokens), record_(record) {}

    // Reads the next field up to this one terminator character.
    std::string Field(char terminator) { return tokens_.Next(std::string_view(&terminator, 1)); }

    void Line(std::string text) { record_.lines.push_back(std::move(text)); }

    void Rows(const std::vector<Row>& rows, bool a, bool b) {
        for (const Row& row : rows) {
            // A row absent from this record reads no fields, so the rows after it still line up
            // with the reply.
            if (!FlagOn(row.presentWith, a, b)) continue;
            std::vector<std::string> fields;
            // Fields are read even for rows that will not be shown, which keeps the token position
            // in step with the reply.
            for (int i = 0; i < row.count; ++i) fields.push_back(Field(row.terminator));
            // Hidden rows have an empty pattern.
            if (row.pattern.empty() || !FlagOn(row.shownWith, a, b)) continue;
            Show(row, fields);
        }
    }

private:
    void Show(const Row& row, const std::vector<std::string>& fields) {
        switch (row.form) {
            case Form::Plain:
                // Plain gives one line per field.
                for (const std::string& field : fields) Line(FillAll(row.pattern, {field}));
                return;
            case Form::Letters:
                for (std::size_t i = 0; i < fields.size(); ++i)
                    Line(FillAll(row.pattern, {std::string(1, char('A' + i)), fields[i]}));
                return;
            case Form::Joined: Line(FillAll(row.pattern, fields)); return;
            case Form::Reason: {
                // A known reason number shows its name. The name is converted to Windows-1250
                // because FillAll converts its values back to UTF-8. An unknown reason shows the
                // raw field.
                const auto number = WholeNumber(fields[0]);
                const std::string_view name = number ? ReasonName(*number) : std::string_view();
                Line(name.empty() ? FillAll(row.pattern, fields)
                                  : FillAll(row.pattern, {Utf8ToCp1250(name)}));
                return;
            }
            case Form::ResetKind: {
                const auto number = WholeNumber(fields[0]);
                const std::string_view name = number ? ResetKindName(*number) : std::string_view();
                // An unknown reset kind writes no line at all.
                if (!name.empty()) Line(FillAll(row.pattern, {Utf8ToCp1250(name)}));
                return;
            }
            case Form::SaleAfterReset:
                // "0" shows "Nie", and any other value shows "Tak".
                Line(FillAll(row.pattern, {fields[0] == "0" ? "Nie" : "Tak"}));
                return;
        }
    }

    Tokenizer& tokens_;
    FiscalRecord& record_;
};

std::string NumberLine(int number) {
    return "--- Rekord nr " + std::to_string(number) + " ---";
}

}  // namespace

EInvalidFiscalRecord::EInvalidFiscalRecord(std::string_view received)
    : Error("Odebrany pakiet " + ControlCharsToText(received) +
            " nie jest rekordem pamięci fiskalnej.") {}

FiscalRecord RecordDecoder::Decode(std::string_view reply) {
    if (!IsFramed(reply)) throw EInvalidPacketFrame(reply);
    // The last two bytes are the checksum's place: never a field's, even in a record cut
    // short, and a mismatch marks the record instead of hiding it.
    std::string body = Unframe(reply);
    FiscalRecord record;
    if (body.size() >= 2) {
        // The two received characters are upper-cased before the comparison. A body shorter than
        // two characters has no checksum and is marked damaged.
        const std::string sent = body.substr(body.size() - 2);
        body.resize(body.size() - 2);
        record.checksumOk = Upper(sent) == ChecksumText(body);
    } else {
        record.checksumOk = false;
    }
    // The marker is checked on the raw body, and the character-set conversion comes after the
    // checksum, which is over the unconverted bytes.
    if (body.find(kStatusReply) == std::string::npos) throw EInvalidFiscalRecord(reply);
    if (toWindows_) body = toWindows_(body);

    Tokenizer tokens(body);
    Tokenizer params(tokens.Next(kStatusReply));
    // The kind is the first ';' field before the marker. Each flag is true only when its field is
    // exactly "1".
    const auto kind = WholeNumber(params.Next(";"));
    if (!kind) throw EInvalidFiscalRecord(reply);
    const bool a = params.Next(";") == "1";
    const bool b = params.Next(";") == "1";
    record.kind = *kind;
    Writer writer(tokens, record);

    if (record.Hexadecimal()) {
        const auto number = WholeNumber(writer.Field('/'));
        if (!number) throw EInvalidFiscalRecord(reply);
        // The printer's number becomes the counter, so any counted record decoded later in the
        // same read continues from it.
        recordNumber_ = *number;
        record.number = *number;
        record.kindName = "Heksadecymalny";
        writer.Line(NumberLine(*number));
        writer.Line("Rodzaj rekordu: Heksadecymalny");
        // Two header lines, number and kind, so the damage line and the data lines fall outside
        // the header.
        record.headerLines = record.lines.size();
        if (!record.checksumOk) writer.Line(std::string(kDamagedRecordLine));
        const int event = NumberOr(writer.Field('/'));
        writer.Line("Rodzaj rekordu: " + EventKindName(event));
        writer.Line("Całkowity rozmiar danych: " + Cp1250ToUtf8(writer.Field('/')));
        writer.Line("Dane: " + Cp1250ToUtf8(writer.Field('\r')));
        // Only the event kEndOfReadEvent makes this record the last.
        record.last = event == kEndOfReadEvent;
        return record;
    }

    // A counted record takes the next number even when its kind is unknown, so numbering stays in
    // step with the replies.
    record.number = ++recordNumber_;
    const KindTable* table = FindKind(*kind);
    // An unknown kind gives a record with its number and kind but no lines, an empty kindName and
    // last false.
    if (!table) return record;
    record.kindName = std::string(table->title);
    std::vector<std::string> date;
    // Six ';'-ended date parts, joined as received, for example "24-03-05 10:20:30".
    for (int i = 0; i < 6; ++i) date.push_back(writer.Field(';'));
    record.writtenAt = FillAll("%s-%s-%s %s:%s:%s", date);
    writer.Line(NumberLine(record.number));
    writer.Line("Rodzaj rekordu: " + record.kindName);
    writer.Line("Data i czas zapisu: " + record.writtenAt);
    record.headerLines = record.lines.size();
    if (!record.checksumOk) writer.Line(std::string(kDamagedRecordLine));
    writer.Rows(table->rows, a, b);
    // The table alone decides the end: only the kind 25 entry has endsRead set.
    record.last = table->endsRead;
    return record;
}

}  // namespace fp::ops::fm
