/*
 * Decodes the framed "?l" replies of the last-receipt read. The record kind, taken from the
 * unframed body, selects an ordered list of Field entries. DecodeLastReceiptRecord reads one value
 * per entry up to its separator, '/' for numbers and CR for texts. It prints each labelled value
 * through its value table when there is one, and otherwise converted from CP1250.
 * EndsLastReceiptLoop and LastReceiptReplyKind both unframe first, so an unframed reply throws
 * before any field is read.
 */
#include "operations/model/replies/last_receipt.h"

#include "core/command_names.h"
#include "core/cp1250.h"
#include "frameio/packet_checks.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops {

using namespace names::code;

namespace {

// One field: its "%s" label (empty: read but not shown), separator and optional value texts;
// a value without a text is shown as it came.
struct Field {
    // Holds one "%s" for Fill. An empty label still takes up its field, which keeps the later
    // fields lined up.
    std::string_view label;
    char separator;
    // Left empty, the value is printed as received after conversion to UTF-8.
    std::span<const Choice> choices = {};
};

// Each text repeats its code, so "2" is shown as "2 - zamknięty".
constexpr Choice kStates[] = {
    {0, "0 - pusty"}, {1, "1 - otwarty"}, {2, "2 - zamknięty"}, {3, "3 - anulowany"}};
constexpr Choice kReceiptTypes[] = {{0, "0 - normalny"}, {1, "1 - rozliczenie opakowań zwrotnych"}};
constexpr Choice kDiscountTypes[] = {{0, "0 - brak"},
                                     {1, "1 - rabat procentowy"},
                                     {2, "2 - dopłata procentowa"},
                                     {3, "3 - rabat kwotowy"},
                                     {4, "4 - dopłata kwotowa"}};
constexpr Choice kLineTypes[] = {{0, "0 - pozycja paragonu"}, {1, "1 - podsuma"}};
constexpr Choice kPaymentKinds[] = {
    {0, "0 - Gotówka"}, {1, "1 - Karta"},           {2, "2 - Czek"},          {3, "3 - Bon"},
    {4, "4 - Inna"},    {5, "5 - Kredyt"},          {6, "6 - Konto klienta"}, {7, "7 - Waluta"},
    {8, "8 - Przelew"}, {9, "9 - Płatność mobilna"}};

constexpr char kNum = '/';
constexpr char kText = '\r';

// Versions 0, 1 and 2 serve record kinds 0, 4 and 6. The order must match the reply exactly,
// because each value is read up to the next separator.
std::vector<Field> SummaryFields(int version) {
    std::vector<Field> fields = {
        {"Stan paragonu: %s", kNum, kStates},
        {"Typ paragonu: %s", kNum, kReceiptTypes},
        {"Numer paragonu: %s", kNum},
        {"Data i czas paragonu: %s", kText},
        {"Numer wydruku: %s", kNum},
        {"Numer systemowy transakcji: %s", kText},
        {"Numer kasy: %s", kText},
        {"Kasjer: %s", kText},
        {"Ilość pozycji: %s", kNum},
        {"Ilość kaucji: %s", kNum},
        {"Ilość form płatności: %s", kNum},
        {"Razem: %s", kNum},
        {"Typ rabatu: %s", kNum, kDiscountTypes},
        {"Rabat: %s", kNum},
        {"Nazwa rabatu: %s", kText},
        {"Razem po rabacie: %s", kNum},
        {"Metoda rozliczania rabatów: %s", kNum},
        {"Kaucje przyjęte: %s", kNum},
        {"Kaucje wydane: %s", kNum},
        {"Do zapłaty: %s", kNum},
        {"Gotówka: %s", kNum},
        {"Karty: %s", kNum},
        {"Czeki: %s", kNum},
        {"Bony: %s", kNum},
        {"Inne formy płatności: %s", kNum},
        {"Kredyty: %s", kNum},
        {"Konta klienta: %s", kNum},
        {"Gotówka €: %s", kNum},
        {"Przelewy: %s", kNum},
    };
    // Version 1 and up puts the mobile total right after the transfer total, ahead of the payment
    // names.
    if (version >= 1) fields.push_back({"Mobilne: %s", kNum});
    for (std::string_view label :
         {"Nazwa pierwszej karty: %s", "Nazwa pierwszego czeku: %s", "Nazwa pierwszego bonu: %s",
          "Nazwa pierwszej innej formy płatności: %s", "Nazwa pierwszego kredytu: %s",
          "Nazwa pierwszego konta klienta: %s", "Nazwa pierwszego przelewu: %s"})
        fields.push_back({label, kText});
    // The mobile payment name follows the transfer name, before the euro rate.
    if (version >= 1) fields.push_back({"Nazwa pierwszej płatnosci mobilnej: %s", kText});
    fields.push_back({"Kurs €: %s", kNum});
    fields.push_back({"Reszta zł: %s", kNum});
    fields.push_back({"Reszta €: %s", kNum});
    // Version 2 adds the buyer's NIP as the last field.
    if (version >= 2) fields.push_back({"NIP nabywcy: %s", kText});
    return fields;
}

std::vector<Field> LineFields(bool withSubtotals) {
    std::vector<Field> fields = {
        {"--- Numer pozycji: %s ---", kNum},
        {"Nazwa: %s", kText},
        {"Kod towaru: %s", kText},
        {"Ilość: %s", kText},
        {"PTU: %s", kNum},
        {"Cena: %s", kNum},
        {"Brutto: %s", kNum},
        {"Rodzaj rabatu: %s", kNum, kDiscountTypes},
        {"Numer opisu rabatu: %s", kNum},
        {"Rabat: %s", kNum},
        {"Nazwa rabatu: %s", kText},
        {"Sumaryczny rabat procentowy: %s", kNum},
        {"Wartość po sumarycznych rabatach: %s", kNum},
    };
    // Kind 5 adds a trailing field that tells an item line from a subtotal.
    if (withSubtotals) fields.push_back({"Typ pozycji: %s", kNum, kLineTypes});
    return fields;
}

// Kinds 0, 4 and 6 are summaries, 1 and 5 are lines, 2 is returnable packaging, 3 is a payment, 7
// is e-receipt payment data and 8 is cashback. Any other kind, -1 included, gives no fields and so
// no lines.
std::vector<Field> RecordFields(int kind) {
    switch (kind) {
        case 0: return SummaryFields(0);
        case 4: return SummaryFields(1);
        case 6: return SummaryFields(2);
        case 1: return LineFields(false);
        case 5: return LineFields(true);
        case 2:
            // The leading number field is read but not shown.
            return {{"", kNum},
                    {"Kod opakowania zwrotnego: %s", kText},
                    {"Ilość: %s", kText},
                    {"Cena: %s", kNum},
                    {"Wartość brutto: %s", kNum}};
        case 3:
            return {{"", kNum},
                    {"Rodzaj formy płatności: %s", kNum, kPaymentKinds},
                    {"Kwota: %s", kNum},
                    {"Nazwa: %s", kText}};
        case 7:
            return {{"Identyfikator transakcji e-Paragon: %s", kText},
                    {"Token karty płatniczej: %s", kText},
                    {"Agent: %s", kText},
                    {"Identyfikator terminala EFT: %s", kText},
                    {"Identyfikator transakcji: %s", kText}};
        case 8: return {{"Kwota cashback: %s", kNum}};
        default: return {};
    }
}

// The body between ESC "P" and ESC "\"; the checksum is left to the callers.
std::string FramedBody(std::string_view reply) {
    // A reply that fails IsFramed throws EInvalidPacketFrame built from that reply; otherwise
    // Unframe gives the body.
    if (!IsFramed(reply)) throw EInvalidPacketFrame(reply);
    return Unframe(reply);
}

}  // namespace

