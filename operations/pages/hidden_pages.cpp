/*
 * Implements several dialog pages: a typed service command, sending commands from a text file,
 * goods return, the descriptor report, the time measurement mode, card transactions, invoice
 * verification and electronic copy. Each builds its controls in a form and wires one action button
 * to Execute. Most Execute methods convert field texts with To1250 or PrinterText, build one body
 * and send it with checksum and wrap to Port(). Number fields go through WholeNumber, which throws
 * fp::Error on bad input, so a send is abandoned before anything goes. SendTextFilePage treats the
 * editor text as the single source for its preview, for sending and for the dry run.
 */
#include "operations/pages/hidden_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "core/command_builders.h"
#include "core/command_names.h"
#include "core/errors.h"
#include "core/file_bytes.h"
#include "core/notation.h"
#include "core/service_builders.h"
#include "core/whole_number.h"
#include "shell/qt_text.h"

namespace fpservice {

using namespace fp::names::code;

namespace {

// Reply size limit passed to Ask when a typed command's reply is read.
constexpr std::size_t kServiceReplyLimit = 2048;
// More lines than a command file needs: a bigger file is refused before anything goes.
constexpr std::size_t kMaxFileLines = 10000;

// Trims the text before parsing. When ParseWholeNumber gives no value, it throws with the field's
// label in the message.
int WholeNumber(const QLineEdit* edit, const char* what) {
    const auto value = fp::ParseWholeNumber<int>(edit->text().trimmed().toStdString());
    if (!value) throw fp::Error(std::string("Nieprawidłowa liczba w polu \"") + what + "\".");
    return *value;
}

}  // namespace

// ---- a command typed whole

ServiceCommandPage::ServiceCommandPage(std::string code, const QString& params,
                                       const QString& fields, QWidget* parent)
    : DialogPage(parent), code_(std::move(code)) {
    FrameForm form = AddForm();
    ParamsED = form.Edit("ParamsED", QStringLiteral("Parametry (oddzielone \";\"):"), params);
    // The command code is only displayed. It is fixed at construction and cannot be edited on the
    // page.
    CodeLB = form.Value("CodeLB", QStringLiteral("Rozkaz:"), From1250(code_));
    FieldsED = form.Edit("FieldsED", QStringLiteral("Pola (np. Tekst<CR>12.50/):"), fields);
    ReadReplyCB = form.Check("ReadReplyCB", QStringLiteral("Odczytaj odpowiedź"));
    ReplyME = form.Memo("ReplyME", QStringLiteral("Odpowiedź:"));
    ReplyME->setReadOnly(true);
    AddActionButton("ServiceCommandBT", QStringLiteral("Wyślij"));
}

// This Body() hides the frame's layout Body() inside this class, while AddForm, a DialogPage
// member, still reaches the layout. The body is the trimmed parameters in 1250, then the code as
// given, then the fields, which are converted to the printer's charset before TextToControlChars
// runs.
std::string ServiceCommandPage::Body() const {
    return To1250(ParamsED->text().trimmed()) + code_ +
           fp::TextToControlChars(PrinterText(FieldsED->text()));
}

void ServiceCommandPage::Execute() {
    const std::string body = Body();
    // Without the check box the body is sent and nothing is read.
    if (!ReadReplyCB->isChecked()) {
        Engine().Send(body, fp::opt::ChecksumAndWrap, Port());
        return;
    }
    ReplyME->clear();
    // statusAware is false, so Ask clears pending input before sending.
    const std::string reply = Ask({body, fp::opt::ChecksumAndWrap, kServiceReplyLimit, false});
    // The reply is converted back from the printer's charset, its control bytes are written as
    // text, and it is decoded from 1250 for display.
    ReplyME->setPlainText(From1250(fp::ControlCharsToText(Engine().FromPrinterCharset(reply))));
}

// ---- "Wysłanie pliku tekstowego"

SendTextFilePage::SendTextFilePage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    auto* row = new QHBoxLayout;
    TextFileED = new QLineEdit(this);
    TextFileED->setObjectName(QStringLiteral("TextFileED"));
    auto* open = new QPushButton(QStringLiteral("Otwórz..."), this);
    open->setObjectName(QStringLiteral("OpenTextFileBT"));
    row->addWidget(TextFileED, 1);
    row->addWidget(open);
    form.Layout()->addRow(QStringLiteral("Plik:"), row);
    TextFileME = form.Memo("TextFileME", QStringLiteral("Zawartość:"));
    ToSendME = form.Memo("ToSendME", QStringLiteral("Zostanie wysłane:"));
    ToSendME->setReadOnly(true);
    connect(open, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, QString(), TextFileED->text(),
            QtFileFilter(QStringLiteral("Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*")));
        // A cancelled dialog leaves the field and content unchanged.
        if (!path.isEmpty()) RunAction([this, path] { LoadFile(path); });
    });
    connect(TextFileED, &QLineEdit::returnPressed, this,
            [this] { RunAction([this] { LoadFile(TextFileED->text()); }); });
    // Any change to the content, typed or loaded, rebuilds the preview of what will be sent.
    connect(TextFileME, &QPlainTextEdit::textChanged, this, [this] { ShowToSend(); });
    AddActionButton("SendTextFileBT", QStringLiteral("Wyślij"));
}

