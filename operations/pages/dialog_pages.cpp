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
        return new TFixedBodyPage("BitBtn13", QStringLiteral("Drukuj"),
                                  std::string(kNonFiscalTest) + "0/0/", fp::opt::ChecksumAndWrap,
                                  p);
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

    // The pages the catalogue hides, reached through recorded steps.
    f[31] = [](QWidget* p) { return new TCardTransactionPage(false, p); };
    f[32] = [](QWidget* p) { return new TCardTransactionPage(true, p); };
    f[36] = [](QWidget* p) { return new TGoodsReturnPage(p); };
    f[38] = [](QWidget* p) { return new TDescriptorReportPage(p); };
    f[60] = [](QWidget* p) { return new TTimeMeasurePage(p); };
    f[61] = [](QWidget* p) { return new TSendTextFilePage(p); };
    f[97] = [](QWidget* p) { return new TInvoiceCheckPage(p); };
    f[108] = [](QWidget* p) { return new TElectronicCopyPage(p); };
    // Commands whose fields the technician types.
    const struct {
        int tag;
        const char* code;
        const char* params;
    } typed[] = {
        {49, kDrugValuation, "0;0;0;0;0;0"},
        {50, kDrugValuationCancel, ""},
        {51, kDrugValuationClearAll, ""},
        {52, kPharmacyCashReport, ""},
        {54, kDrugDescription, ""},
        {55, kDrugDescriptionClear, ""},
        {56, kAuxiliaryPort, "0;0"},
        {58, kValuationList, ""},
        {59, kCompoundValuation0, ""},
        {73, kPrescriptionValuation, ""},
        {75, kTunnel, ""},
        {78, kModemLines, ""},
        {79, kTunnel, "1;0;0"},
        {81, kPc2Control, ""},
        {82, kApplicationStatus, ""},
        {83, kGraphic, ""},
        {86, kPrintoutData, ""},
        {89, kTunnel, ""},
        {91, kNonFiscalPrintout, "0;200"},
        {100, kArticles, ""},
        {101, kArticleRead, ""},
        {102, kArticlePrintout, ""},
        {103, kArticleReport, ""},
        {104, kDailyReportNonZeroing, ""},
        {105, kArticleDatabaseInfo, ""},
        {106, kLanguage, ""},
        {107, kReceiptCopy, ""},
        {109, kArticleDelete, ""},
        {110, kGraphic, ""},
        {113, kElectronicCopyPrint, ""},
    };
    for (const auto& t : typed) {
        const std::string code = t.code;
        const QString params = QString::fromLatin1(t.params);
        f[t.tag] = [code, params](QWidget* p) {
            return new TServiceCommandPage(code, params, QString(), p);
        };
    }
}

}  // namespace fpservice