int LastReceiptReplyKind(std::string_view reply) {
    const std::string body = FramedBody(reply);
    // The kind may carry a + or - sign. A body with no readable record, or a record with no kind,
    // gives -1.
    const std::optional<LastReceiptRecord> record =
        SplitLastReceiptRecord(body, {WholeNumberRules::Sign::PlusOrMinus});
    return record ? record->kind.value_or(-1) : -1;
}

bool EndsLastReceiptLoop(std::string_view reply, LastReceiptKind expected) {
    const std::string body = StripChecksum(FramedBody(reply));
    // The length test runs first, so a body shorter than 4 bytes ends the loop without parsing a
    // kind. A complete record of kind 1 also ends it when kind 3 is expected.
    return body.size() < 4 || LastReceiptReplyKind(reply) != static_cast<int>(expected);
}

std::vector<std::string> DecodeLastReceiptRecord(std::string_view reply) {
    const int kind = LastReceiptReplyKind(reply);
    FieldReader fields(reply);
    // Field reading starts after the "?l" marker in the raw reply, so the kind digits in front of
    // it are not read as a field.
    fields.Skip(kLastReceipt);
    std::vector<std::string> lines;
    for (const Field& field : RecordFields(kind)) {
        // Each value is read even when its label is empty, so the fields after it stay lined up.
        const std::string value = fields.Next(std::string(1, field.separator));
        if (field.label.empty()) continue;
        const std::string_view* text = FindChoice(field.choices, value);
        // For example, a discount-type value "3" shows "Typ rabatu: 3 - rabat kwotowy", while a
        // value with no table text is printed after conversion from CP1250.
        lines.push_back(Fill(field.label, text ? std::string(*text) : Cp1250ToUtf8(value)));
    }
    return lines;
}

}  // namespace fp::ops
