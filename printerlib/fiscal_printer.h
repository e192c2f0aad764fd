#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "printerlib/animation_schedule.h"
#include "printerlib/currency.h"
#include "printerlib/date_time.h"
#include "printerlib/device_status.h"
#include "printerlib/invoice_params.h"
#include "printerlib/last_receipt.h"
#include "printerlib/lib_error.h"
#include "printerlib/memory_params.h"
#include "printerlib/nonfiscal_params.h"
#include "printerlib/pharmacy_params.h"
#include "printerlib/plu.h"
#include "printerlib/printer_options.h"
#include "printerlib/prn_info.h"
#include "printerlib/programming_params.h"
#include "printerlib/receipt_params.h"
#include "printerlib/report_params.h"
#include "printerlib/sd_id_file.h"
#include "printerlib/variant_list.h"

namespace fplib {

// The indexed texts (CashierTxtSections[i] and the like) that commands print.
class TextSections {
public:
    static constexpr std::size_t kCount = 10;
    // Throws LibraryError (invalid argument) for an index out of range.
    std::string& operator[](std::size_t index);
    const std::string& operator[](std::size_t index) const;
    void Clear() { texts_.fill({}); }

private:
    std::array<std::string, kCount> texts_;
};

// Sales totals of the last status summary.
struct SaleTotals {
    Currency TotalCash = 0;
    std::vector<Currency> totals;
};

// IAXOFiscalPrinter: the fiscal printer library as the demo drives it. Every operation
// returns true on success; on false LastError (and, for a printer's refusal, LastNativeError)
// says why. Parameter objects come from the Create... factories.
class IAXOFiscalPrinter {
public:
    IAXOFiscalPrinter() = default;
    virtual ~IAXOFiscalPrinter() = default;
    IAXOFiscalPrinter(const IAXOFiscalPrinter&) = delete;
    IAXOFiscalPrinter& operator=(const IAXOFiscalPrinter&) = delete;

    // ---- properties with their stored defaults
    // Opening goes by PortConfigString alone, which must name the port: the stored default
    // names none and is refused, so that no port is opened by guess.
    std::string PortName = "COM1";
    std::string PortConfigString = "9600;8;N;1;XON/XOFF";
    std::string PrinterDriver = "ORVELL E PL 1.0";
    int ReceiptMode = 0;
    bool LogTransmission = false;
    std::string LogFolderName;
    int Timeout = 5000;  // ms a call waits for the printer
    bool AutoRefresh = true;
    TextSections CashierTxtSections, FooterTxtSections, HeaderTxtSections, ItemTxtSections;

    // ---- events
    std::function<void()> OnClick;
    std::function<void(IAXOFiscalPrinter& sender, const std::string& operation)>
        OnPrintPeriodicalReportProgress;
    // The library has no windows: the host shows the log file and the about text.
    std::function<void(const std::string& logFileName)> OnShowTransmissionLog;
    std::function<void(const std::string& text)> OnAbout;

    // True opens the port, false closes it; read back after setting it true.
    virtual void SetActive(bool active) = 0;
    virtual bool Active() const = 0;

    static std::string LibraryVersion();
    // LogFolderName + the log's file name; empty without a folder.
    std::string TransmissionLogFileName() const;
    virtual void ClearTransmissionLog();
    void ShowTransmissionLog();
    virtual bool About();

    // ---- the last call
    int LastError() const { return lastError_; }
    const std::string& LastErrorMessage() const { return lastErrorMessage_; }
    int LastNativeError() const { return lastNativeError_; }
    const std::string& LastNativeErrorMessage() const { return lastNativeErrorMessage_; }

    // ---- after Refresh / RefreshPrinterInfo
    bool LastCmdOK() const { return lastCmdOk_; }
    bool PrinterIsFiscal() const { return printerIsFiscal_; }
    bool ReceiptIsOpen() const { return receiptIsOpen_; }
    bool LastReceiptOK() const { return lastReceiptOk_; }
    const std::string& PrinterIDNo() const { return printerIdNo_; }
    int ReceiptCount() const { return receiptCount_; }
    int LineCharCount() const { return lineCharCount_; }
    const DateTime& LastRecordDate() const { return lastRecordDate_; }
    int IRPrnTaxRatesUsed() const { return static_cast<int>(taxRates_.size()); }
    double IRPrnTaxRates(int index) const;
    Currency IRPrnSaleTotals(int index) const;
    const SaleTotals& PrnSaleTotals() const { return saleTotals_; }

