#pragma once

#include <functional>
#include <optional>

#include "core/framing.h"
#include "core/graphic_packets.h"
#include "printerlib/fiscal_printer.h"
#include "printerlib/native_session.h"
#include "printerlib/printer_link.h"
#include "printerlib/transmission_log.h"

namespace fplib {

// How the operations' queries go: in the frame, and with its checksum where the printer
// checks one.
inline constexpr unsigned kFramed = fp::opt::Wrap;
inline constexpr unsigned kFramedChecked = fp::opt::Checksum | fp::opt::Wrap;

// TAXOFiscalPrinter: the library speaking the printer's native protocol over the link the
// port configuration string names. Operations without a printer command fail with
// kErrNotSupported.
class TAXOFiscalPrinter : public IAXOFiscalPrinter {
public:
    TAXOFiscalPrinter();
    ~TAXOFiscalPrinter() override;

    void SetActive(bool active) override;
    bool Active() const override;

    std::string Packet(const std::string& data, bool addChecksum, bool addFrame) override;
    bool Send(const std::string& packet) override;
    bool Read(std::string& packet, int length, const std::string& terminator) override;
    bool ResetPort() override;

    bool Beep() override;
    bool Feed(int lines) override;
    bool FeedEx(int lines, bool cut) override;
    bool DisplayTextEx(int display, const std::string& text, int line, bool scroll) override;

    bool Refresh() override;
    bool ReadDeviceStatus(DeviceStatus& status) override;
    bool ReadDLEStatus(bool& onLine, bool& paperOut, bool& error) override;
    bool ReadDLEStatusV(Variant& onLine, Variant& paperOut, Variant& error) override;
    std::string ReadDLEStatusS() override;
    bool ReadLastError(int& code) override;
    bool RefreshPrinterInfo() override;
    bool ReadPrinterInfo(PrnInfo& info, int infoType) override;
    bool ReadClock(DateTime& clock) override;
    bool ReadVersion(std::string& device, std::string& version) override;
    bool ReadVersionEx(int type, std::string& device, std::string& version) override;
    bool ReadEReceiptConfiguration(int type, InfoBlock& configuration) override;
    bool ReadServerInfo(int type, InfoBlock& info) override;
    bool ReadUSBSettings(InfoBlock& modem, InfoBlock& other) override;

    bool OpenReceipt() override;
    bool ReceiptItem(const std::string& name, const std::string& taxRate, Currency price,
                     double quantity, const std::string& unit, Currency value) override;
    bool ReceiptItemEx(const std::string& name, const std::string& taxRate, Currency price,
                       double quantity, const std::string& unit, Currency value, int discountType,
                       double discountValue) override;
    bool ReceiptItemEx2(const std::string& name, const std::string& taxRate, Currency price,
                        double quantity, const std::string& unit, Currency value, int discountType,
                        double discountValue, int discountNameType,
                        const std::string& discountName) override;
    bool PrintReceiptItem(const fplib::ReceiptItem& item) override;
    bool DepositItem(int type, const std::string& number, Currency price, double quantity,
                     Currency value) override;
    bool SetReceiptDiscount(int type, double value, const std::string& name) override;
    bool SetSubtotalDiscount(Currency subtotal, int type, double value, int nameType,
                             const std::string& name) override;
    bool SetTaxRateDiscount(const std::string& taxRate, Currency sale, int type, double value,
                            int nameType, const std::string& name) override;
    bool PaymentItem(int type, const std::string& name, Currency value) override;
    bool PaymentItemEx(const Amount& amount) override;
    bool PaymentCashEUR(double rate, Currency euroTotal, Currency euroCash, Currency euroChange,
                        Currency rest) override;
    bool PrintCustomerIdentifier(int type, const std::string& identifier) override;
    bool CloseReceipt(Currency total, Currency paid, double discount, int discountType) override;
    bool CloseReceiptEx2(const ReceiptSummary& summary) override;
    bool FooterTextItem(int id, const std::string& text) override;
    bool FinalizeReceipt(int mode) override;
    bool AbortReceipt() override;
    bool WriteEReceiptTransactionID(int type, const std::string& id) override;
    bool ReadEReceiptStatus(EReceiptStatus& status) override;
    bool Advance(const AdvanceData& advance, int operation) override;
    bool ReadLastReceipt(LastReceipt& receipt) override;
    bool ReadLastReceiptSummary(LastReceipt& receipt) override;
    bool ReadLastReceiptItems(ReceiptRecordList& items) override;
    bool ReadLastReceiptDeposits(ReceiptRecordList& deposits) override;
    bool ReadLastReceiptPaymentForms(ReceiptRecordList& paymentForms) override;