void SendTextFilePage::LoadFile(const QString& path) {
    const std::optional<std::string> bytes = fp::ReadWholeFile(path.toStdString());
    // The throw comes before setText, so a failed read leaves the path and content as they were.
    if (!bytes) throw fp::Error("Nie można odczytać pliku \"" + path.toStdString() + "\".");
    // Setting the path here does not reload, because only returnPressed triggers LoadFile.
    TextFileED->setText(path);
    TextFileME->setPlainText(From1250(*bytes));
    // Once set, later sends from this page ask for confirmation, even after the text is edited by
    // hand.
    fromFile_ = true;
}

std::vector<std::string> SendTextFilePage::Packets() const {
    // Static, so it is compiled once. It is case-sensitive, so only lowercase <cr> is rewritten;
    // "<Cr>" passes unchanged.
    static const QRegularExpression cr(QStringLiteral("<cr>"));
    std::vector<std::string> packets;
    const QStringList lines = TextFileME->toPlainText().split(QLatin1Char('\n'));
    // The limit is checked on the whole text before any packet is built, so an oversized text
    // yields no packets at all.
    if (static_cast<std::size_t>(lines.size()) > kMaxFileLines)
        throw fp::Error("Plik ma więcej niż " + std::to_string(kMaxFileLines) + " linii.");
    for (QString line : lines) {
        // Splitting on \n leaves the \r of CRLF endings, which is removed here.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // Only lines containing at least one of $ # @ & become packets, and all others are
        // skipped. For example, "$h" is kept and "abc" is dropped.
        if (!line.contains(QRegularExpression(QStringLiteral("[$#@&]")))) continue;
        line.replace(cr, QStringLiteral("<CR>"));
        // Each kept line becomes one packet: converted to 1250, then through TextToControlChars.
        packets.push_back(fp::TextToControlChars(To1250(line)));
    }
    return packets;
}

void SendTextFilePage::ShowToSend() {
    QStringList shown;
    // A too-long text makes Packets throw. The message is shown in place of the packets instead of
    // leaving the signal handler.
    try {
        for (const std::string& packet : Packets())
            shown << From1250(fp::ControlCharsToText(packet));
    } catch (const std::exception& e) {
        shown << FromEngine(e.what());
    }
    ToSendME->setPlainText(shown.join(QLatin1Char('\n')));
}

void SendTextFilePage::Execute() {
    const std::vector<std::string> packets = Packets();
    if (packets.empty()) return;
    // A file may hold anything: what it sends is shown, and it goes only when confirmed.
    if (fromFile_) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Wysłanie pliku tekstowego"),
                        QStringLiteral("Wysłać do drukarki %1 rozkaz(y) z pliku \"%2\"?\n"
                                       "Rozkazy są pokazane w polu \"Zostanie wysłane\".")
                            .arg(packets.size())
                            .arg(TextFileED->text()),
                        QMessageBox::Yes | QMessageBox::No, this);
        // No is the default, so pressing Enter does not send.
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes) return;
    }
    // Each packet is sent as its own frame with checksum and wrap.
    for (const std::string& packet : packets)
        Engine().Send(packet, fp::opt::ChecksumAndWrap, Port());
}

// The collector is unused. Packets go through Engine(), as in Execute, but without the
// confirmation box.
void SendTextFilePage::DryRun(const fp::ops::CollectingEngine& /*collector*/) {
    for (const std::string& packet : Packets())
        Engine().Send(packet, fp::opt::ChecksumAndWrap, Port());
}

// ---- "Zwrot towaru"

GoodsReturnPage::GoodsReturnPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    StoCshAmountED = form.Edit("StoCshAmountED", QStringLiteral("Kwota"), QStringLiteral("1.00"));
    AddActionButton("StoCshBT", QStringLiteral("Drukuj"));
}

void GoodsReturnPage::Execute() {
    // Context() sets the output decimal separator to 0 for this command, unlike the context on
    // DepositReturnPage.
    Engine().Send(fp::cmd::GoodsReturnCommand(Context(), To1250(StoCshAmountED->text())),
                  fp::opt::ChecksumAndWrap, Port());
}