    // ---- parameter objects
    std::unique_ptr<VariantList> CreateVariantList() const;
    std::unique_ptr<AmountList> CreateAmountList() const;
    std::unique_ptr<Amount> CreateAmount() const;
    std::unique_ptr<ReceiptSummary> CreateReceiptSummary() const;
    std::unique_ptr<fplib::ReceiptItem> CreateReceiptItem() const;
    std::unique_ptr<AdvanceData> CreateAdvance() const;
    std::unique_ptr<PrnInfo> CreatePrnInfo() const;
    std::unique_ptr<DeviceStatus> CreateDeviceStatus() const;
    std::unique_ptr<PrinterOption> CreateOption() const;
    std::unique_ptr<PrinterOptions> CreateOptions() const;
    std::unique_ptr<FiscalMemoryRecord> CreateFiscalMemoryRecord() const;
    std::unique_ptr<FMEvent> CreateFMEvent() const;
    std::unique_ptr<InfoBlock> CreateProtectedMemoryInfo() const;
    std::unique_ptr<RepositoryDataTransferInfo> CreateRepositoryDataTransferInfo() const;
    std::unique_ptr<SDIDFile> CreateSDIDFile() const;
    std::unique_ptr<CashPaidData> CreateCashPaid() const;
    std::unique_ptr<PrintoutHeader> CreatePrintoutHeader() const;
    std::unique_ptr<PreparedTaxRates> CreatePreparedTaxRates() const;
    std::unique_ptr<CurrencyChange> CreateCurrencyChange() const;
    std::unique_ptr<Medicine> CreateMedicine() const;
    std::unique_ptr<Valuation> CreateValuation() const;
    std::unique_ptr<Staff> CreateStaff() const;
    std::unique_ptr<Prescription> CreatePrescription() const;
    std::unique_ptr<CashierReport> CreateCashierReport() const;
    std::unique_ptr<InvoiceOpenParameters> CreateInvoiceOpenParameters() const;
    std::unique_ptr<InvoiceItem> CreateInvoiceItem() const;
    std::unique_ptr<InvoiceCloseParameters> CreateInvoiceCloseParameters() const;
    std::unique_ptr<InvoiceSummary> CreateInvoiceSummary() const;
    std::unique_ptr<NonFiscalOpenParameters> CreateNonFiscalPrintoutOpenParameters() const;
    std::unique_ptr<NonFiscalCloseParameters> CreateNonFiscalPrintoutCloseParameters() const;
    std::unique_ptr<EReceiptStatus> CreateEReceiptStatus() const;
    std::unique_ptr<LastReceipt> CreateReceipt() const;
    std::unique_ptr<ReceiptRecordList> CreateReceiptRecordList() const;
    std::unique_ptr<InfoBlock> CreateEReceiptConfiguration() const;
    std::unique_ptr<InfoBlock> CreateServerInfo() const;
    std::unique_ptr<InfoBlock> CreateUSBSettings() const;
    std::unique_ptr<PLU> CreatePLU() const;

    // ---- raw packets
    // The packet of a command text: the checksum and the frame added on request.
    virtual std::string Packet(const std::string& data, bool addChecksum, bool addFrame) = 0;
    // Writes the text unchanged. Once the library has switched the printer to answering each
    // command with its error report, a framed command's report is taken here (false with the
    // printer's error for a refusal), and a framed query's reply waits for Read.
    virtual bool Send(const std::string& packet) = 0;
    // Reads at most `length` bytes, stopping after `terminator` when one is given.
    virtual bool Read(std::string& packet, int length, const std::string& terminator) = 0;
    virtual bool ResetPort() = 0;

    // ---- device
    virtual bool Beep() = 0;
    virtual bool Feed(int lines) = 0;
    virtual bool FeedEx(int lines, bool cut) = 0;
    virtual bool DisplayTextEx(int display, const std::string& text, int line, bool scroll) = 0;

    // ---- status and information
    virtual bool Refresh() = 0;
    virtual bool ReadDeviceStatus(DeviceStatus& status) = 0;
    virtual bool ReadDLEStatus(bool& onLine, bool& paperOut, bool& error) = 0;
    virtual bool ReadDLEStatusV(Variant& onLine, Variant& paperOut, Variant& error) = 0;
    // "1,0,0" for on-line, paper, error; empty on failure.
    virtual std::string ReadDLEStatusS() = 0;
    virtual bool ReadLastError(int& code) = 0;
    virtual bool RefreshPrinterInfo() = 0;
    virtual bool ReadPrinterInfo(PrnInfo& info, int infoType) = 0;
    virtual bool ReadClock(DateTime& clock) = 0;
    virtual bool ReadVersion(std::string& device, std::string& version) = 0;
    // type 1 genuine, 2 set by the user
    virtual bool ReadVersionEx(int type, std::string& device, std::string& version) = 0;
    virtual bool ReadEReceiptConfiguration(int type, InfoBlock& configuration) = 0;
    virtual bool ReadServerInfo(int type, InfoBlock& info) = 0;
    virtual bool ReadUSBSettings(InfoBlock& modem, InfoBlock& other) = 0;