    bool CheckSalePossibility(const std::string& name, const std::string& taxRate,
                              bool& canBeSold) override;
    bool DatabaseCheckBegin(int mode) override;
    bool DatabaseCheckItem(const std::string& name, const std::string& taxRate) override;
    bool DatabaseCheckFinish() override;

    bool ReadOption(int number, PrinterOption& option) override;
    bool WriteOption(const PrinterOption& option) override;
    bool ReadOptions(PrinterOptions& options) override;
    bool WriteOptions(const PrinterOptions& options) override;

    bool OpenNonFiscalPrintout(int number, int header) override;
    bool OpenNonFiscalPrintoutEx(int number, int header, bool useLeftMargin) override;
    bool NonFiscalPrintoutItem(int number, int item, const VariantList& arguments) override;
    bool NonFiscalPrintoutItemEx(int number, int item, const VariantList& arguments,
                                 unsigned flags) override;
    bool CloseNonFiscalPrintout(int number, const std::string& systemNumber,
                                const VariantList& footerLines) override;
    bool NonFiscalPrintout200(const VariantList& lines, bool skipLineResultChecking,
                              bool cancelPrevious, const std::string& cashier,
                              const std::string& checkout, const std::string& systemNumber,
                              const VariantList& footerLines) override;
    bool NonFiscalPrintout(const NonFiscalOpenParameters& open, const VariantList& lines,
                           const NonFiscalCloseParameters& close) override;
    bool NonFiscalPrintoutOpen(int number, int header,
                               const NonFiscalOpenParameters& open) override;
    bool NonFiscalPrintoutClose(int number, const NonFiscalCloseParameters& close) override;
    bool ReadPrintedPaperLength(int& millimetres) override;
    bool CardReceipt(const CardTransaction& transaction, int copies, bool promptOnCopy) override;

    bool InvoiceOpen(const InvoiceOpenParameters& parameters) override;
    bool InvoicePrintItem(const InvoiceItem& item) override;
    bool InvoiceClose(const InvoiceCloseParameters& parameters) override;
    bool InvoiceCloseEx(const InvoiceSummary& summary) override;
    bool InvoiceFinalize(int mode) override;
    bool InvoiceCancel() override;
    bool ReadInvoicesCount(int& count) override;
    bool ReadDocumentInfo(int& number, bool& zeroTotals) override;
    bool ReadDocumentInfoEx(int& number, bool& zeroTotals, int& invoicesCount) override;
    bool ReadTransactionInfo(int type, int& state, AmountList& amounts) override;
    bool ReadInvoiceItemInfo(int item, int type, Currency& amount) override;
    bool CanPrintInvoices() override;
    bool GetInvoicesFunctionality(int& functionality) override;
    bool SelectTotalsToRead(int totals) override;

    bool DailyReport() override;
    bool DailyReportEx(const DateTime& date) override;
    bool PeriodicalReport(const DateTime& from, const DateTime& to, int type) override;
    bool PeriodicalReportByNo(int from, int to, int type) override;
    bool PrintPeriodicalReport(const DateTime& from, const DateTime& to, int type) override;
    bool PrintPeriodicalReportByNo(int from, int to, int type) override;
    bool CashierShiftReport(const std::string& shift, const std::string& cashier) override;
    bool CashierShiftReportEx(const CashierReport& report) override;
    bool PrintServiceInspectionReport() override;
    bool ConfirmServiceInspection(const std::string& servicemanId) override;
    bool PrintFMEventsReport(int type, int additionalEvents, double from, double to) override;
    bool CashPaid(int type, Currency amount) override;
    bool CashPaidEx(int type, const CashPaidData& data) override;
    bool CashBalanceReport() override;
    bool CashierLogIn(const std::string& cashier, const std::string& cashDesk) override;
    bool CashierLogOut() override;
    bool ChangeLoginInfo(const std::string& cashier, const std::string& cashDesk) override;
    bool RestoreLoginInfo() override;

