/*
 * Read-style control pages, each of which asks the printer one query and shows the decoded answer:
 * cash information, clock, type and version, sale check, exchange rate, current receipt value,
 * authorization state, printer tests and printed paper length. Each constructor lays out its
 * controls with FrameForm and adds an action button. Each Execute builds a query from
 * fp::ops::control, sends it through Ask, decodes the reply for the engine's protocol kind and
 * converts printer text for display. The tests page also turns on long replies for its run, and
 * its DryRun sends the checked tests without reading answers.
 */
#include "operations/pages/control_read_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/regional.h"
#include "core/scope_guard.h"
#include "core/service_builders.h"
#include "operations/model/control/cash_information.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace control = fp::ops::control;

namespace {

QPlainTextEdit* AddMemo(FrameForm& form, const char* name, const QString& label, bool readOnly) {
    QPlainTextEdit* memo = form.Memo(name, label);
    memo->setReadOnly(readOnly);
    return memo;
}

// Converts each engine line with FromEngine and joins them with line breaks for a memo.
QString Lines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out << FromEngine(line);
    return out.join(QLatin1Char('\n'));
}

}  // namespace

// ---- "Informacje kasowe"

CashInformationPage::CashInformationPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    FstRqProtocolCO =
        form.Combo("FstRqProtocolCO", QStringLiteral("Rozkaz"),
                   {QStringLiteral("Odeslij informacje kasowe (AXO - stawki aktywne)"),
                    QStringLiteral("Odeslij informacje kasowe (AXO - siedem stawek)"),
                    QStringLiteral("Odeslij informacje kasowe (PosNet - stawki aktywne)"),
                    QStringLiteral("Odeslij informacje kasowe (PosNet - siedem stawek)"),
                    QStringLiteral("Odeslij informacje kasowe (wersja macedonska)"),
                    QStringLiteral("Odeslij dodatkowe informacje"),
                    QStringLiteral("Odeslij wartosc biezacego paragonu"),
                    QStringLiteral("Odeslij informacje kasowe (AXO - Euro)"),
                    QStringLiteral("Odeslij numer ostatniego dokumentu oraz ilosc faktur")},
                   3);
    FstRqME = AddMemo(form, "FstRqME", QStringLiteral("Odeslane informacje:"), true);
    AddActionButton("FstRqBt", QStringLiteral("Odeslij"));
}

void CashInformationPage::Execute() {
    // The memo is cleared before asking, so if the ask or decoding fails, no earlier answer is
    // left on show.
    FstRqME->clear();
    // The query depends on the chosen combo entry and the engine's IgnoredParameter; what.reply
    // then tells the decoder which reply layout to expect.
    const control::CashInfoQuery what =
        control::CashInformationQuery(FstRqProtocolCO->currentIndex(), Engine().IgnoredParameter());
    const std::string reply = Ask(what.query);
    const control::CashInformation info = control::DecodeCashInformation(
        what.reply, reply, Engine().Kind(), fp::RegionalSettings::Current().dateSeparator);
    FstRqME->setPlainText(Lines(info.lines));
    ShowWaitTime();
    // With a bad checksum the decoded lines are still shown, followed by a warning.
    if (info.badChecksum) ShowWarning(fp::ReplyChecksumErrorMessage(*info.badChecksum));
}

// ---- "Zegar"

ClockPage::ClockPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    ClockLb = form.Value("ClockLb", QStringLiteral("Zegar:"), QStringLiteral("rrrr-mm-dd gg:mm"));
    AddActionButton("SendCkBT", QStringLiteral("Odeslij"));
}

void ClockPage::Execute() {
    const std::string reply = Ask(control::ClockQuery(Engine().IgnoredParameter()));
    ClockLb->setText(QString::fromStdString(control::DecodeClock(reply, Engine().Kind())));
    ShowWaitTime();
}

// ---- "Typ i wersja"

