/*
 * Registers every dialog page in the frame factory map under its name. Most pages go through
 * AddFrame<T>. Pages whose constructor needs arguments get a lambda that builds them from the
 * parent widget and, where needed, the OperationInfo row. The drawer and non-fiscal test pages are
 * both FixedBodyPage, differing only in button, caption, body and send options. Card sale and card
 * credit share CardTransactionPage, and every typed service command shares ServiceCommandPage,
 * configured from its catalogue row.
 */
#include "core/command_builders.h"
#include "core/command_names.h"
#include "core/framing.h"
#include "operations/frame_pages.h"
#include "operations/pages/animation_page.h"
#include "operations/pages/control_read_pages.h"
#include "operations/pages/control_send_pages.h"
#include "operations/pages/graphic_display_page.h"
#include "operations/pages/hidden_pages.h"
#include "operations/pages/transaction_pages.h"

namespace fpservice {

using namespace fp::names::code;
using fp::ops::OperationInfo;

void AddDialogPages(FrameFactories& f) {
    AddFrame<CashInformationPage>(f, "CashInformationPage");
    AddFrame<ClockPage>(f, "ClockPage");
    AddFrame<VersionPage>(f, "VersionPage");
    AddFrame<SaleAllowedPage>(f, "SaleAllowedPage");
    AddFrame<ExchangeRateReadPage>(f, "ExchangeRateReadPage");
    AddFrame<CurrentReceiptValuePage>(f, "CurrentReceiptValuePage");
    AddFrame<AuthorizationStatePage>(f, "AuthorizationStatePage");
    AddFrame<PrinterTestsPage>(f, "PrinterTestsPage");
    AddFrame<PrintoutInfoPage>(f, "PrintoutInfoPage");
    AddFrame<ErrorHandlingPage>(f, "ErrorHandlingPage");
    AddFrame<BeepPage>(f, "BeepPage");
    AddFrame<DepositReturnPage>(f, "DepositReturnPage");
    AddFrame<DiscountInTransactionPage>(f, "DiscountInTransactionPage");
    AddFrame<DiscountInTaxGroupPage>(f, "DiscountInTaxGroupPage");
    AddFrame<SubtotalDiscountPage>(f, "SubtotalDiscountPage");
    AddFrame<BuyerIdPage>(f, "BuyerIdPage");
    AddFrame<ShiftReportPage>(f, "ShiftReportPage");
    AddFrame<Payments1Page>(f, "Payments1Page");
    AddFrame<AnimationPage>(f, "AnimationPage");
    AddFrame<GraphicDisplayPage>(f, "GraphicDisplayPage");
    AddFrame<GoodsReturnPage>(f, "GoodsReturnPage");
    AddFrame<DescriptorReportPage>(f, "DescriptorReportPage");
    AddFrame<TimeMeasurePage>(f, "TimeMeasurePage");
    AddFrame<SendTextFilePage>(f, "SendTextFilePage");
    // The drawer body is built each time the factory runs. It is sent with Wrap only, without the
    // checksum option that the other pages use.
    f["DrawerPage"] = [](QWidget* p, const OperationInfo&) {
        return new FixedBodyPage("OpenDrawerBT", QStringLiteral("Otwórz"),
                                 fp::cmd::DrawerCommand(1, " "), fp::opt::Wrap, p);
    };
    f["NonFiscalTestPage"] = [](QWidget* p, const OperationInfo&) {
        // The body is kNonFiscalTest followed by the literal "0/0/", sent with checksum and wrap.
        return new FixedBodyPage("BitBtn13", QStringLiteral("Drukuj"),
                                 std::string(kNonFiscalTest) + "0/0/", fp::opt::ChecksumAndWrap, p);
    };
    AddFrame<InvoiceCheckPage>(f, "InvoiceCheckPage");
    AddFrame<ElectronicCopyPage>(f, "ElectronicCopyPage");
    f["CardSalePage"] = [](QWidget* p, const OperationInfo&) {
        // Both registrations use one class; the flag picks sale or credit, which also picks the
        // builder and the button name.
        return new CardTransactionPage(false, p);
    };
    f["CardCreditPage"] = [](QWidget* p, const OperationInfo&) {
        return new CardTransactionPage(true, p);
    };
    // Commands whose fields the technician types; the catalogue row names the command.
    f["ServiceCommandPage"] = [](QWidget* p, const OperationInfo& page) {
        // The command and its parameters come from the row. The parameters are read as Latin-1,
        // and the fields edit starts empty.
        return new ServiceCommandPage(page.command, QString::fromLatin1(page.params), QString(), p);
    };
}

}  // namespace fpservice