    bool MedicineValuation(int action, const Medicine& drug, const Valuation& valuation,
                           const Staff& staff, int printFlags, bool cut) override;
    bool PrescriptionValuation(int action, const Prescription& prescription,
                               const Valuation& valuation, const Staff& staff,
                               int printFlags) override;

    bool ProgramIDNo(const std::string& nip, int index, int options,
                     const std::string& text) override;
    bool ProgramHeader(const std::string& text, int index, int options) override;
    bool ProgramPrintoutHeader(const PrintoutHeader& header) override;
    bool ProgramClock(const DateTime& clock) override;
    bool SyncClocks() override;
    bool ProgramTaxRates(const std::vector<double>& rates) override;
    bool PrepareTaxRatesProgramming(const PreparedTaxRates& rates, int action) override;
    bool PrepareCurrencyChange(const CurrencyChange& change) override;
    bool SelectCurrencyRecountPrintMode(int mode, const CurrencyChange& change) override;
    bool WriteEReceiptConfiguration(int type, const InfoBlock& configuration) override;
    bool SetDiscountCalculationMethod(int method) override;
    bool SetBarCodeHeight(int kind, int height) override;
    bool WriteUSBSettings(const InfoBlock& modem, const InfoBlock& other) override;

    bool OpenDrawer(int drawer) override;
    bool CheckDrawer(int drawer, int& status) override;
    bool ReadDrawerOpenCounter(int drawer, int& counter) override;
    bool ResetDrawerOpenCounter(int drawer) override;
    bool OpenMenu() override;

    bool SetFirstFiscalMemoryRecordByNo(int number) override;
    bool SetFirstFiscalMemoryRecordByDate(const DateTime& date) override;
    bool ReadFiscalMemoryRecord(FiscalMemoryRecord& record) override;
    bool FMReadFirst(FiscalMemoryRecord& record, int rangeType, const Variant& start) override;
    bool FMReadNext(FiscalMemoryRecord& record) override;
    bool SetReadFMEventRange(int type, const Variant& from, const Variant& to) override;
    bool ReadFMEvent(FMEvent& event) override;
    bool ReadProtectedMemoryInfo(InfoBlock& info) override;
    bool ReadJPK(long long jpkId, int contentType, std::string& text) override;
    bool ReadReceiptJPK(int dailyReportNumber, int receiptNumber, int contentType,
                        std::string& text) override;
    bool ReadRepositoryDataTransferInfo(RepositoryDataTransferInfo& info) override;
    bool PrintCopyOfDocumentsFromGroup(int rangeType, const Variant& from, const Variant& to,
                                       int dataType, int printingMode) override;
    bool PrintCopyOfDocumentsByType(int rangeType, int documentTypes, const Variant& from,
                                    const Variant& to) override;
    bool PrintDocumentsFromECopy(int rangeType, int documentType, int dataSource,
                                 const std::string& from, const std::string& to) override;

    bool SDReadIDFile(SDIDFile& idFile) override;
    bool SDReadFile(const std::string& name, VariantList& lines) override;
    bool SDReadFirst(std::string& buffer, int rangeType, const std::string& folder,
                     const std::string& from, const std::string& to) override;
    bool SDReadNext(std::string& buffer) override;

    bool WriteAnimationFile(const std::string& fileName, const std::string& identifier) override;
    bool ReadAnimationFileCRC(const std::string& identifier, std::string& crc) override;
    bool DeleteAnimationFile(const std::string& identifier) override;
    bool SetActiveAnimation(const std::string& identifier) override;
    bool DeleteAllAnimationFiles() override;
    bool ReadAnimationFilesList(VariantList& files) override;
    bool WriteAnimationSchedule(const AnimationSchedule& schedule) override;
    bool ReadAnimationSchedule(int id, AnimationSchedule& schedule) override;

    bool WriteBitmap(int type, int number, int attributes, const std::string& fileName) override;
    bool ReadBitmap(int type, int number, const std::string& fileName) override;
    bool ReadBitmapCRC(int type, int number, std::string& crc) override;
    bool CalculateBitmapCRC(const std::string& device, const std::string& fileName,
                            std::string& crc) override;
    bool DeleteBitmap(int type, int number) override;

