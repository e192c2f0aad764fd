// The editors' dates read in Polish, as the rest of the program does, whatever the locale
// the program was started in.
#include <QCalendarWidget>
#include <QDateEdit>

#include "documents/windows/invoice_form.h"
#include "shell/main_window.h"
#include "tests/documents/editor_fixture.h"

namespace doctest {
namespace {

class EditorDatesTest : public EditorTest {};

TEST_F(EditorDatesTest, TheInvoicePaymentDateIsInPolish) {
    QLocale::setDefault(QLocale::c());
    Start();
    shelltest::ClickMenuItem(*modals, Main().menuBar(), Main().Action("FileNewInvoice"));
    modals->Finish();
    Settle();
    auto* invoice = ActiveAs<fpdocs::TInvoiceForm>();
    ASSERT_NE(invoice, nullptr);
    auto* date = invoice->findChild<QDateEdit*>("PaidDateEd");
    ASSERT_NE(date, nullptr);
    date->setDate(QDate(2026, 12, 13));
    EXPECT_EQ(date->text(), "13.12.2026");
    EXPECT_EQ(date->calendarWidget()->locale().language(), QLocale::Polish);
}

}  // namespace
}  // namespace doctest