    // ---- receipts
    virtual bool OpenReceipt() = 0;
    virtual bool ReceiptItem(const std::string& name, const std::string& taxRate, Currency price,
                             double quantity, const std::string& unit, Currency value) = 0;
    virtual bool ReceiptItemEx(const std::string& name, const std::string& taxRate, Currency price,
                               double quantity, const std::string& unit, Currency value,
                               int discountType, double discountValue) = 0;
    virtual bool ReceiptItemEx2(const std::string& name, const std::string& taxRate, Currency price,
                                double quantity, const std::string& unit, Currency value,
                                int discountType, double discountValue, int discountNameType,
                                const std::string& discountName) = 0;
    virtual bool PrintReceiptItem(const fplib::ReceiptItem& item) = 0;
    // type 0 taken, 1 returned
    virtual bool DepositItem(int type, const std::string& number, Currency price, double quantity,
                             Currency value) = 0;
    virtual bool SetReceiptDiscount(int type, double value, const std::string& name) = 0;
    virtual bool SetSubtotalDiscount(Currency subtotal, int type, double value, int nameType,
                                     const std::string& name) = 0;
    virtual bool SetTaxRateDiscount(const std::string& taxRate, Currency sale, int type,
                                    double value, int nameType, const std::string& name) = 0;
    virtual bool PaymentItem(int type, const std::string& name, Currency value) = 0;
    virtual bool PaymentItemEx(const Amount& amount) = 0;
    virtual bool PaymentCashEUR(double rate, Currency euroTotal, Currency euroCash,
                                Currency euroChange, Currency rest) = 0;
    virtual bool PrintCustomerIdentifier(int type, const std::string& identifier) = 0;
    virtual bool CloseReceipt(Currency total, Currency paid, double discount, int discountType) = 0;
    virtual bool CloseReceiptEx2(const ReceiptSummary& summary) = 0;
    virtual bool FooterTextItem(int id, const std::string& text) = 0;
    virtual bool FinalizeReceipt(int mode) = 0;
    virtual bool AbortReceipt() = 0;
    virtual bool WriteEReceiptTransactionID(int type, const std::string& id) = 0;
    virtual bool ReadEReceiptStatus(EReceiptStatus& status) = 0;
    virtual bool Advance(const AdvanceData& advance, int operation) = 0;
    virtual bool ReadLastReceipt(LastReceipt& receipt) = 0;
    virtual bool ReadLastReceiptSummary(LastReceipt& receipt) = 0;
    virtual bool ReadLastReceiptItems(ReceiptRecordList& items) = 0;
    virtual bool ReadLastReceiptDeposits(ReceiptRecordList& deposits) = 0;
    virtual bool ReadLastReceiptPaymentForms(ReceiptRecordList& paymentForms) = 0;

    // ---- article database checks
    virtual bool CheckSalePossibility(const std::string& name, const std::string& taxRate,
                                      bool& canBeSold) = 0;
    virtual bool DatabaseCheckBegin(int mode) = 0;
    virtual bool DatabaseCheckItem(const std::string& name, const std::string& taxRate) = 0;
    virtual bool DatabaseCheckFinish() = 0;

    // ---- options
    virtual bool ReadOption(int number, PrinterOption& option) = 0;
    virtual bool WriteOption(const PrinterOption& option) = 0;
    // Every option the printer holds.
    virtual bool ReadOptions(PrinterOptions& options);
    // All of them or none.
    virtual bool WriteOptions(const PrinterOptions& options);

