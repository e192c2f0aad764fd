// What an implementation of the interface without a printer command for an operation
// answers: the operation fails with kErrNotSupported.
#include "printerlib/fiscal_printer.h"

namespace fplib {

// Each non-fiscal printout call in this group returns NotSupported() and leaves its parameters
// unnamed, so no argument is read or checked. The bodies also keep no open-printout state of their
// own, so a close after an open that came back this way has nothing to end.
bool IAXOFiscalPrinter::OpenNonFiscalPrintout(int, int) {
    return NotSupported();
}
bool IAXOFiscalPrinter::OpenNonFiscalPrintoutEx(int, int, bool) {
    return NotSupported();
}
bool IAXOFiscalPrinter::NonFiscalPrintoutItem(int, int, const VariantList&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::NonFiscalPrintoutItemEx(int, int, const VariantList&, unsigned) {
    return NotSupported();
}
bool IAXOFiscalPrinter::CloseNonFiscalPrintout(int, const std::string&, const VariantList&) {
    return NotSupported();
}
// The one-call forms take the open parameters, the lines and the close parameters together, and
// return NotSupported() just as the step-by-step forms do, without building any of the three
// parts.
bool IAXOFiscalPrinter::NonFiscalPrintout200(const VariantList&, bool, bool, const std::string&,
                                             const std::string&, const std::string&,
                                             const VariantList&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::NonFiscalPrintout(const NonFiscalOpenParameters&, const VariantList&,
                                          const NonFiscalCloseParameters&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::NonFiscalPrintoutOpen(int, int, const NonFiscalOpenParameters&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::NonFiscalPrintoutClose(int, const NonFiscalCloseParameters&) {
    return NotSupported();
}
// Reads that fill a reference, here and further down, never write to it because the parameter is
// unnamed. A caller that looks at its variable after the call sees whatever it held before.
bool IAXOFiscalPrinter::ReadPrintedPaperLength(int&) {
    return NotSupported();
}
// CreateOptions near the end of the file still hands out a fresh PrinterOptions, so a caller can
// fill one and pass it here. The NotSupported() answer comes only from this call.
bool IAXOFiscalPrinter::ReadOptions(PrinterOptions&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::WriteOptions(const PrinterOptions&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::CardReceipt(const CardTransaction&, int, bool) {
    return NotSupported();
}

// Open, items, close or close with a summary, then finalize or cancel each return NotSupported()
// on their own. InvoiceCancel after such an InvoiceOpen therefore has no open invoice here to
// cancel and gives the same answer again.
bool IAXOFiscalPrinter::InvoiceOpen(const InvoiceOpenParameters&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::InvoicePrintItem(const InvoiceItem&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::InvoiceClose(const InvoiceCloseParameters&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::InvoiceCloseEx(const InvoiceSummary&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::InvoiceFinalize(int) {
    return NotSupported();
}
bool IAXOFiscalPrinter::InvoiceCancel() {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadInvoicesCount(int&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadDocumentInfo(int&, bool&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadDocumentInfoEx(int&, bool&, int&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadTransactionInfo(int, int&, AmountList&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadInvoiceItemInfo(int, int, Currency&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::CanPrintInvoices() {
    return NotSupported();
}
// Even the capability questions return NotSupported(). GetInvoicesFunctionality leaves its int as
// the caller passed it rather than setting invoices_functionality::None.
bool IAXOFiscalPrinter::GetInvoicesFunctionality(int&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::SelectTotalsToRead(int) {
    return NotSupported();
}

// The factories here and below are const and do not go through NotSupported(). Each returns a new
// default-constructed object that the caller owns through the unique_ptr, so parameters can be
// built even where the matching operation returns NotSupported().
std::unique_ptr<InvoiceOpenParameters> IAXOFiscalPrinter::CreateInvoiceOpenParameters() const {
    return std::make_unique<InvoiceOpenParameters>();
}

std::unique_ptr<InvoiceItem> IAXOFiscalPrinter::CreateInvoiceItem() const {
    return std::make_unique<InvoiceItem>();
}

std::unique_ptr<InvoiceCloseParameters> IAXOFiscalPrinter::CreateInvoiceCloseParameters() const {
    return std::make_unique<InvoiceCloseParameters>();
}

// InvoiceSummary is an alias of ReceiptSummary, so this yields the same type a receipt summary
// uses.
std::unique_ptr<InvoiceSummary> IAXOFiscalPrinter::CreateInvoiceSummary() const {
    return std::make_unique<InvoiceSummary>();
}

// The daily, periodical, cashier-shift and service reports return NotSupported() before any range
// is looked at. An inverted or empty date or number range therefore gets the same answer, not an
// invalid-argument error.
bool IAXOFiscalPrinter::DailyReport() {
    return NotSupported();
}
bool IAXOFiscalPrinter::DailyReportEx(const DateTime&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::PeriodicalReport(const DateTime&, const DateTime&, int) {
    return NotSupported();
}
bool IAXOFiscalPrinter::PeriodicalReportByNo(int, int, int) {
    return NotSupported();
}
bool IAXOFiscalPrinter::PrintPeriodicalReport(const DateTime&, const DateTime&, int) {
    return NotSupported();
}
bool IAXOFiscalPrinter::PrintPeriodicalReportByNo(int, int, int) {
    return NotSupported();
}
bool IAXOFiscalPrinter::CashierShiftReport(const std::string&, const std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::CashierShiftReportEx(const CashierReport&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::PrintServiceInspectionReport() {
    return NotSupported();
}
bool IAXOFiscalPrinter::ConfirmServiceInspection(const std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::PrintFMEventsReport(int, int, double, double) {
    return NotSupported();
}
// Cash in or out, the balance report and the cashier login calls write nothing of their own.
// ChangeLoginInfo followed by RestoreLoginInfo has no saved login here to restore.
bool IAXOFiscalPrinter::CashPaid(int, Currency) {
    return NotSupported();
}
bool IAXOFiscalPrinter::CashPaidEx(int, const CashPaidData&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::CashBalanceReport() {
    return NotSupported();
}
bool IAXOFiscalPrinter::CashierLogIn(const std::string&, const std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::CashierLogOut() {
    return NotSupported();
}
bool IAXOFiscalPrinter::ChangeLoginInfo(const std::string&, const std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::RestoreLoginInfo() {
    return NotSupported();
}

std::unique_ptr<CashierReport> IAXOFiscalPrinter::CreateCashierReport() const {
    return std::make_unique<CashierReport>();
}

// Both valuations return NotSupported() without looking at their Medicine, Prescription, Valuation
// or Staff objects. The Create methods below still make those as empty defaults.
bool IAXOFiscalPrinter::MedicineValuation(int, const Medicine&, const Valuation&, const Staff&, int,
                                          bool) {
    return NotSupported();
}
bool IAXOFiscalPrinter::PrescriptionValuation(int, const Prescription&, const Valuation&,
                                              const Staff&, int) {
    return NotSupported();
}

std::unique_ptr<Medicine> IAXOFiscalPrinter::CreateMedicine() const {
    return std::make_unique<Medicine>();
}

std::unique_ptr<Valuation> IAXOFiscalPrinter::CreateValuation() const {
    return std::make_unique<Valuation>();
}

std::unique_ptr<Staff> IAXOFiscalPrinter::CreateStaff() const {
    return std::make_unique<Staff>();
}

std::unique_ptr<Prescription> IAXOFiscalPrinter::CreatePrescription() const {
    return std::make_unique<Prescription>();
}

// The header, clock, tax-rate and currency programming calls send nothing.
// PrepareTaxRatesProgramming and PrepareCurrencyChange keep nothing prepared, so a later
// SelectCurrencyRecountPrintMode has no earlier step to build on.
bool IAXOFiscalPrinter::ProgramIDNo(const std::string&, int, int, const std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ProgramHeader(const std::string&, int, int) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ProgramPrintoutHeader(const PrintoutHeader&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ProgramClock(const DateTime&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::SyncClocks() {
    return NotSupported();
}
bool IAXOFiscalPrinter::ProgramTaxRates(const std::vector<double>&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::PrepareTaxRatesProgramming(const PreparedTaxRates&, int) {
    return NotSupported();
}
bool IAXOFiscalPrinter::PrepareCurrencyChange(const CurrencyChange&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::SelectCurrencyRecountPrintMode(int, const CurrencyChange&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::WriteEReceiptConfiguration(int, const InfoBlock&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::SetDiscountCalculationMethod(int) {
    return NotSupported();
}
bool IAXOFiscalPrinter::SetBarCodeHeight(int, int) {
    return NotSupported();
}
bool IAXOFiscalPrinter::WriteUSBSettings(const InfoBlock&, const InfoBlock&) {
    return NotSupported();
}

bool IAXOFiscalPrinter::OpenDrawer(int) {
    return NotSupported();
}
// CheckDrawer and ReadDrawerOpenCounter leave their int outputs unset, as the other reads do.
bool IAXOFiscalPrinter::CheckDrawer(int, int&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadDrawerOpenCounter(int, int&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ResetDrawerOpenCounter(int) {
    return NotSupported();
}
bool IAXOFiscalPrinter::OpenMenu() {
    return NotSupported();
}

std::unique_ptr<PrintoutHeader> IAXOFiscalPrinter::CreatePrintoutHeader() const {
    return std::make_unique<PrintoutHeader>();
}

std::unique_ptr<PreparedTaxRates> IAXOFiscalPrinter::CreatePreparedTaxRates() const {
    return std::make_unique<PreparedTaxRates>();
}

std::unique_ptr<CurrencyChange> IAXOFiscalPrinter::CreateCurrencyChange() const {
    return std::make_unique<CurrencyChange>();
}

std::unique_ptr<CashPaidData> IAXOFiscalPrinter::CreateCashPaid() const {
    return std::make_unique<CashPaidData>();
}

// These calls come in cursor pairs: SetFirstFiscalMemoryRecordByNo or ByDate with
// ReadFiscalMemoryRecord, FMReadFirst with FMReadNext, and SetReadFMEventRange with ReadFMEvent.
// No cursor is kept, and ReadFMEvent does not set FMEvent::present to 0, so present keeps whatever
// the caller put there.
bool IAXOFiscalPrinter::SetFirstFiscalMemoryRecordByNo(int) {
    return NotSupported();
}
bool IAXOFiscalPrinter::SetFirstFiscalMemoryRecordByDate(const DateTime&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadFiscalMemoryRecord(FiscalMemoryRecord&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::FMReadFirst(FiscalMemoryRecord&, int, const Variant&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::FMReadNext(FiscalMemoryRecord&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::SetReadFMEventRange(int, const Variant&, const Variant&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadFMEvent(FMEvent&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadProtectedMemoryInfo(InfoBlock&) {
    return NotSupported();
}

// SDReadFirst and SDReadNext likewise keep no cursor and leave the output string as the caller
// passed it.
bool IAXOFiscalPrinter::SDReadIDFile(SDIDFile&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::SDReadFile(const std::string&, VariantList&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::SDReadFirst(std::string&, int, const std::string&, const std::string&,
                                    const std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::SDReadNext(std::string&) {
    return NotSupported();
}

// The animation and bitmap calls never open the file names or data passed in. The CRC reads and
// CalculateBitmapCRC leave their output strings untouched.
bool IAXOFiscalPrinter::WriteAnimationFile(const std::string&, const std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadAnimationFileCRC(const std::string&, std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::DeleteAnimationFile(const std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::SetActiveAnimation(const std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::DeleteAllAnimationFiles() {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadAnimationFilesList(VariantList&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::WriteAnimationSchedule(const AnimationSchedule&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadAnimationSchedule(int, AnimationSchedule&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::WriteBitmap(int, int, int, const std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadBitmap(int, int, const std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadBitmapCRC(int, int, std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::CalculateBitmapCRC(const std::string&, const std::string&, std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::DeleteBitmap(int, int) {
    return NotSupported();
}

// The SQ printout is opened, written line by line and closed in three calls. Each returns
// NotSupported() on its own, so there is no open printout to close afterwards.
bool IAXOFiscalPrinter::SQOpenNFPrintout(const std::string&, unsigned) {
    return NotSupported();
}
bool IAXOFiscalPrinter::SQPrintNFPrintoutLine(const std::string&, unsigned) {
    return NotSupported();
}
bool IAXOFiscalPrinter::SQCloseNFPrintout() {
    return NotSupported();
}

// These factories make empty records for the reads above. CreateProtectedMemoryInfo gives an
// InfoBlock with no fields, so its Empty() is true until something is added.
std::unique_ptr<FiscalMemoryRecord> IAXOFiscalPrinter::CreateFiscalMemoryRecord() const {
    return std::make_unique<FiscalMemoryRecord>();
}

std::unique_ptr<FMEvent> IAXOFiscalPrinter::CreateFMEvent() const {
    return std::make_unique<FMEvent>();
}

std::unique_ptr<PLU> IAXOFiscalPrinter::CreatePLU() const {
    return std::make_unique<PLU>();
}

std::unique_ptr<InfoBlock> IAXOFiscalPrinter::CreateProtectedMemoryInfo() const {
    return std::make_unique<InfoBlock>();
}

std::unique_ptr<RepositoryDataTransferInfo> IAXOFiscalPrinter::CreateRepositoryDataTransferInfo()
    const {
    return std::make_unique<RepositoryDataTransferInfo>();
}

std::unique_ptr<SDIDFile> IAXOFiscalPrinter::CreateSDIDFile() const {
    return std::make_unique<SDIDFile>();
}

// The JPK reads query nothing and leave their string output unset, so the packet limit of
// ReadJpkText never comes into play here.
bool IAXOFiscalPrinter::ReadJPK(long long, int, std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadReceiptJPK(int, int, int, std::string&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadRepositoryDataTransferInfo(RepositoryDataTransferInfo&) {
    return NotSupported();
}
// Neither the document_type bits nor the range values are checked first, so a call with type 0
// gets the same answer as one with document_type::All.
bool IAXOFiscalPrinter::PrintCopyOfDocumentsFromGroup(int, const Variant&, const Variant&, int,
                                                      int) {
    return NotSupported();
}
bool IAXOFiscalPrinter::PrintCopyOfDocumentsByType(int, int, const Variant&, const Variant&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::PrintDocumentsFromECopy(int, int, int, const std::string&,
                                                const std::string&) {
    return NotSupported();
}

// CreateOptions and the two non-fiscal parameter factories give the objects that ReadOptions,
// WriteOptions and the NonFiscalPrintout calls at the top take.
std::unique_ptr<PrinterOptions> IAXOFiscalPrinter::CreateOptions() const {
    return std::make_unique<PrinterOptions>();
}

std::unique_ptr<NonFiscalOpenParameters> IAXOFiscalPrinter::CreateNonFiscalPrintoutOpenParameters()
    const {
    return std::make_unique<NonFiscalOpenParameters>();
}

std::unique_ptr<NonFiscalCloseParameters>
IAXOFiscalPrinter::CreateNonFiscalPrintoutCloseParameters() const {
    return std::make_unique<NonFiscalCloseParameters>();
}

}  // namespace fplib
