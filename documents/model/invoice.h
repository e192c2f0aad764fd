#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/command_builders.h"
#include "core/regional.h"
#include "documents/model/receipt.h"
#include "documents/model/send_plan.h"

// The invoice: the receipt's lines, payments and closing values with an invoice header and an
// invoice closing. The receipt's footer lines are the buyer's lines.
namespace fp::doc {

struct Invoice {
    Receipt receipt;
    std::string number;           // "Numer Faktury:"
    std::string nip;              // "NIP:"
    int description = 0;          // "Brak", "Orginał", "Orginał i kopia"
    bool margin = false;          // "Margines"
    std::string copyCount = "1";  // "Kopie dodatkowe:" (a non-number sends 1)
    bool signPlaces = false;      // "Miejsce na podpisy"
    int paidDate = 0;             // "Termin Płatności:", day number
    std::string paymentType;      // "Forma płatności:"
    std::string receiver;         // "Odbiorca:"
    std::string issuer;           // "Wystawiający:"
    std::string systemNumber;     // "Nr systemowy:"
    int buyerOption = 1;          // "Blok Inf.", "Nazwa i blok", "Brak"
    int sellerOption = 1;
    std::string buyer;             // "Kupujący"
    std::string seller;            // "Sprzedający"
    std::string payIn;             // "Zapłacono"
    bool shortEnd = false;         // "Skrócone podsumowanie": kept in the file only
    bool skipDescription = false;  // "Pominąć opis słowny"
    bool skipAmounts = false;      // "Pominąć blok kwot"
    int formType = 0;              // "Typ formatki:" 0..5, not kept in the file

    // 0 none, 1 skip the amount in words, 2 skip the amounts block, 3 both.
    int SkipFlags() const { return (skipDescription ? 1 : 0) + (skipAmounts ? 2 : 0); }
};

// The invoice's lists in Windows-1250: descriptions, signature blocks, form types (two of them
// empty).
std::vector<std::string> InvoiceDescriptionNames();
std::vector<std::string> SignatureBlockNames();
std::vector<std::string> InvoiceFormTypeNames();

// "Pliki faktur (*.fv)|*.fv|Wszystkie pliki (*.*)|*.*"
extern const char* const kInvoiceFileFilter;
extern const char* const kNewInvoiceName;  // "Nowa faktura"

// A new invoice as its editor starts: payment date today.
Invoice NewInvoice(int today);

// Per copy: the invoice's begin, lines and deposits as on a receipt, its end. No transaction
// cancel goes first. Throws fp::ConversionError for a copy count that is no number.
SendPlan InvoiceSendPlan(const Invoice& invoice, cmd::BuildContext ctx,
                         const DocumentSettings& settings);

// The receipt file's sections and keys, then the invoice's keys in "Ending". A file without a
// payment date takes `today`; dates are in the user's short date form.
Invoice LoadInvoice(std::string_view bytes, PrinterVersion current, int today,
                    const RegionalSettings& regional);
std::string StoreInvoice(const Invoice& invoice, const RegionalSettings& regional,
                         std::string_view existing = {});

}  // namespace fp::doc
