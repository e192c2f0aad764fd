/*
 * Implements the recording test double: each overridden printer call becomes one text line in
 * calls, built with Quote, MoneyArg, NumberArg and Flag. Most calls pass through Record, which
 * checks a per-name queue of scripted failures. Reads that succeed copy answers from the public
 * script fields, such as dle, enq, clock and articles, into the caller's outputs. A test fills the
 * script and queues failures with FailNext, drives the code under test, then inspects calls or
 * CallsNamed. SetActive, ClearTransmissionLog, About, Packet and NextArticle bypass Record, so
 * queued failures never reach them.
 */
#include "tests/printerlib/recording_printer.h"

namespace fplib {

// Wraps the text in double quotes without escaping, so a quote inside the text is recorded as it
// is.
std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

// Trims trailing zeros but keeps two decimals. A text such as 2.1000 loses two zeros to become
// 2.10, 2.5900 becomes 2.59, and 2.1234 stays unchanged. The check on the third character from the
// end stops the loop once only two digits follow the point.
std::string MoneyArg(Currency value) {
    std::string text = FormatCurrency(value, 4);
    while (text.back() == '0' && text[text.size() - 3] != '.') text.pop_back();
    return text;
}

// Used for quantities, rates and discount values, which are not trimmed here the way money is.
std::string NumberArg(double value) {
    return FormatQuantity(value);
}

namespace {

std::string Flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

// Failures queue per operation name and are consumed first in, first out, one per matching call.
// Queuing two failures for Send makes the next two Send calls fail and the third succeed. The name
// must equal the text before the opening parenthesis of the recorded line, such as ReceiptItemEx2.
void RecordingFiscalPrinter::FailNext(const std::string& operation, int code,
                                      const std::string& message, int native,
                                      const std::string& nativeMessage) {
    failures_[operation].emplace_back(code, message, native, nativeMessage);
}

// Matches the name followed by an opening parenthesis. So asking for ReceiptItem does not return
// ReceiptItemEx calls, and Active= lines, which have no parenthesis, never match.
std::vector<std::string> RecordingFiscalPrinter::CallsNamed(const std::string& operation) const {
    std::vector<std::string> out;
    for (const std::string& call : calls) {
        if (call.starts_with(operation + "(")) out.push_back(call);
    }
    return out;
}

// The call is stored before the failure check, so a failed call still appears in calls. On a
// queued failure the error is copied before pop_front and then handed to Fail. Otherwise the last
// error is cleared, so an earlier failure does not linger into later calls.
bool RecordingFiscalPrinter::Record(const std::string& call) {
    calls.push_back(call);
    const std::string name = call.substr(0, call.find('('));
    auto found = failures_.find(name);
    if (found != failures_.end() && !found->second.empty()) {
        const LibraryError error = found->second.front();
        found->second.pop_front();
        return Fail(error);
    }
    ClearLastError();
    return true;
}

// Records the request before acting. Only opening can fail, and only when openFails is set; the
// error is then raised and active_ is forced false whatever it was before. Closing always succeeds
// and clears the last error.
void RecordingFiscalPrinter::SetActive(bool active) {
    calls.push_back(std::string("Active=") + Flag(active));
    if (active && openFails) {
        Fail(LibraryError(kErrOpenFailed, "Cannot open the port COM1: the port does not exist"));
        active_ = false;
        return;
    }
    ClearLastError();
    active_ = active;
}

// Recorded directly and forwarded to the base class, so FailNext has no effect here and the last
// error is left as it was.
void RecordingFiscalPrinter::ClearTransmissionLog() {
    calls.push_back("ClearTransmissionLog()");
    IAXOFiscalPrinter::ClearTransmissionLog();
}

// Like ClearTransmissionLog, it is recorded directly and then answered by the base class.
bool RecordingFiscalPrinter::About() {
    calls.push_back("About()");
    return IAXOFiscalPrinter::About();
}

// Records both flags but never adds a checksum or frame. The result is the data in angle brackets,
// so tests can tell a packet passed on to Send from raw data.
std::string RecordingFiscalPrinter::Packet(const std::string& data, bool addChecksum,
                                           bool addFrame) {
    calls.push_back("Packet(" + Quote(data) + ", " + Flag(addChecksum) + ", " + Flag(addFrame) +
                    ")");
    return "<" + data + ">";
}

bool RecordingFiscalPrinter::Send(const std::string& packet) {
    return Record("Send(" + Quote(packet) + ")");
}

// The scripted readData is copied into packet before the failure check, so even a failed Read
// hands it back.
bool RecordingFiscalPrinter::Read(std::string& packet, int length, const std::string& terminator) {
    packet = readData;
    return Record("Read(" + std::to_string(length) + ", " + Quote(terminator) + ")");
}

bool RecordingFiscalPrinter::ResetPort() {
    return Record("ResetPort()");
}

bool RecordingFiscalPrinter::Beep() {
    return Record("Beep()");
}

bool RecordingFiscalPrinter::Feed(int lines) {
    return Record("Feed(" + std::to_string(lines) + ")");
}

bool RecordingFiscalPrinter::FeedEx(int lines, bool cut) {
    return Record("FeedEx(" + std::to_string(lines) + ", " + Flag(cut) + ")");
}

bool RecordingFiscalPrinter::DisplayTextEx(int display, const std::string& text, int line,
                                           bool scroll) {
    return Record("DisplayTextEx(" + std::to_string(display) + ", " + Quote(text) + ", " +
                  std::to_string(line) + ", " + Flag(scroll) + ")");
}

// The scripted enq flags are pushed into the base state only on success, so a queued failure
// leaves the earlier flags in place.
bool RecordingFiscalPrinter::Refresh() {
    if (!Record("Refresh()")) return false;
    SetEnqFlags(enq);
    return true;
}

// Copies both scripted status sets; out stays untouched on failure.
bool RecordingFiscalPrinter::ReadDeviceStatus(DeviceStatus& out) {
    if (!Record("ReadDeviceStatus()")) return false;
    out.dle = dle;
    out.enq = enq;
    return true;
}

bool RecordingFiscalPrinter::ReadDLEStatus(bool& onLine, bool& paperOut, bool& error) {
    if (!Record("ReadDLEStatus()")) return false;
    onLine = dle.onLine;
    paperOut = dle.paperOut;
    error = dle.error;
    return true;
}

bool RecordingFiscalPrinter::ReadDLEStatusV(Variant& onLine, Variant& paperOut, Variant& error) {
    if (!Record("ReadDLEStatusV()")) return false;
    onLine = dle.onLine;
    paperOut = dle.paperOut;
    error = dle.error;
    return true;
}

// Returns an empty string on failure, otherwise three 0/1 digits joined by commas. For example,
// onLine true with the other two false gives 1,0,0.
std::string RecordingFiscalPrinter::ReadDLEStatusS() {
    if (!Record("ReadDLEStatusS()")) return {};
    auto digit = [](bool v) { return std::string(v ? "1" : "0"); };
    return digit(dle.onLine) + "," + digit(dle.paperOut) + "," + digit(dle.error);
}

// Hands back the scripted lastErrorCode field, which is separate from the error that Record or
// Fail sets.
bool RecordingFiscalPrinter::ReadLastError(int& code) {
    if (!Record("ReadLastError()")) return false;
    code = lastErrorCode;
    return true;
}

// On success the scripted status becomes the base's status summary.
bool RecordingFiscalPrinter::RefreshPrinterInfo() {
    if (!Record("RefreshPrinterInfo()")) return false;
    SetStatusSummary(status);
    return true;
}

// Entries are handed out in order, but the last one is never removed, so later reads keep
// repeating it. With an empty deque, info is left as it was.
bool RecordingFiscalPrinter::ReadPrinterInfo(PrnInfo& info, int infoType) {
    if (!Record("ReadPrinterInfo(" + std::to_string(infoType) + ")")) return false;
    if (!printerInfos.empty()) {
        info = printerInfos.front();
        if (printerInfos.size() > 1) printerInfos.pop_front();
    }
    return true;
}

bool RecordingFiscalPrinter::ReadClock(DateTime& out) {
    if (!Record("ReadClock()")) return false;
    out = clock;
    return true;
}

bool RecordingFiscalPrinter::ReadVersion(std::string& device, std::string& version) {
    if (!Record("ReadVersion()")) return false;
    device = deviceName;
    version = deviceVersion;
    return true;
}

bool RecordingFiscalPrinter::ReadVersionEx(int type, std::string& device, std::string& version) {
    if (!Record("ReadVersionEx(" + std::to_string(type) + ")")) return false;
    device = deviceName;
    version = deviceVersion;
    return true;
}

// Only recorded; the block argument is not filled. The same holds for ReadServerInfo and
// ReadUSBSettings.
bool RecordingFiscalPrinter::ReadEReceiptConfiguration(int type, InfoBlock&) {
    return Record("ReadEReceiptConfiguration(" + std::to_string(type) + ")");
}

bool RecordingFiscalPrinter::ReadServerInfo(int type, InfoBlock&) {
    return Record("ReadServerInfo(" + std::to_string(type) + ")");
}

bool RecordingFiscalPrinter::ReadUSBSettings(InfoBlock&, InfoBlock&) {
    return Record("ReadUSBSettings()");
}

bool RecordingFiscalPrinter::OpenReceipt() {
    return Record("OpenReceipt()");
}

bool RecordingFiscalPrinter::ReceiptItem(const std::string& name, const std::string& taxRate,
                                         Currency price, double quantity, const std::string& unit,
                                         Currency value) {
    return Record("ReceiptItem(" + Quote(name) + ", " + Quote(taxRate) + ", " + MoneyArg(price) +
                  ", " + NumberArg(quantity) + ", " + Quote(unit) + ", " + MoneyArg(value) + ")");
}

bool RecordingFiscalPrinter::ReceiptItemEx(const std::string& name, const std::string& taxRate,
                                           Currency price, double quantity, const std::string& unit,
                                           Currency value, int discountType, double discountValue) {
    return Record("ReceiptItemEx(" + Quote(name) + ", " + Quote(taxRate) + ", " + MoneyArg(price) +
                  ", " + NumberArg(quantity) + ", " + Quote(unit) + ", " + MoneyArg(value) + ", " +
                  std::to_string(discountType) + ", " + NumberArg(discountValue) + ")");
}

bool RecordingFiscalPrinter::ReceiptItemEx2(const std::string& name, const std::string& taxRate,
                                            Currency price, double quantity,
                                            const std::string& unit, Currency value,
                                            int discountType, double discountValue,
                                            int discountNameType, const std::string& discountName) {
    return Record("ReceiptItemEx2(" + Quote(name) + ", " + Quote(taxRate) + ", " + MoneyArg(price) +
                  ", " + NumberArg(quantity) + ", " + Quote(unit) + ", " + MoneyArg(value) + ", " +
                  std::to_string(discountType) + ", " + NumberArg(discountValue) + ", " +
                  std::to_string(discountNameType) + ", " + Quote(discountName) + ")");
}

bool RecordingFiscalPrinter::PrintReceiptItem(const fplib::ReceiptItem& item) {
    return Record("PrintReceiptItem(" + Quote(item.name) + ", code " + Quote(item.code) +
                  ", description " + Quote(item.description) + ", " + Quote(item.taxRate) + ", " +
                  MoneyArg(item.price) + ", " + NumberArg(item.quantity) + ", " + Quote(item.unit) +
                  ", " + MoneyArg(item.value) + ", discount " + std::to_string(item.discountType) +
                  " " + NumberArg(item.discountValue) + " " +
                  std::to_string(item.discountNameType) + " " + Quote(item.discountName) + ")");
}

bool RecordingFiscalPrinter::DepositItem(int type, const std::string& number, Currency price,
                                         double quantity, Currency value) {
    return Record("DepositItem(" + std::to_string(type) + ", " + Quote(number) + ", " +
                  MoneyArg(price) + ", " + NumberArg(quantity) + ", " + MoneyArg(value) + ")");
}

bool RecordingFiscalPrinter::SetReceiptDiscount(int type, double value, const std::string& name) {
    return Record("SetReceiptDiscount(" + std::to_string(type) + ", " + NumberArg(value) + ", " +
                  Quote(name) + ")");
}

bool RecordingFiscalPrinter::SetSubtotalDiscount(Currency subtotal, int type, double value,
                                                 int nameType, const std::string& name) {
    return Record("SetSubtotalDiscount(" + MoneyArg(subtotal) + ", " + std::to_string(type) + ", " +
                  NumberArg(value) + ", " + std::to_string(nameType) + ", " + Quote(name) + ")");
}

bool RecordingFiscalPrinter::SetTaxRateDiscount(const std::string& taxRate, Currency sale, int type,
                                                double value, int nameType,
                                                const std::string& name) {
    return Record("SetTaxRateDiscount(" + Quote(taxRate) + ", " + MoneyArg(sale) + ", " +
                  std::to_string(type) + ", " + NumberArg(value) + ", " + std::to_string(nameType) +
                  ", " + Quote(name) + ")");
}

bool RecordingFiscalPrinter::PaymentItem(int type, const std::string& name, Currency value) {
    return Record("PaymentItem(" + std::to_string(type) + ", " + Quote(name) + ", " +
                  MoneyArg(value) + ")");
}

bool RecordingFiscalPrinter::PaymentItemEx(const Amount& amount) {
    return Record("PaymentItemEx(" + std::to_string(amount.type) + ", " + Quote(amount.name) +
                  ", " + MoneyArg(amount.value) + ", " + Quote(amount.description) + ")");
}

bool RecordingFiscalPrinter::PaymentCashEUR(double rate, Currency euroTotal, Currency euroCash,
                                            Currency euroChange, Currency rest) {
    return Record("PaymentCashEUR(" + NumberArg(rate) + ", " + MoneyArg(euroTotal) + ", " +
                  MoneyArg(euroCash) + ", " + MoneyArg(euroChange) + ", " + MoneyArg(rest) + ")");
}

bool RecordingFiscalPrinter::PrintCustomerIdentifier(int type, const std::string& identifier) {
    return Record("PrintCustomerIdentifier(" + std::to_string(type) + ", " + Quote(identifier) +
                  ")");
}

bool RecordingFiscalPrinter::CloseReceipt(Currency total, Currency paid, double discount,
                                          int discountType) {
    return Record("CloseReceipt(" + MoneyArg(total) + ", " + MoneyArg(paid) + ", " +
                  NumberArg(discount) + ", " + std::to_string(discountType) + ")");
}

// Lists the amounts first, then the deposits, each entry ending in a semicolon and a space,
// followed by the discount, the mode and the quoted closing text. A summary whose first amount has
// type 7, no name and value 5.30 starts with amount 7//5.30/; followed by a space and the next
// entry.
std::string RecordingFiscalPrinter::SummaryText(const ReceiptSummary& summary) {
    std::string out;
    for (const Amount& a : summary.amounts.Items()) {
        out += "amount " + std::to_string(a.type) + "/" + a.name + "/" + MoneyArg(a.value) + "/" +
               a.description + "; ";
    }
    for (const DepositEntry& d : summary.deposits.Items()) {
        out += "deposit " + std::to_string(d.type) + "/" + MoneyArg(d.value) + "/" +
               NumberArg(d.quantity) + "/" + d.number + "/" + d.unit + "; ";
    }
    out += "discount " + std::to_string(summary.discountType) + "/" +
           NumberArg(summary.discountValue) + "; mode " + std::to_string(summary.closingMode) +
           "; text " + Quote(summary.closingText);
    return out;
}

bool RecordingFiscalPrinter::CloseReceiptEx2(const ReceiptSummary& summary) {
    return Record("CloseReceiptEx2(" + SummaryText(summary) + ")");
}

bool RecordingFiscalPrinter::FooterTextItem(int id, const std::string& text) {
    return Record("FooterTextItem(" + std::to_string(id) + ", " + Quote(text) + ")");
}

bool RecordingFiscalPrinter::FinalizeReceipt(int mode) {
    return Record("FinalizeReceipt(" + std::to_string(mode) + ")");
}

bool RecordingFiscalPrinter::AbortReceipt() {
    return Record("AbortReceipt()");
}

bool RecordingFiscalPrinter::WriteEReceiptTransactionID(int type, const std::string& id) {
    return Record("WriteEReceiptTransactionID(" + std::to_string(type) + ", " + Quote(id) + ")");
}

// Succeeds with fixed values, printout number 17 and state 1, whatever the script holds.
bool RecordingFiscalPrinter::ReadEReceiptStatus(EReceiptStatus& out) {
    if (!Record("ReadEReceiptStatus()")) return false;
    out.printoutNumber = "17";
    out.state = 1;
    return true;
}

bool RecordingFiscalPrinter::Advance(const AdvanceData& advance, int operation) {
    return Record("Advance(" + Quote(advance.taxRate) + ", " + MoneyArg(advance.value) + ", " +
                  Quote(advance.name) + ", " + std::to_string(operation) + ")");
}

// Adds a Total of 5.30 without clearing receipt first, unlike ReadLastReceiptSummary, so any
// earlier content of receipt stays.
bool RecordingFiscalPrinter::ReadLastReceipt(LastReceipt& receipt) {
    if (!Record("ReadLastReceipt()")) return false;
    receipt.summary.Add("Total", "5.30");
    return true;
}

// Resets receipt before filling it, giving a Total of 5.30, two items and one payment form; the
// other counts keep their default values.
bool RecordingFiscalPrinter::ReadLastReceiptSummary(LastReceipt& receipt) {
    if (!Record("ReadLastReceiptSummary()")) return false;
    receipt = LastReceipt();
    receipt.summary.Add("Total", "5.30");
    receipt.itemCount = 2;
    receipt.paymentFormCount = 1;
    return true;
}

// The comma operator clears the list only after a successful Record and still yields true. On
// failure the list is left unchanged; the deposit and payment-form reads work the same way.
bool RecordingFiscalPrinter::ReadLastReceiptItems(ReceiptRecordList& items) {
    return Record("ReadLastReceiptItems()") && (items.Clear(), true);
}

bool RecordingFiscalPrinter::ReadLastReceiptDeposits(ReceiptRecordList& deposits) {
    return Record("ReadLastReceiptDeposits()") && (deposits.Clear(), true);
}

bool RecordingFiscalPrinter::ReadLastReceiptPaymentForms(ReceiptRecordList& paymentForms) {
    return Record("ReadLastReceiptPaymentForms()") && (paymentForms.Clear(), true);
}

// Only the tax rate F is reported as not for sale; the name plays no part.
bool RecordingFiscalPrinter::CheckSalePossibility(const std::string& name,
                                                  const std::string& taxRate, bool& canBeSold) {
    if (!Record("CheckSalePossibility(" + Quote(name) + ", " + Quote(taxRate) + ")")) return false;
    canBeSold = taxRate != "F";
    return true;
}

bool RecordingFiscalPrinter::DatabaseCheckBegin(int mode) {
    return Record("DatabaseCheckBegin(" + std::to_string(mode) + ")");
}

bool RecordingFiscalPrinter::DatabaseCheckItem(const std::string& name,
                                               const std::string& taxRate) {
    return Record("DatabaseCheckItem(" + Quote(name) + ", " + Quote(taxRate) + ")");
}

bool RecordingFiscalPrinter::DatabaseCheckFinish() {
    return Record("DatabaseCheckFinish()");
}

// Echoes the requested number back with the value 0.
bool RecordingFiscalPrinter::ReadOption(int number, PrinterOption& option) {
    if (!Record("ReadOption(" + std::to_string(number) + ")")) return false;
    option.number = number;
    option.value = "0";
    return true;
}

bool RecordingFiscalPrinter::WriteOption(const PrinterOption& option) {
    return Record("WriteOption(" + std::to_string(option.number) + ", " + Quote(option.value) +
                  ")");
}

bool RecordingFiscalPrinter::PLUInsert(const PLU& plu) {
    return Record("PLUInsert(" + plu.Text() + ")");
}

bool RecordingFiscalPrinter::PLUDelete(int from, int to) {
    return Record("PLUDelete(" + std::to_string(from) + ", " + std::to_string(to) + ")");
}

// Shared by PLUReadFirst and PLUReadNext. The end-of-data flag is set when the deque is already
// empty at the call, and the call still returns true. With two articles, the first two reads
// return them and the third reports the end with plu unchanged.
bool RecordingFiscalPrinter::NextArticle(PLU& plu) {
    pluEndOfData_ = articles.empty();
    if (!articles.empty()) {
        plu = articles.front();
        articles.pop_front();
    }
    return true;
}

// The range is only recorded; articles are served in deque order whatever from and to are.
bool RecordingFiscalPrinter::PLUReadFirst(int from, int to, PLU& plu) {
    if (!Record("PLUReadFirst(" + std::to_string(from) + ", " + std::to_string(to) + ")"))
        return false;
    return NextArticle(plu);
}

// The && short-circuits, so a failed Record consumes no article.
bool RecordingFiscalPrinter::PLUReadNext(PLU& plu) {
    return Record("PLUReadNext()") && NextArticle(plu);
}

bool RecordingFiscalPrinter::PLUPrint(int from, int to) {
    return Record("PLUPrint(" + std::to_string(from) + ", " + std::to_string(to) + ")");
}

// total is fixed at 1000 and precision at 2. current counts the articles not yet read, so it drops
// as the PLU reads proceed.
bool RecordingFiscalPrinter::ReadPLUDBInfo(int& total, int& current, int& precision) {
    if (!Record("ReadPLUDBInfo()")) return false;
    total = 1000;
    current = static_cast<int>(articles.size());
    precision = 2;
    return true;
}

bool RecordingFiscalPrinter::PrintLastReceiptCopy() {
    return Record("PrintLastReceiptCopy()");
}

bool RecordingFiscalPrinter::PrintDailyReportX() {
    return Record("PrintDailyReportX()");
}

bool RecordingFiscalPrinter::ChangeLanguage(int language) {
    return Record("ChangeLanguage(" + std::to_string(language) + ")");
}

}  // namespace fplib