VersionPage::VersionPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    IDRqProtocolCO = form.Combo("IDRqProtocolCO", QStringLiteral("Wersja protokolu"),
                                {QStringLiteral("VORMENA"), QStringLiteral("PosNet")}, 1);
    PrinterTypeHeader = new QLabel(this);
    PrinterTypeLB = new QLabel(QStringLiteral("..."), this);
    PrinterTypeLB->setObjectName(QStringLiteral("PrinterTypeLB"));
    SecondHeader = new QLabel(this);
    SecondLB = new QLabel(QStringLiteral("..."), this);
    SecondLB->setObjectName(QStringLiteral("SecondLB"));
    ApplicationHeader = new QLabel(QStringLiteral("Wersja modulu aplikacyjnego:"), this);
    ApplicationLB = new QLabel(QStringLiteral("..."), this);
    ApplicationLB->setObjectName(QStringLiteral("ApplicationLB"));
    form.Layout()->addRow(PrinterTypeHeader, PrinterTypeLB);
    form.Layout()->addRow(SecondHeader, SecondLB);
    form.Layout()->addRow(ApplicationHeader, ApplicationLB);
    // Changing the protocol relabels the rows; calling ProtocolChanged once here sets the labels
    // for the starting entry.
    connect(IDRqProtocolCO, &QComboBox::currentIndexChanged, this, [this] { ProtocolChanged(); });
    ProtocolChanged();
    AddActionButton("IDRqBT", QStringLiteral("Odeslij"));
}

void VersionPage::ProtocolChanged() {
    // Index 1 is PosNet. Values go back to "..." so answers read under the other protocol are not
    // left under new headers, and the application row is hidden for PosNet.
    const bool posnet = IDRqProtocolCO->currentIndex() == 1;
    for (QLabel* value : {PrinterTypeLB, SecondLB, ApplicationLB})
        value->setText(QStringLiteral("..."));
    PrinterTypeHeader->setText(posnet ? QStringLiteral("Typ drukarki:")
                                      : QStringLiteral("Typ mechanizmu drukującego:"));
    SecondHeader->setText(posnet ? QStringLiteral("Wersja oprogramowania:")
                                 : QStringLiteral("Wersja modułu fiskalnego:"));
    ApplicationHeader->setVisible(!posnet);
    ApplicationLB->setVisible(!posnet);
}

void VersionPage::Execute() {
    // PosNet asks the short form, which carries no application version, so ApplicationLB is left
    // untouched below.
    const bool shortForm = IDRqProtocolCO->currentIndex() == 1;
    const std::string reply = Ask(control::VersionQuery(shortForm));
    ShowWaitTime();
    const control::VersionLabels labels =
        control::SplitVersion(control::DecodeVersion(reply, Engine().Kind(), shortForm), shortForm);
    PrinterTypeLB->setText(From1250(Engine().FromPrinterCharset(labels.printerType)));
    SecondLB->setText(From1250(Engine().FromPrinterCharset(labels.second)));
    if (!shortForm)
        ApplicationLB->setText(From1250(Engine().FromPrinterCharset(labels.application)));
}

// ---- "Możliwość sprzedaży"

SaleAllowedPage::SaleAllowedPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    DBRepRSNameED = form.Edit("DBRepRSNameED", QStringLiteral("Nazwa:"));
    DBRepRSPTUED = form.Edit("DBRepRSPTUED", QStringLiteral("PTU:"));
    DBRepRSResultLB = form.Value("DBRepRSResultLB", QStringLiteral("Odpowiedz:"));
    AddActionButton("DBRepRSBT", QStringLiteral("Sprawdz"));
}

void SaleAllowedPage::Execute() {
    // The name goes through PrinterText, while the PTU text is only converted to code page 1250.
    const std::string reply = Ask(control::SaleAllowedQuery(PrinterText(DBRepRSNameED->text()),
                                                            To1250(DBRepRSPTUED->text())));
    DBRepRSResultLB->setText(
        From1250(Engine().FromPrinterCharset(control::DecodeSaleAllowed(reply, Engine().Kind()))));
}

// ---- "Kurs waluty"

ExchangeRateReadPage::ExchangeRateReadPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    CurrencyName1ED = form.Edit("CurrencyName1ED", QStringLiteral("Waluta"), QStringLiteral("EUR"));
    ExchangeRateLB = form.Value("ExchangeRateLB", QStringLiteral("Odeslana wartosc kursu:"));
    AddActionButton("ReadExchangeRateBT", QStringLiteral("Odeslij"));
}

void ExchangeRateReadPage::Execute() {
    const std::string reply = Ask(control::ExchangeRateQuery(PrinterText(CurrencyName1ED->text())));
    ExchangeRateLB->setText(From1250(control::DecodeExchangeRate(reply, Engine().Kind())));
}

// ---- "Wartość bieżącego paragonu"

CurrentReceiptValuePage::CurrentReceiptValuePage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    CurrentReceiptValueLb =
        form.Value("CurrentReceiptValueLb", QStringLiteral("Odeslana wartosc paragonu"));
    AddActionButton("CurrentReceiptValueBtn", QStringLiteral("Odeslij"));
}

