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
    AddFrame<TCashInformationPage>(f, "TCashInformationPage");
    AddFrame<TClockPage>(f, "TClockPage");
    AddFrame<TVersionPage>(f, "TVersionPage");
    AddFrame<TSaleAllowedPage>(f, "TSaleAllowedPage");
    AddFrame<TExchangeRateReadPage>(f, "TExchangeRateReadPage");
    AddFrame<TCurrentReceiptValuePage>(f, "TCurrentReceiptValuePage");
    AddFrame<TAuthorizationStatePage>(f, "TAuthorizationStatePage");
    AddFrame<TPrinterTestsPage>(f, "TPrinterTestsPage");
    AddFrame<TPrintoutInfoPage>(f, "TPrintoutInfoPage");
    AddFrame<TErrorHandlingPage>(f, "TErrorHandlingPage");
    AddFrame<TBeepPage>(f, "TBeepPage");
    AddFrame<TDepositReturnPage>(f, "TDepositReturnPage");
    AddFrame<TDiscountInTransactionPage>(f, "TDiscountInTransactionPage");
    AddFrame<TDiscountInTaxGroupPage>(f, "TDiscountInTaxGroupPage");
    AddFrame<TSubtotalDiscountPage>(f, "TSubtotalDiscountPage");
    AddFrame<TBuyerIdPage>(f, "TBuyerIdPage");
    AddFrame<TShiftReportPage>(f, "TShiftReportPage");
    AddFrame<TPayments1Page>(f, "TPayments1Page");
    AddFrame<TAnimationPage>(f, "TAnimationPage");
    AddFrame<TGraphicDisplayPage>(f, "TGraphicDisplayPage");
    AddFrame<TGoodsReturnPage>(f, "TGoodsReturnPage");
    AddFrame<TDescriptorReportPage>(f, "TDescriptorReportPage");
    AddFrame<TTimeMeasurePage>(f, "TTimeMeasurePage");
    AddFrame<TSendTextFilePage>(f, "TSendTextFilePage");
    f["DrawerPage"] = [](QWidget* p, const OperationInfo&) {
        return new TFixedBodyPage("OpenDrawerBT", QStringLiteral("Otwórz"),
                                  fp::cmd::DrawerCommand(1, " "), fp::opt::Wrap, p);
    };
    f["NonFiscalTestPage"] = [](QWidget* p, const OperationInfo&) {
        return new TFixedBodyPage("BitBtn13", QStringLiteral("Drukuj"),
                                  std::string(kNonFiscalTest) + "0/0/", fp::opt::ChecksumAndWrap,
                                  p);
    };
    AddFrame<TInvoiceCheckPage>(f, "TInvoiceCheckPage");
    AddFrame<TElectronicCopyPage>(f, "TElectronicCopyPage");
    f["CardSalePage"] = [](QWidget* p, const OperationInfo&) {
        return new TCardTransactionPage(false, p);
    };
    f["CardCreditPage"] = [](QWidget* p, const OperationInfo&) {
        return new TCardTransactionPage(true, p);
    };
    // Commands whose fields the technician types; the catalogue row names the command.
    f["TServiceCommandPage"] = [](QWidget* p, const OperationInfo& page) {
        return new TServiceCommandPage(page.command, QString::fromLatin1(page.params), QString(),
                                       p);
    };
}

}  // namespace fpservice
