#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "printerlib/fiscal_printer.h"

namespace fplib {

// A test double of the library: records every call as a line such as
// `ReceiptItem("Piwo", "A", 2.59, 3, "", 7.77)` and answers from a script. Calls succeed
// unless a failure was queued for their name; reads hand out what the script holds.
class RecordingFiscalPrinter : public IAXOFiscalPrinter {
public:
    // ---- the script
    // The next call of `operation` fails with this error.
    void FailNext(const std::string& operation, int code = kErrPrinter,
                  const std::string& message = "The printer reported error 21", int native = 21,
                  const std::string& nativeMessage = "Paragon nie został rozpoczęty");
    // Opening the port fails (Active stays false).
    bool openFails = false;
    std::deque<PrnInfo> printerInfos;  // handed out by ReadPrinterInfo, the last one kept
    DateTime clock{2024, 5, 17, 9, 30, 0};
    std::string deviceName = "VORMENA TEST", deviceVersion = "1.00 3";
    DleStatus dle{true, false, false};
    EnqStatus enq{true, true, false, true};
    PrinterStatus status;
    int lastErrorCode = 0;
    std::string readData;  // what Read hands back
    // Handed out by PLUReadFirst and PLUReadNext, then the end of the read.
    std::deque<PLU> articles;

    // ---- what happened
    std::vector<std::string> calls;
    // Calls made while the port was open, "Active=..." lines excluded.
    std::vector<std::string> CallsNamed(const std::string& operation) const;

    void SetActive(bool active) override;
    bool Active() const override { return active_; }
    void ClearTransmissionLog() override;
    bool About() override;

    std::string Packet(const std::string& data, bool addChecksum, bool addFrame) override;
    bool Send(const std::string& packet) override;
    bool Read(std::string& packet, int length, const std::string& terminator) override;
    bool ResetPort() override;

    bool Beep() override;
    bool Feed(int lines) override;
    bool FeedEx(int lines, bool cut) override;
    bool DisplayTextEx(int display, const std::string& text, int line, bool scroll) override;

    bool Refresh() override;
    bool ReadDeviceStatus(DeviceStatus& out) override;
    bool ReadDLEStatus(bool& onLine, bool& paperOut, bool& error) override;
    bool ReadDLEStatusV(Variant& onLine, Variant& paperOut, Variant& error) override;
    std::string ReadDLEStatusS() override;
    bool ReadLastError(int& code) override;
    bool RefreshPrinterInfo() override;
    bool ReadPrinterInfo(PrnInfo& info, int infoType) override;
    bool ReadClock(DateTime& out) override;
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
    bool ReadEReceiptStatus(EReceiptStatus& out) override;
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

    bool PLUInsert(const PLU& plu) override;
    bool PLUDelete(int from, int to) override;
    bool PLUReadFirst(int from, int to, PLU& plu) override;
    bool PLUReadNext(PLU& plu) override;
    bool PLUPrint(int from, int to) override;
    bool ReadPLUDBInfo(int& total, int& current, int& precision) override;
    bool PrintLastReceiptCopy() override;
    bool PrintDailyReportX() override;
    bool ChangeLanguage(int language) override;

    // The text of a summary as the double records it.
    static std::string SummaryText(const ReceiptSummary& summary);

private:
    // Records the call; false with the queued error when one waits for its name.
    bool Record(const std::string& call);
    bool NextArticle(PLU& plu);

    bool active_ = false;
    std::map<std::string, std::deque<LibraryError>> failures_;
};

// Call-text helpers: a quoted text, a money value, a number.
std::string Quote(const std::string& text);
std::string MoneyArg(Currency value);
std::string NumberArg(double value);

}  // namespace fplib