void CurrentReceiptValuePage::Execute() {
    const std::string reply = Ask(control::CurrentReceiptValueQuery());
    CurrentReceiptValueLb->setText(
        From1250(control::DecodeCurrentReceiptValue(reply, Engine().Kind())));
}

// ---- "Stan autoryzacji"

AuthorizationStatePage::AuthorizationStatePage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    StateLB = form.Value("StateLB", QStringLiteral("Kod stanu autoryzacji"));
    ErrorLB = form.Value("ErrorLB", QStringLiteral("Kod bledu"));
    DescriptionLB = form.Value("DescriptionLB", QStringLiteral("Opis stanu autoryzacji:"));
    EFTAuthorizationInfoME = AddMemo(form, "EFTAuthorizationInfoME",
                                     QStringLiteral("Pozostale odczytane informacje"), true);
    AddActionButton("AuthorizationStateBT", QStringLiteral("Odeslij"));
}

void AuthorizationStatePage::Execute() {
    // The labels go back to "..." before asking; the description is set only when
    // AuthorizationDescription knows the state code, otherwise it keeps "...".
    for (QLabel* label : {StateLB, ErrorLB, DescriptionLB}) label->setText(QStringLiteral("..."));
    const std::string reply = Ask(control::AuthorizationStateQuery());
    const control::AuthorizationState state =
        control::DecodeAuthorizationState(reply, Engine().Kind());
    QStringList lines;
    for (const std::string& line : state.lines)
        lines << From1250(Engine().FromPrinterCharset(line));
    EFTAuthorizationInfoME->setPlainText(lines.join(QLatin1Char('\n')));
    StateLB->setText(From1250(state.state));
    ErrorLB->setText(From1250(state.error));
    if (auto description = control::AuthorizationDescription(state.state))
        DescriptionLB->setText(FromEngine(*description));
}

// ---- "Testy"

PrinterTestsPage::PrinterTestsPage(QWidget* parent) : DialogPage(parent) {
    struct Row {
        int tab;
        const char* caption;
        int number;  // 0: the box runs no test
        const char* label;
    };
    // Tab 0 holds the fiscal module tests and tab 1 the application module tests; number is the
    // test sent to the printer and label begins its result line.
    static constexpr Row kRows[] = {
        {0, "ROM", 1, "ROM fiskalnego - "},
        {0, "RAM", 20, "RAM fiskalnego (szybki) - "},
        {0, "RAM (wolny - PELMAR) ", 6, "RAM fiskalnego (wolny) - "},
        {0, "Zegar", 5, "Zegar czasu rzeczywistego - "},
        {0, "Pamiec fiskalna", 7, "Pamięć fiskalna - "},
        {0, "Mechanizm drukujacy", 4, "Mechanizm drukujący - "},
        {0, "Akumulator", 2, "Akumulator - "},
        {0, "Wyswietlacz klienta", 3, "Wyświetlacz klienta - "},
        {1, "ROM", 10, "ROM aplikacyjnego - "},
        {1, "RAM", 9, "RAM aplikacyjnego - "},
        {1, "Wyswietlacz", 11, "Wyświetlacz LCD - "},
        {1, "Klawiatura", 12, "Klawiatura - "},
        {1, "Czujnik zwijania", 37, "Czujnik zwijania - "},
        {1, "Glosniczek", 13, "Głośniczek - "},
        {1, "Diody swiecace", 14, "Diody świecące - "},
        {1, "Szuflada", 15, "Szuflada - "},
        {1, "Zworki", 18, "Zworki - "},
        {1, "Sygnaly modemowe", 19, "Sygnały modemowe - "},
        {1, "RS232 - COM2", 31, "RS232 - COM2 - "},
        {1, "Pokrywa (PELMAR)", 16, "Pokrywa - "},
        {1, "Stacyjka (PELMAR)", 17, "Stacyjka - "},
        {1, "RS232 - COM3", 50, "RS232 - COM3 - "},
        {1, "RS232 - COM4", 51, "RS232 - COM4 - "},
        {1, "EEPROM", 41, "EEPROM - "},
        {1, "RS232 - COM1", 35, "RS232 - COM1 - "},
        {1, "podsw.wysw. obslugi", 38, "Podświetlenie wyświetlacza obsługi - "},
        {1, "podsw.wysw. klienta", 0, ""},
    };
    TestsPgC = new QTabWidget(this);
    TestsPgC->setObjectName(QStringLiteral("TestsPgC"));
    QVBoxLayout* tabs[2];
    const QString titles[2] = {QStringLiteral("     Testy modulu fiskalnego     "),
                               QStringLiteral("     Testy modulu aplikacyjnego     ")};
    for (int i = 0; i < 2; ++i) {
        auto* sheet = new QWidget(TestsPgC);
        tabs[i] = new QVBoxLayout(sheet);
        TestsPgC->addTab(sheet, titles[i]);
    }
    int counts[2] = {0, 0};
    for (const Row& row : kRows) {
        auto* box = new QCheckBox(QString::fromUtf8(row.caption), TestsPgC->widget(row.tab));
        // Boxes are numbered per tab, so the first row of tab 1 is named "Test1CB0".
        box->setObjectName(QStringLiteral("Test%1CB%2").arg(row.tab).arg(counts[row.tab]++));
        tabs[row.tab]->addWidget(box);
        // tests[tab] keeps the table order of that tab, so the indices CheckedTests returns point
        // into it.
        tests[row.tab].push_back({box, row.number, row.label});
    }
    for (auto* layout : tabs) layout->addStretch(1);
    Body()->addWidget(TestsPgC);
    FrameForm form = AddForm();
    TestInfoRE = AddMemo(form, "TestInfoRE", QStringLiteral("Wyniki testów"), true);
    AddActionButton("TestBT", QStringLiteral("Testuj"));
}