    bool SQOpenNFPrintout(const std::string& title, unsigned flags) override;
    bool SQPrintNFPrintoutLine(const std::string& text, unsigned flags) override;
    bool SQCloseNFPrintout() override;

    bool PLUInsert(const PLU& plu) override;
    bool PLUDelete(int from, int to) override;
    bool PLUReadFirst(int from, int to, PLU& plu) override;
    bool PLUReadNext(PLU& plu) override;
    bool PLUPrint(int from, int to) override;
    bool ReadPLUDBInfo(int& total, int& current, int& precision) override;
    bool PrintLastReceiptCopy() override;
    bool PrintDailyReportX() override;
    bool ChangeLanguage(int language) override;

private:
    // Runs one operation: clears the last error, turns a LibraryError into it, and writes the
    // call's traffic to the log.
    bool Call(const std::function<void()>& body);
    void Command(const std::string& body);
    std::string Query(const std::string& body, unsigned options);
    PrinterStatus ReadStatus();
    // The printer's graphic size and command form, by the name it reports.
    fp::gfx::GraphicDevice PrinterGraphicDevice();
    void ReadRecords(int kind, ReceiptRecordList& list);
    int TimeoutMs() const;
    // A whole free-form printout: start, lines, the cashier's lines and the end.
    void PrintFreeForm(const NonFiscalOpenParameters& open, const VariantList& lines,
                       const NonFiscalCloseParameters& close);
    // Ends a printout a previous call left open; nothing when none is.
    void CancelOpenPrintout();
    // The start of a printout this call prints whole.
    void StartPrintout(const std::string& body);

    // What a command ending the open document leaves when it goes through.
    enum class DocumentEnd { Booked, KeptOpen, Cancelled };
    // Sends a close, finalize or cancel. When it fails after it went out, the printer is asked,
    // once it answers, what is open: a document it did end although its answer was lost is a
    // success; otherwise the message says whether the document is still open.
    void EndDocument(const std::string& body, const std::string& document, DocumentEnd end);
    // The ENQ status; none when the printer does not give it.
    std::optional<EnqStatus> AskStatus();
    // After a failure inside a document this call opened itself: cancels it and says so.
    [[noreturn]] void CancelAfter(const LibraryError& failure, const std::string& document,
                                  bool atItsEnd = false);

    PrinterLink link_;
    TransmissionLog log_;
    NativeSession session_;
    int receiptRow_ = 1;
    // SetReceiptDiscount's discount, given with the closing unless the closing has its own.
    struct ReceiptDiscount {
        int type = 0;
        double value = 0;
    };
    std::optional<ReceiptDiscount> receiptDiscount_;
    // An invoice closed with mode 3: its end goes out with InvoiceFinalize, after the footer
    // items gathered meanwhile.
    struct PendingInvoiceEnd {
        std::string cashier;
        std::string paidText;
        Currency paid = 0;
        Currency total = 0;
        std::vector<std::string> lines;
        std::string systemNumber;
    };
    std::optional<PendingInvoiceEnd> pendingInvoiceEnd_;
    // Adds lines to an invoice's end; throws, naming the lines without room, before any is
    // added when they do not all fit.
    static void AddEndLines(const std::vector<std::string>& lines, std::vector<std::string>& into);
    std::string invoicePaymentText_;
    int totalsToRead_ = 0;
    // The kind of document this library opened last: the printer reports the open document's
    // values per rate whatever its kind, so the selected totals are those of the right kind.
    bool invoiceOpened_ = false;
    DocumentInfo ReadLastDocument();
    // Sends the lines printed with the drugs, ingredients and the valuation (an empty body
    // where there are none), then the valuation itself.
    void SendValuation(const std::vector<std::string>& descriptions, const std::string& valuation);
    // The periodical report command with the progress event around it.
    bool Periodical(const std::string& body);
    struct Login {
        std::string cashier, cashDesk;
    };
    std::optional<Login> login_;                    // the cashier logged in through the library
    std::optional<std::optional<Login>> previous_;  // what ChangeLoginInfo replaced
    std::string openError_;  // why the port did not open, for the calls that follow
};

}  // namespace fplib