// ---- "Raport deskryptorów"

DescriptorReportPage::DescriptorReportPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    DscrpRepProtocolCO = form.Combo("DscrpRepProtocolCO", QStringLiteral("Wersja protokolu"),
                                    {QStringLiteral("VORMENA"), QStringLiteral("PosNet")});
    DscrpRepResultLB = form.Value("DscrpRepResultLB", QStringLiteral("Status ENQ:"));
    AddActionButton("DscrpRepBT", QStringLiteral("Drukuj"));
}

void DescriptorReportPage::Execute() {
    QElapsedTimer took;
    took.start();
    auto& engine = Engine();
    // Index 0 sends "1" followed by kDescriptorReportPrint; index 1 sends kDescriptorReport alone.
    engine.Send(DscrpRepProtocolCO->currentIndex() == 0 ? std::string("1") + kDescriptorReportPrint
                                                        : kDescriptorReport,
                fp::opt::ChecksumAndWrap, Port());
    // A bare ENQ, sent with no checksum or wrap, follows the report.
    engine.SendForReply(std::string(1, fp::ctl::ENQ), fp::opt::None, Port());
    std::string status;
    engine.Receive(status, 1, Port(), true);
    // Shows the status byte as two hex digits plus the time taken, for example status 0x61 after
    // 340 ms gives "0x61, 340 ms". With no byte it shows "0x00". The time covers both sends and
    // the read.
    DscrpRepResultLB->setText(QStringLiteral("0x%1, %2 ms")
                                  .arg(status.empty() ? 0 : static_cast<unsigned char>(status[0]),
                                       2, 16, QLatin1Char('0'))
                                  .arg(took.elapsed()));
}

// ---- "Pomiary czasu"

TimeMeasurePage::TimeMeasurePage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    MesureTimeCO =
        form.Combo("MesureTimeCO", QStringLiteral("Pomiar czasu wykonania"),
                   {QStringLiteral("Wyłączony"), QStringLiteral("Do odebrania statusu ENQ"),
                    QStringLiteral("Do odebrania statusu DLE"),
                    QStringLiteral("Do odebrania pełnej informacji kasowej")});
    AddActionButton("MesureTimeBT", QStringLiteral("Ustaw"));
}

void TimeMeasurePage::Execute() {
    // Only the combo index, 0 to 3, goes to the engine; no port is passed.
    Engine().SetTimeMeasureMode(MesureTimeCO->currentIndex());
}

// ---- card transactions

CardTransactionPage::CardTransactionPage(bool credit, QWidget* parent)
    : DialogPage(parent), credit_(credit) {
    FrameForm form = AddForm();
    CardFlagCB = form.Check("CardFlagCB", QStringLiteral("Znacznik"));
    CardNumberED = form.Edit("CardNumberED", QStringLiteral("Numer"), QStringLiteral("1"));
    CardLinesME = form.Memo("CardLinesME", QStringLiteral("Linie (10)"));
    CardAmountED = form.Edit("CardAmountED", QStringLiteral("Kwota"), QStringLiteral("10.00"));
    // The button name differs between the sale and credit pages.
    AddActionButton(credit ? "StoCardBT" : "TrsCardBT", QStringLiteral("Drukuj"));
}

void CardTransactionPage::Execute() {
    // The number is parsed first, so a bad number throws before anything else is read and nothing
    // is sent.
    const int number = WholeNumber(CardNumberED, "Numer");
    std::vector<std::string> lines;
    const QStringList typed = CardLinesME->toPlainText().split(QLatin1Char('\n'));
    // There are always exactly ten lines: extra typed lines are dropped and missing ones are
    // empty. For example, three typed lines give three texts and seven empty strings.
    for (int i = 0; i < 10; ++i)
        lines.push_back(i < typed.size() ? To1250(typed[i]) : std::string());
    const fp::cmd::BuildContext ctx = Context();
    const std::string amount = To1250(CardAmountED->text());
    Engine().Send(
        credit_
            ? fp::cmd::CardCreditTransaction(ctx, CardFlagCB->isChecked(), number, lines, amount)
            : fp::cmd::CardSaleReceipt(ctx, CardFlagCB->isChecked(), number, lines, amount),
        fp::opt::ChecksumAndWrap, Port());
}

// ---- "Weryfikacja faktury"

