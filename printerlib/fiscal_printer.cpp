/*
 * Implements the non-virtual parts of the printer interface: bounds-checked access to the indexed
 * texts and status arrays, the transmission log's path, factories for parameter objects, and the
 * last-error bookkeeping. A failing operation calls Fail, which copies a LibraryError's code,
 * message, native code and native message into the fields the LastError getters read, then returns
 * false. Status results come in through SetEnqFlags, which stores only the four status flags, or
 * through SetStatusSummary, which also stores the date, counts, identifier, tax rates and sale
 * totals. The getters return whatever the last of these calls stored.
 */
#include "printerlib/fiscal_printer.h"

#include "core/atomic_file.h"

namespace fplib {

namespace {

constexpr const char* kLibraryVersion = "1.0";
// TransmissionLogFileName joins this name to LogFolderName.
constexpr const char* kLogFileName = "AXOFiscalPrinterLib.log";

}  // namespace

// Throwing instead of returning makes index kCount (10) or above fail loudly, and the const
// overload reuses this check.
std::string& TextSections::operator[](std::size_t index) {
    if (index >= kCount)
        throw LibraryError(kErrInvalidArgument, "Invalid argument: text section index " +
                                                    std::to_string(index) + " is out of range");
    return texts_[index];
}

const std::string& TextSections::operator[](std::size_t index) const {
    // Const is cast away only to reuse the checked overload; the reference is returned as const,
    // so nothing is changed here.
    return const_cast<TextSections&>(*this)[index];
}

std::string IAXOFiscalPrinter::LibraryVersion() {
    return kLibraryVersion;
}

std::string IAXOFiscalPrinter::TransmissionLogFileName() const {
    // Without a folder there is no log: ClearTransmissionLog then does nothing, and
    // ShowTransmissionLog passes this empty name to the host.
    if (LogFolderName.empty()) return {};
    std::string folder = LogFolderName;
    // A separator is added only when it is missing, so "logs" and "logs/" both give
    // "logs/AXOFiscalPrinterLib.log"; folder is non-empty here, so back() is valid.
    if (folder.back() != '/') folder += '/';
    return folder + kLogFileName;
}

void IAXOFiscalPrinter::ClearTransmissionLog() {
    const std::string file = TransmissionLogFileName();
    // Writes empty content to the log file in the private new-file mode.
    if (!file.empty()) fp::WriteFileAtomically(file, {}, fp::NewFileMode::Private);
}

void IAXOFiscalPrinter::ShowTransmissionLog() {
    // Without a handler nothing happens; the name passed may be empty when no folder is set.
    if (OnShowTransmissionLog) OnShowTransmissionLog(TransmissionLogFileName());
}

bool IAXOFiscalPrinter::About() {
    // About cannot fail, so it clears the previous call's error before returning true, even when
    // no OnAbout handler is set.
    ClearLastError();
    if (OnAbout) {
        OnAbout("AXOFiscalPrinterLib " + LibraryVersion() +
                "\nFiscal printer library: the printer's native protocol over a serial port "
                "or TCP/IP.");
    }
    return true;
}

double IAXOFiscalPrinter::IRPrnTaxRates(int index) const {
    // The valid range follows the size of taxRates_, which only SetStatusSummary fills; until then
    // every index throws.
    if (index < 0 || index >= IRPrnTaxRatesUsed())
        throw LibraryError(kErrInvalidArgument, "Invalid argument: tax rate index " +
                                                    std::to_string(index) + " is out of range");
    return taxRates_[static_cast<std::size_t>(index)];
}

Currency IAXOFiscalPrinter::IRPrnSaleTotals(int index) const {
    // Same rule against saleTotals_.totals: with three totals, index 3 or -1 throws an
    // invalid-argument error.
    if (index < 0 || static_cast<std::size_t>(index) >= saleTotals_.totals.size())
        throw LibraryError(kErrInvalidArgument, "Invalid argument: sale total index " +
                                                    std::to_string(index) + " is out of range");
    return saleTotals_.totals[static_cast<std::size_t>(index)];
}

// Each factory returns a new default-constructed object owned by the caller.
std::unique_ptr<VariantList> IAXOFiscalPrinter::CreateVariantList() const {
    return std::make_unique<VariantList>();
}
std::unique_ptr<AmountList> IAXOFiscalPrinter::CreateAmountList() const {
    return std::make_unique<AmountList>();
}
std::unique_ptr<Amount> IAXOFiscalPrinter::CreateAmount() const {
    return std::make_unique<Amount>();
}
std::unique_ptr<ReceiptSummary> IAXOFiscalPrinter::CreateReceiptSummary() const {
    return std::make_unique<ReceiptSummary>();
}
std::unique_ptr<fplib::ReceiptItem> IAXOFiscalPrinter::CreateReceiptItem() const {
    return std::make_unique<fplib::ReceiptItem>();
}
std::unique_ptr<AdvanceData> IAXOFiscalPrinter::CreateAdvance() const {
    return std::make_unique<AdvanceData>();
}
std::unique_ptr<PrnInfo> IAXOFiscalPrinter::CreatePrnInfo() const {
    return std::make_unique<PrnInfo>();
}
std::unique_ptr<DeviceStatus> IAXOFiscalPrinter::CreateDeviceStatus() const {
    return std::make_unique<DeviceStatus>();
}
std::unique_ptr<PrinterOption> IAXOFiscalPrinter::CreateOption() const {
    return std::make_unique<PrinterOption>();
}
std::unique_ptr<EReceiptStatus> IAXOFiscalPrinter::CreateEReceiptStatus() const {
    return std::make_unique<EReceiptStatus>();
}
std::unique_ptr<LastReceipt> IAXOFiscalPrinter::CreateReceipt() const {
    return std::make_unique<LastReceipt>();
}
std::unique_ptr<ReceiptRecordList> IAXOFiscalPrinter::CreateReceiptRecordList() const {
    return std::make_unique<ReceiptRecordList>();
}
std::unique_ptr<InfoBlock> IAXOFiscalPrinter::CreateEReceiptConfiguration() const {
    return std::make_unique<InfoBlock>();
}
std::unique_ptr<InfoBlock> IAXOFiscalPrinter::CreateServerInfo() const {
    return std::make_unique<InfoBlock>();
}
std::unique_ptr<InfoBlock> IAXOFiscalPrinter::CreateUSBSettings() const {
    return std::make_unique<InfoBlock>();
}

void IAXOFiscalPrinter::ClearLastError() {
    // All four fields are reset, so a later success does not still show the earlier error.
    lastError_ = 0;
    lastErrorMessage_.clear();
    lastNativeError_ = 0;
    lastNativeErrorMessage_.clear();
}

void IAXOFiscalPrinter::SetLastError(const LibraryError& error) {
    lastError_ = error.Code();
    lastErrorMessage_ = error.what();
    lastNativeError_ = error.NativeCode();
    lastNativeErrorMessage_ = error.NativeMessage();
}

bool IAXOFiscalPrinter::Fail(const LibraryError& error) {
    SetLastError(error);
    return false;
}

bool IAXOFiscalPrinter::NotSupported() {
    // Always records the not-supported code and returns false.
    return Fail(LibraryError(kErrNotSupported, kNotSupportedMessage));
}

void IAXOFiscalPrinter::SetEnqFlags(const EnqStatus& enq) {
    // Only the four flags an ENQ answer carries are set; counts, date, rates and totals keep the
    // last summary's values.
    lastCmdOk_ = enq.lastCommandOk;
    printerIsFiscal_ = enq.fiscal;
    receiptIsOpen_ = enq.transactionOpen;
    lastReceiptOk_ = enq.lastTransactionOk;
}

void IAXOFiscalPrinter::SetStatusSummary(const PrinterStatus& status) {
    // Derived: any nonzero last error in the summary marks the last command as failed.
    lastCmdOk_ = status.lastError == 0;
    printerIsFiscal_ = status.fiscal;
    receiptIsOpen_ = status.transactionOpen;
    lastReceiptOk_ = status.lastTransactionOk;
    lastRecordDate_ = status.lastRecordDate;
    receiptCount_ = status.receiptCount;
    printerIdNo_ = status.uniqueNumber;
    // Replaces the whole rate and total lists, so IRPrnTaxRatesUsed and the index checks follow
    // the new sizes.
    taxRates_ = status.taxRates;
    saleTotals_.totals = status.saleTotals;
    saleTotals_.TotalCash = status.cash;
}

}  // namespace fplib