    // ---- non-fiscal printouts: the printer's predefined printouts by number, and the
    // free-form printout 200 whose lines carry flag words (line_flag).
    virtual bool OpenNonFiscalPrintout(int number, int header);
    virtual bool OpenNonFiscalPrintoutEx(int number, int header, bool useLeftMargin);
    virtual bool NonFiscalPrintoutItem(int number, int item, const VariantList& arguments);
    virtual bool NonFiscalPrintoutItemEx(int number, int item, const VariantList& arguments,
                                         unsigned flags);
    // At most three footer lines.
    virtual bool CloseNonFiscalPrintout(int number, const std::string& systemNumber,
                                        const VariantList& footerLines);
    // A whole printout 200 from a list of flag words, each followed by its text.
    virtual bool NonFiscalPrintout200(const VariantList& lines, bool skipLineResultChecking,
                                      bool cancelPrevious, const std::string& cashier,
                                      const std::string& checkout, const std::string& systemNumber,
                                      const VariantList& footerLines);
    virtual bool NonFiscalPrintout(const NonFiscalOpenParameters& open, const VariantList& lines,
                                   const NonFiscalCloseParameters& close);
    virtual bool NonFiscalPrintoutOpen(int number, int header, const NonFiscalOpenParameters& open);
    virtual bool NonFiscalPrintoutClose(int number, const NonFiscalCloseParameters& close);
    virtual bool ReadPrintedPaperLength(int& millimetres);
    virtual bool CardReceipt(const CardTransaction& transaction, int copies, bool promptOnCopy);

    // ---- invoices
    virtual bool InvoiceOpen(const InvoiceOpenParameters& parameters);
    virtual bool InvoicePrintItem(const InvoiceItem& item);
    virtual bool InvoiceClose(const InvoiceCloseParameters& parameters);
    // With closing mode 3 the invoice waits for its footer items and InvoiceFinalize.
    virtual bool InvoiceCloseEx(const InvoiceSummary& summary);
    virtual bool InvoiceFinalize(int mode);
    virtual bool InvoiceCancel();
    virtual bool ReadInvoicesCount(int& count);
    virtual bool ReadDocumentInfo(int& number, bool& zeroTotals);
    virtual bool ReadDocumentInfoEx(int& number, bool& zeroTotals, int& invoicesCount);
    // type 0: the open document; state 0 none open, 1 open; its sales by tax rate.
    virtual bool ReadTransactionInfo(int type, int& state, AmountList& amounts);
    // Item 0, type 0: the value of the open invoice so far.
    virtual bool ReadInvoiceItemInfo(int item, int type, Currency& amount);
    virtual bool CanPrintInvoices();
    virtual bool GetInvoicesFunctionality(int& functionality);
    // 0 receipt totals, 1 invoice totals for the printer information of type 2.
    virtual bool SelectTotalsToRead(int totals);

    // ---- reports, cash and cashiers. The periodical reports raise
    // OnPrintPeriodicalReportProgress before and after the printer's work.
    virtual bool DailyReport();
    virtual bool DailyReportEx(const DateTime& date);
    virtual bool PeriodicalReport(const DateTime& from, const DateTime& to, int type);
    virtual bool PeriodicalReportByNo(int from, int to, int type);
    // The non-fiscal prints of the same reports.
    virtual bool PrintPeriodicalReport(const DateTime& from, const DateTime& to, int type);
    virtual bool PrintPeriodicalReportByNo(int from, int to, int type);
    virtual bool CashierShiftReport(const std::string& shift, const std::string& cashier);
    virtual bool CashierShiftReportEx(const CashierReport& report);
    virtual bool PrintServiceInspectionReport();
    virtual bool ConfirmServiceInspection(const std::string& servicemanId);
    // type 4 detailed, 5 summary; additional events: a bit set of what else is shown; the
    // period as day numbers.
    virtual bool PrintFMEventsReport(int type, int additionalEvents, double from, double to);
    virtual bool CashPaid(int type, Currency amount);
    virtual bool CashPaidEx(int type, const CashPaidData& data);
    virtual bool CashBalanceReport();
    virtual bool CashierLogIn(const std::string& cashier, const std::string& cashDesk);
    virtual bool CashierLogOut();
    // Logs in another cashier for a while; RestoreLoginInfo brings the previous one back.
    virtual bool ChangeLoginInfo(const std::string& cashier, const std::string& cashDesk);
    virtual bool RestoreLoginInfo();

    // ---- pharmacy valuations (valuation_action); lines added to a drug, an ingredient or
    // the valuation are printed with it.
    virtual bool MedicineValuation(int action, const Medicine& drug, const Valuation& valuation,
                                   const Staff& staff, int printFlags, bool cut);
    virtual bool PrescriptionValuation(int action, const Prescription& prescription,
                                       const Valuation& valuation, const Staff& staff,
                                       int printFlags);

