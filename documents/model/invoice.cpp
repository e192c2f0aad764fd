/*
 * Sends, loads and stores the invoice: the receipt part goes through the receipt file and send
 * helpers, and the invoice's own values live in the "Ending" section. LoadInvoice and StoreInvoice
 * walk the same three member-pointer tables, so each listed key is read and written under the same
 * name.
 */
#include "documents/model/invoice.h"

#include "core/ini_file.h"
#include "documents/model/profile_date.h"
#include "documents/model/receipt.h"
#include "documents/model/receipt_file.h"
#include "documents/model/receipt_send.h"

namespace fp::doc {

const char* const kInvoiceFileFilter = "Pliki faktur (*.fv)|*.fv|Wszystkie pliki (*.*)|*.*";
const char* const kNewInvoiceName = "Nowa faktura";

namespace {

const char* const kEnding = "Ending";

struct TextKey {
    const char* key;
    std::string Invoice::*field;
};
// Text fields map to "Ending" keys; a missing key loads as the empty string.
const TextKey kTextKeys[] = {
    {"InvoiceNumberEd", &Invoice::number},
    {"InvoiceCopyCountEd", &Invoice::copyCount},
    {"NIPEd", &Invoice::nip},
    {"PaymentTypeEd", &Invoice::paymentType},
    {"InvoiceReceiverEd", &Invoice::receiver},
    {"InvoiceSetUpEd", &Invoice::issuer},
    {"InvoiceSystemNoEd", &Invoice::systemNumber},
    {"PayInEd", &Invoice::payIn},
    {"BuyerEd", &Invoice::buyer},
    {"SellerEd", &Invoice::seller},
};
struct IndexKey {
    const char* key;
    int Invoice::*field;
    int count;
};
// The count bounds each index. An index that is negative, past the count or missing loads as 0,
// not as the struct's default of 1.
const IndexKey kIndexKeys[] = {
    {"BuyerOptCB", &Invoice::buyerOption, 3},
    {"SellerOptCB", &Invoice::sellerOption, 3},
    {"InvoiceDescriptionCB", &Invoice::description, 3},
};
struct FlagKey {
    const char* key;
    bool Invoice::*field;
};
// Flags that are missing load as false.
const FlagKey kFlagKeys[] = {
    {"InvoiceSignChb", &Invoice::signPlaces},
    {"MarginChb", &Invoice::margin},
    {"TrExitShortEndCB", &Invoice::shortEnd},
    {"SkipDescriptionChb", &Invoice::skipDescription},
    {"SkipCurrenctRecordChb", &Invoice::skipAmounts},
};

Packet Command(std::string body) {
    Packet packet;
    packet.body = std::move(body);
    return packet;
}

}  // namespace

std::vector<std::string> InvoiceDescriptionNames() {
    return Cp1250List({"Brak", "Orginał", "Orginał i kopia"});
}

std::vector<std::string> SignatureBlockNames() {
    return Cp1250List({"Blok Inf.", "Nazwa i blok", "Brak"});
}

std::vector<std::string> InvoiceFormTypeNames() {
    return Cp1250List({"0. Wydruk na SLIPIE - długi", "1. Wydruk na SLIPIE - krutki",
                       "2. Wydruk na rolce kasowej", "3. Wydruk na rolce kasowej - skrócony", "",
                       ""});
}

// Every other field keeps the struct's defaults.
Invoice NewInvoice(int today) {
    Invoice invoice;
    invoice.paidDate = today;
    return invoice;
}

SendPlan InvoiceSendPlan(const Invoice& inv, cmd::BuildContext ctx,
                         const DocumentSettings& settings) {
    ctx.outputDecimalSeparator = '.';
    const Receipt& r = inv.receipt;
    // CopyCount throws ConversionError before any packet is built when the receipt's copy count is
    // not a number.
    const int copies = CopyCount(r.copies);
    SendPlan plan;
    plan.errorQuestion = kStopSendQuestion;

    cmd::InvoiceBegin begin;
    begin.footerCount = static_cast<int>(r.footer.size());
    begin.footerLines = r.footer;
    begin.description = inv.description;
    begin.margin = inv.margin;
    begin.formType = inv.formType;
    begin.copies = inv.copyCount;
    begin.sign = inv.signPlaces;
    begin.invoiceNumber = inv.number;
    begin.nip = inv.nip;
    begin.paidDate = inv.paidDate;
    begin.paymentType = inv.paymentType;
    begin.receiver = inv.receiver;
    begin.issuer = inv.issuer;
    begin.systemNumber = inv.systemNumber;

    cmd::InvoiceEnd end;
    end.cashierCode = r.cashier;
    // The whole-receipt discount is sent without its sign, since only its size goes into the
    // closing.
    const Money discount = WholeDiscount(r);
    end.discount = AmountText(discount < 0 ? -discount : discount, 0);
    end.skipFlags = inv.SkipFlags();
    end.sellerOption = inv.sellerOption;
    end.buyerOption = inv.buyerOption;
    end.sellerText = inv.seller;
    end.buyerText = inv.buyer;
    end.payInText = inv.payIn;
    end.cash = PaymentText(r, kCash);
    end.total = AmountText(ReceiptTotal(r, settings, false));

    // Both bodies are built once, so every copy sends the same header and closing text.
    const std::string beginBody = cmd::BeginInvoice(ctx, begin);
    const std::string endBody = cmd::EndInvoice(ctx, end);
    // Each copy repeats begin, the receipt's line packets, then end, all in one plan.
    for (int copy = 0; copy < copies; ++copy) {
        plan.packets.push_back(Command(beginBody));
        AppendLinePackets(r, ctx, settings, plan.packets);
        plan.packets.push_back(Command(endBody));
    }
    return plan;
}

Invoice LoadInvoice(std::string_view bytes, PrinterVersion current, int today,
                    const RegionalSettings& regional) {
    IniFile file;
    file.Parse(bytes);
    Invoice inv;
    // The receipt's sections are read first, then the "Ending" keys. formType is never read, so it
    // keeps 0.
    ReadReceipt(file, inv.receipt, current);
    for (const TextKey& k : kTextKeys) inv.*k.field = file.ReadString(kEnding, k.key, "");
    for (const IndexKey& k : kIndexKeys) {
        const long value = file.ReadInteger(kEnding, k.key, 0);
        inv.*k.field = value >= 0 && value < k.count ? static_cast<int>(value) : 0;
    }
    // A date that is missing, or that does not parse in the user's short date form, becomes
    // `today`.
    inv.paidDate =
        ParseProfileDate(file.ReadString(kEnding, "PaidDateEd", ""), regional).value_or(today);
    for (const FlagKey& k : kFlagKeys) inv.*k.field = file.ReadBool(kEnding, k.key, false);
    return inv;
}

std::string StoreInvoice(const Invoice& inv, const RegionalSettings& regional,
                         std::string_view existing) {
    IniFile file;
    // Parsing `existing` first keeps any other sections and keys of the file that is being
    // rewritten.
    file.Parse(existing);
    WriteReceipt(file, inv.receipt);
    for (const TextKey& k : kTextKeys) file.WriteString(kEnding, k.key, inv.*k.field);
    for (const IndexKey& k : kIndexKeys) file.WriteInteger(kEnding, k.key, inv.*k.field);
    file.WriteString(kEnding, "PaidDateEd", FormatProfileDate(inv.paidDate, regional));
    for (const FlagKey& k : kFlagKeys) file.WriteBool(kEnding, k.key, inv.*k.field);
    return file.Text();
}

}  // namespace fp::doc
