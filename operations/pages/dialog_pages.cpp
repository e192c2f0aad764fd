#include "core/command_builders.h"
#include "core/framing.h"
#include "operations/frame_pages.h"
#include "operations/pages/animation_page.h"
#include "operations/pages/control_read_pages.h"
#include "operations/pages/control_send_pages.h"
#include "operations/pages/graphic_display_page.h"
#include "operations/pages/transaction_pages.h"

namespace fpservice {

void AddDialogPages(FrameFactories& f) {
    f[21] = [](QWidget* p) { return new TCashInformationPage(p); };
    f[23] = [](QWidget* p) { return new TClockPage(p); };
    f[41] = [](QWidget* p) { return new TVersionPage(p); };
    f[25] = [](QWidget* p) { return new TSaleAllowedPage(p); };
    f[40] = [](QWidget* p) { return new TExchangeRateReadPage(p); };
    f[64] = [](QWidget* p) { return new TCurrentReceiptValuePage(p); };
    f[63] = [](QWidget* p) { return new TAuthorizationStatePage(p); };
    f[24] = [](QWidget* p) { return new TPrinterTestsPage(p); };
    f[112] = [](QWidget* p) { return new TPrintoutInfoPage(p); };
    f[22] = [](QWidget* p) { return new TErrorHandlingPage(p); };
    f[27] = [](QWidget* p) {
        return new TFixedBodyPage("OpenDrawerBT", QStringLiteral("Otwórz"),
                                  fp::cmd::DrawerCommand(1, " "), fp::opt::Wrap, p);
    };
    f[115] = [](QWidget* p) {
        return new TFixedBodyPage("BitBtn13", QStringLiteral("Drukuj"), "^d0/0/",
                                  fp::opt::ChecksumAndWrap, p);
    };
    f[43] = [](QWidget* p) { return new TBeepPage(p); };
    f[35] = [](QWidget* p) { return new TDepositReturnPage(p); };
    f[69] = [](QWidget* p) { return new TDiscountInTransactionPage(p); };
    f[70] = [](QWidget* p) { return new TDiscountInTaxGroupPage(p); };
    f[71] = [](QWidget* p) { return new TSubtotalDiscountPage(p); };
    f[114] = [](QWidget* p) { return new TBuyerIdPage(p); };
    f[28] = [](QWidget* p) { return new TShiftReportPage(p); };
    f[30] = [](QWidget* p) { return new TPayments1Page(p); };
    f[116] = [](QWidget* p) { return new TAnimationPage(p); };
    f[117] = [](QWidget* p) { return new TGraphicDisplayPage(p); };
}

}  // namespace fpservice