    // ---- programming
    virtual bool ProgramIDNo(const std::string& nip, int index, int options,
                             const std::string& text);
    virtual bool ProgramHeader(const std::string& text, int index, int options);
    virtual bool ProgramPrintoutHeader(const PrintoutHeader& header);
    virtual bool ProgramClock(const DateTime& clock);
    // The printer's clock set to the computer's.
    virtual bool SyncClocks();
    // Rates A.. in percent: -1 unused, -2 tax free; the printer takes seven.
    virtual bool ProgramTaxRates(const std::vector<double>& rates);
    // action 0 switches a planned change off, 1 plans it.
    virtual bool PrepareTaxRatesProgramming(const PreparedTaxRates& rates, int action);
    virtual bool PrepareCurrencyChange(const CurrencyChange& change);
    virtual bool SelectCurrencyRecountPrintMode(int mode, const CurrencyChange& change);
    virtual bool WriteEReceiptConfiguration(int type, const InfoBlock& configuration);
    // 1 from the net value, 0 from the gross value.
    virtual bool SetDiscountCalculationMethod(int method);
    // kind 32 receipt items, 33 system number; height in points.
    virtual bool SetBarCodeHeight(int kind, int height);
    virtual bool WriteUSBSettings(const InfoBlock& modem, const InfoBlock& other);

    // ---- drawer and menu; the drawer number is 0 for the printer's one drawer
    virtual bool OpenDrawer(int drawer);
    // status 0 open, 1 closed, 2 the printer has no drawer sensor
    virtual bool CheckDrawer(int drawer, int& status);
    virtual bool ReadDrawerOpenCounter(int drawer, int& counter);
    virtual bool ResetDrawerOpenCounter(int drawer);
    virtual bool OpenMenu();

    // ---- fiscal memory and events
    virtual bool SetFirstFiscalMemoryRecordByNo(int number);
    virtual bool SetFirstFiscalMemoryRecordByDate(const DateTime& date);
    virtual bool ReadFiscalMemoryRecord(FiscalMemoryRecord& record);
    // range type 1 and 3 from a record number, 2 from a day number (days since 1899-12-30).
    virtual bool FMReadFirst(FiscalMemoryRecord& record, int rangeType, const Variant& start);
    virtual bool FMReadNext(FiscalMemoryRecord& record);
    // True once the record that ends the fiscal memory was read.
    bool FMEndOfData() const { return fmEndOfData_; }
    // type 0 by day numbers, 1 by event numbers.
    virtual bool SetReadFMEventRange(int type, const Variant& from, const Variant& to);
    virtual bool ReadFMEvent(FMEvent& event);
    virtual bool ReadProtectedMemoryInfo(InfoBlock& info);

    // ---- protected memory: JPK records, repository shipping, copies of kept documents
    // The JPK record (content type jpk_content) of a fiscal document by its JPK identifier,
    // or of a receipt by the daily report count when it was printed and its number that day.
    virtual bool ReadJPK(long long jpkId, int contentType, std::string& text);
    virtual bool ReadReceiptJPK(int dailyReportNumber, int receiptNumber, int contentType,
                                std::string& text);
    virtual bool ReadRepositoryDataTransferInfo(RepositoryDataTransferInfo& info);
    // Copies of the kept documents whose type is among `dataType` (document_type bits): range
    // type 1 printout numbers, 2 dates as day numbers, 3 JPK identifiers; printing mode 0 the
    // whole documents, 1 a list of them.
    virtual bool PrintCopyOfDocumentsFromGroup(int rangeType, const Variant& from,
                                               const Variant& to, int dataType, int printingMode);
    virtual bool PrintCopyOfDocumentsByType(int rangeType, int documentTypes, const Variant& from,
                                            const Variant& to);
    // Documents of the electronic copy: range type 1 dates "ddmmyyyy", 2 printout numbers,
    // 3 the latest document (empty range); document type 0 any, 1 receipts, 2 invoices,
    // 3 daily reports, 4 non-fiscal printouts; data source 0 the printer's own copy.
    virtual bool PrintDocumentsFromECopy(int rangeType, int documentType, int dataSource,
                                         const std::string& from, const std::string& to);

    // ---- electronic copy on the memory card
    virtual bool SDReadIDFile(SDIDFile& idFile);
    virtual bool SDReadFile(const std::string& name, VariantList& lines);
    // range type 1 and 129 dates "ddmmyyyy", 2 and 130 report numbers, 5 and 133 all.
    virtual bool SDReadFirst(std::string& buffer, int rangeType, const std::string& folder,
                             const std::string& from, const std::string& to);
    virtual bool SDReadNext(std::string& buffer);
    const std::string& SDFileName() const { return sdFileName_; }
    int SDPacketIndex() const { return sdPacketIndex_; }
    bool SDEndOfData() const { return sdEndOfData_; }