InvoiceCheckPage::InvoiceCheckPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    CheckInvoiceFormCO = form.Combo("CheckInvoiceFormCO", QStringLiteral("Rozkaz"),
                                    {QStringLiteral("0 - rozpoczęcie"), QStringLiteral("1 - numer"),
                                     QStringLiteral("2 - dane faktury")});
    CheckInvoiceNumberED = form.Edit("CheckInvoiceNumberED", QStringLiteral("Numer"), "1");
    CheckInvoiceText1ED = form.Edit("CheckInvoiceText1ED", QStringLiteral("Tekst 1"));
    CheckInvoiceText2ED = form.Edit("CheckInvoiceText2ED", QStringLiteral("Tekst 2"));
    CheckInvoiceText3ED = form.Edit("CheckInvoiceText3ED", QStringLiteral("Tekst 3"));
    CheckInvoiceAmount1ED = form.Edit("CheckInvoiceAmount1ED", QStringLiteral("Kwota 1"), "0");
    CheckInvoiceAmount2ED = form.Edit("CheckInvoiceAmount2ED", QStringLiteral("Kwota 2"), "0");
    CheckInvoiceDateED = form.Edit("CheckInvoiceDateED", QStringLiteral("Data (rrrr-mm-dd gg:mm)"),
                                   QStringLiteral("2025-01-02 10:00"));
    AddActionButton("CheckInvoiceBT", QStringLiteral("Wyślij"));
}

void InvoiceCheckPage::Execute() {
    std::string body;
    // Indices 0 and 1 are handled as listed. Any other index, including -1 for an empty combo,
    // builds the third form.
    switch (CheckInvoiceFormCO->currentIndex()) {
        case 0: body = fp::cmd::InvoiceCheck0(); break;
        case 1:
            // Form 1 uses only text 1 and the number.
            body = fp::cmd::InvoiceCheck1(To1250(CheckInvoiceText1ED->text()),
                                          WholeNumber(CheckInvoiceNumberED, "Numer"));
            break;
        default: {
            // The year needs four digits and the other parts one or two, with a single space
            // between date and time. "2025-1-2 9:05" matches. Ranges are not checked here, so
            // "2025-13-40 25:99" also reaches the builder.
            static const QRegularExpression form(
                QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2}) (\\d{1,2}):(\\d{1,2})$"));
            const auto m = form.match(CheckInvoiceDateED->text().trimmed());
            if (!m.hasMatch()) throw fp::Error("Nieprawidłowa data (rrrr-mm-dd gg:mm).");
            // Seconds are always 0.
            const fp::cmd::DateTime at{m.captured(1).toInt(), m.captured(2).toInt(),
                                       m.captured(3).toInt(), m.captured(4).toInt(),
                                       m.captured(5).toInt(), 0};
            // Arguments follow the builder's order, not the form's: text 1, text 2, amount 1,
            // amount 2, text 3, then the date.
            body = fp::cmd::InvoiceCheck2(
                To1250(CheckInvoiceText1ED->text()), To1250(CheckInvoiceText2ED->text()),
                To1250(CheckInvoiceAmount1ED->text()), To1250(CheckInvoiceAmount2ED->text()),
                To1250(CheckInvoiceText3ED->text()), at);
        }
    }
    // All three forms are sent the same way once the body is built. An error thrown above skips
    // sending.
    Engine().Send(body, fp::opt::ChecksumAndWrap, Port());
}

// ---- "Kopia elektroniczna"

ElectronicCopyPage::ElectronicCopyPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    ECopyFlagCB = form.Check("ECopyFlagCB", QStringLiteral("Znacznik"));
    ECopyCountED = form.Edit("ECopyCountED", QStringLiteral("Liczba"), "1");
    ECopyNumberED = form.Edit("ECopyNumberED", QStringLiteral("Numer"), "1");
    ECopyText1ED = form.Edit("ECopyText1ED", QStringLiteral("Tekst 1"));
    ECopyText2ED = form.Edit("ECopyText2ED", QStringLiteral("Tekst 2"));
    ECopyText3ED = form.Edit("ECopyText3ED", QStringLiteral("Tekst 3"));
    AddActionButton("BitBtn11", QStringLiteral("Wyślij"));
}

void ElectronicCopyPage::Execute() {
    // Arguments go in the builder's order: number, texts 1 and 2, flag, count, text 3. Both whole
    // numbers are parsed while the arguments are evaluated, so if either is bad nothing is sent.
    Engine().Send(fp::cmd::ElectronicCopyCommand(
                      Context(), WholeNumber(ECopyNumberED, "Numer"), To1250(ECopyText1ED->text()),
                      To1250(ECopyText2ED->text()), ECopyFlagCB->isChecked(),
                      WholeNumber(ECopyCountED, "Liczba"), To1250(ECopyText3ED->text())),
                  fp::opt::ChecksumAndWrap, Port());
}

}  // namespace fpservice
