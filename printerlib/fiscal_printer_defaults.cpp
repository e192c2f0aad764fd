// What an implementation of the interface without a printer command for an operation
// answers: the operation fails with kErrNotSupported.
#include "printerlib/fiscal_printer.h"

namespace fplib {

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
bool IAXOFiscalPrinter::ReadPrintedPaperLength(int&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::ReadOptions(PrinterOptions&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::WriteOptions(const PrinterOptions&) {
    return NotSupported();
}
bool IAXOFiscalPrinter::CardReceipt(const CardTransaction&, int, bool) {
    return NotSupported();
}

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