    // ---- animations of the customer display, files named by their identifier
    virtual bool WriteAnimationFile(const std::string& fileName, const std::string& identifier);
    virtual bool ReadAnimationFileCRC(const std::string& identifier, std::string& crc);
    virtual bool DeleteAnimationFile(const std::string& identifier);
    virtual bool SetActiveAnimation(const std::string& identifier);
    virtual bool DeleteAllAnimationFiles();
    // The identifiers of the files the printer holds.
    virtual bool ReadAnimationFilesList(VariantList& files);
    virtual bool WriteAnimationSchedule(const AnimationSchedule& schedule);
    virtual bool ReadAnimationSchedule(int id, AnimationSchedule& schedule);
    std::unique_ptr<AnimationSchedule> CreateAnimationSchedule() const;

    // ---- printout graphics: type 1 (btPrintout), numbered from 0; pictures are .bmp files,
    // made black and white and scaled to what the printer keeps
    virtual bool WriteBitmap(int type, int number, int attributes, const std::string& fileName);
    // Saves the stored graphic as a 1-bit .bmp file.
    virtual bool ReadBitmap(int type, int number, const std::string& fileName);
    // "0000" when the number holds no graphic.
    virtual bool ReadBitmapCRC(int type, int number, std::string& crc);
    // The sum ReadBitmapCRC gives once the file is written to the printer named `device`
    // (as ReadVersion names it). For an empty or unknown name only a picture that every
    // printer keeps unscaled (384 x 255 at most) has a sum; a larger one fails.
    virtual bool CalculateBitmapCRC(const std::string& device, const std::string& fileName,
                                    std::string& crc);
    virtual bool DeleteBitmap(int type, int number);

    // ---- the regional line printout: a free-form printout 200 with a title
    virtual bool SQOpenNFPrintout(const std::string& title, unsigned flags);
    virtual bool SQPrintNFPrintoutLine(const std::string& text, unsigned flags);
    virtual bool SQCloseNFPrintout();

    // ---- the regional printer: its numbered article database (ranges of article numbers,
    // both ends included), the copy of the last receipt, the report that zeroes nothing and
    // the language of the printouts (0 Polish; the printer refuses the numbers it has no
    // language for)
    virtual bool PLUInsert(const PLU& plu) = 0;
    virtual bool PLUDelete(int from, int to) = 0;
    // The first article of the range; on an empty range it succeeds with PLUEndOfData set.
    virtual bool PLUReadFirst(int from, int to, PLU& plu) = 0;
    virtual bool PLUReadNext(PLU& plu) = 0;
    // True once a read found no further article; `plu` then keeps what it held.
    bool PLUEndOfData() const { return pluEndOfData_; }
    virtual bool PLUPrint(int from, int to) = 0;
    virtual bool ReadPLUDBInfo(int& total, int& current, int& precision) = 0;
    virtual bool PrintLastReceiptCopy() = 0;
    virtual bool PrintDailyReportX() = 0;
    virtual bool ChangeLanguage(int language) = 0;

protected:
    void ClearLastError();
    void SetLastError(const LibraryError& error);
    // Records a failure: sets LastError and returns false.
    bool Fail(const LibraryError& error);
    // The fixed failure of an operation that has no printer command.
    bool NotSupported();

    // Results of Refresh and RefreshPrinterInfo.
    void SetEnqFlags(const EnqStatus& enq);
    void SetStatusSummary(const PrinterStatus& status);
    void SetLineCharCount(int count) { lineCharCount_ = count; }
    bool fmEndOfData_ = false;
    bool pluEndOfData_ = false;
    std::string sdFileName_;
    int sdPacketIndex_ = 0;
    bool sdEndOfData_ = false;

private:
    int lastError_ = 0;
    std::string lastErrorMessage_;
    int lastNativeError_ = 0;
    std::string lastNativeErrorMessage_;

    bool lastCmdOk_ = false;
    bool printerIsFiscal_ = false;
    bool receiptIsOpen_ = false;
    bool lastReceiptOk_ = false;
    std::string printerIdNo_;
    int receiptCount_ = 0;
    int lineCharCount_ = 0;
    DateTime lastRecordDate_;
    std::vector<double> taxRates_;
    SaleTotals saleTotals_;
};

}  // namespace fplib