std::vector<int> PrinterTestsPage::CheckedTests() const {
    std::vector<int> checked;
    // Any tab index other than 1 counts as tab 0.
    const int tab = TestsPgC->currentIndex() == 1 ? 1 : 0;
    for (std::size_t i = 0; i < tests[tab].size(); ++i) {
        const Test& test = tests[tab][i];
        // A checked box whose number is 0 is skipped; indices into tests[tab] are returned, not
        // test numbers.
        if (test.box->isChecked() && test.number != 0) checked.push_back(static_cast<int>(i));
    }
    return checked;
}

void PrinterTestsPage::Execute() {
    TestInfoRE->clear();
    // Tests take long: on the hub the engine waits for them as long as its test time-out.
    Engine().SetLongReplies(true);
    // The guard turns long replies off again whether the loop ends normally or by an exception.
    fp::ScopeGuard restore([this] { Engine().SetLongReplies(false); });
    const int tab = TestsPgC->currentIndex() == 1 ? 1 : 0;
    // Each result line is the row's label followed by the decoded reply, for example "Zegar czasu
    // rzeczywistego - " and then the answer.
    for (int i : CheckedTests()) {
        const Test& test = tests[tab][static_cast<std::size_t>(i)];
        const std::string reply = Ask(control::PrinterTestQuery(test.number));
        TestInfoRE->appendPlainText(FromEngine(std::string(test.label) +
                                               control::DecodePrinterTest(reply, Engine().Kind())));
    }
}

// Uses the same checked tests as Execute but only sends each query with SendForReply; no reply is
// decoded and long replies are not turned on.
void PrinterTestsPage::DryRun(const fp::ops::CollectingEngine& /*collector*/) {
    const int tab = TestsPgC->currentIndex() == 1 ? 1 : 0;
    for (int i : CheckedTests()) {
        const control::Query query =
            control::PrinterTestQuery(tests[tab][static_cast<std::size_t>(i)].number);
        Engine().SendForReply(query.body, query.options, Port());
    }
}

// ---- "Informacje o wydruku"

PrintoutInfoPage::PrintoutInfoPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    PaperLongLB = form.Value("PaperLongLB", QStringLiteral("Długość wydrukowanego papieru (mm):"));
    AddActionButton("ReadPaperLongBT", QStringLiteral("Odbierz"));
    // The reset button has its own handler, run through RunAction like the main action.
    ResetPaperLongBT = AddButton("ResetPaperLongBT", QStringLiteral("Kasuj"), ButtonTag::Read);
    connect(ResetPaperLongBT, &QPushButton::clicked, this,
            [this] { RunAction([this] { ResetPaperLongBTClick(); }); });
}

void PrintoutInfoPage::Execute() {
    const std::string reply = Ask(control::PaperLengthQuery());
    PaperLongLB->setText(QString::number(control::DecodePaperLength(reply, Engine().Kind())));
}

void PrintoutInfoPage::ResetPaperLongBTClick() {
    // The reset is sent without asking for a reply.
    Engine().Send(fp::cmd::ResetPaperLength(), fp::opt::ChecksumAndWrap, Port());
}

}  // namespace fpservice
