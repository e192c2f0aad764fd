/*
 * Builds the frames that work on the printer's goods database and its log of configuration
 * changes: reading the database, checking goods against it, clearing it, and reading configuration
 * changes over a range of dates. The read frames run their own exchange: BeginExchange gives the
 * engine, and then ReadRecords calls a step that sends a request, checks the reply with
 * ProcessReply, decodes it after charset conversion, appends the lines to the memo and says
 * whether to go on. The send frames only build packets, with names converted to the printer's
 * charset.
 */
#include "operations/frames/control/database_frames.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include "core/errors.h"
#include "engine/tfs115.h"
#include "operations/frames/status/memo_frame.h"
#include "operations/model/control/control_bodies.h"
#include "operations/model/control/database_replies.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace control = fp::ops::control;

namespace {

// The check table has this many rows, and GetPackets passes all of them, empty or not.
constexpr int kGoodsRows = 10;
constexpr char kDateTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

// Two checks must both pass: the expression fixes the shape and gives the six fields, and
// QDateTime rejects values in the right shape that do not exist, such as month 13 or hour 25.
control::DateTimeFields ParseDateTime(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})\\s*$"));
    const auto m = form.match(text);
    // trimmed() lets this parse the same text the expression accepts with its leading and trailing
    // spaces.
    const QDateTime at = QDateTime::fromString(text.trimmed(), QLatin1String(kDateTimeFormat));
    if (!m.hasMatch() || !at.isValid())
        throw fp::Error("Nieprawidłowa data i godzina \"" + text.toStdString() +
                        "\" (rrrr-mm-dd gg:mm:ss).");
    return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
            m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()};
}

}  // namespace

// ---- "Odczyt bazy towarowej"

TDatabaseReadFrame::TDatabaseReadFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    Memo = AddMemo(this);
    Body()->addWidget(Memo, 1);
}

void TDatabaseReadFrame::Execute() {
    auto& engine = BeginExchange();
    Memo->clear();
    ReadRecords(Memo, control::kMaxDatabaseRecords, QStringLiteral("rekordach"), [&](int index) {
        // The first step asks for the first record and every later step for the next one, so the
        // printer walks the database in order.
        SendRequest(std::string(index == 0 ? control::kDatabaseFirstRequest
                                           : control::kDatabaseNextRequest));
        const std::string reply = ReadPacket();
        // The raw reply is checked before it is decoded, so a reply the base rejects ends the read
        // before anything is appended.
        ProcessReply(reply);
        const auto step = control::DecodeDatabaseRecord(engine.FromPrinterCharset(reply));
        AppendLines(Memo, step.lines);
        // false ends the read; the limit given to ReadRecords bounds it otherwise.
        return step.more;
    });
}

// ---- "Kontrola bazy towarowej"

TDatabaseCheckFrame::TDatabaseCheckFrame(QWidget* parent) : TSendFrame(parent) {
    auto* form = new QFormLayout;
    Mode = new QComboBox(this);
    Mode->setObjectName(QStringLiteral("Mode"));
    Mode->addItems({QStringLiteral("Standardowa kontrola bazy towarowej"),
                    QStringLiteral("Drukowanie wyłącznie towarów zablokowanych")});
    form->addRow(Mode);
    Body()->addLayout(form);
    Goods = new QTableWidget(kGoodsRows, 2, this);
    Goods->setObjectName(QStringLiteral("Goods"));
    Goods->setHorizontalHeaderLabels({QStringLiteral("Nazwa towaru"), QStringLiteral("PTU")});
    Goods->horizontalHeader()->setStretchLastSection(true);
    Goods->verticalHeader()->hide();
    Body()->addWidget(Goods, 1);
    ButtonSend->setText(QStringLiteral("Sprawdź"));
}

void TDatabaseCheckFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    auto& engine = Engine();
    std::vector<control::GoodsRow> rows;
    for (int row = 0; row < Goods->rowCount(); ++row) {
        const QTableWidgetItem* name = Goods->item(row, 0);
        const QTableWidgetItem* rate = Goods->item(row, 1);
        // Missing cells become empty strings. Names go through the printer's charset, while rates
        // are only turned into code page 1250.
        rows.push_back({name ? engine.ToPrinterCharset(To1250(name->text())) : std::string(),
                        rate ? To1250(rate->text()) : std::string()});
    }
    const std::string cashName = engine.ToPrinterCharset(engine.CashName());
    const std::string cashierName = engine.ToPrinterCharset(engine.CashierName());
    // One check may need several packets, and they are added in the order DatabaseCheck returns
    // them.
    for (std::string& packet :
         control::DatabaseCheck(Mode->currentIndex() == 1, rows, cashName, cashierName))
        fp::ops::AddPacket(packets, std::move(packet));
}

// ---- "Skasowanie bazy towarowej"

TDatabaseClearFrame::TDatabaseClearFrame(QWidget* parent) : TSendFrame(parent) {
    Body()->addStretch(1);
}

void TDatabaseClearFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::AddPacket(packets, std::string(control::kDatabaseClear));
}

// ---- "Zmiany konfiguracji kasy"

TConfigurationChangesFrame::TConfigurationChangesFrame(QWidget* parent)
    : TSendAndReadFrame(parent) {
    auto* form = new QFormLayout;
    const QDate today = QDate::currentDate();
    // The default range runs from midnight one year back to the last second of today.
    FromDateTime = new QLineEdit(
        today.addYears(-1).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"),
        this);
    FromDateTime->setObjectName(QStringLiteral("FromDateTime"));
    // The mask allows only digits in the date and time positions, but ranges are checked later in
    // ParseDateTime.
    FromDateTime->setInputMask(QStringLiteral("0000-00-00 00:00:00"));
    ToDateTime = new QLineEdit(
        today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59"), this);
    ToDateTime->setObjectName(QStringLiteral("ToDateTime"));
    ToDateTime->setInputMask(QStringLiteral("0000-00-00 00:00:00"));
    form->addRow(QStringLiteral("Od:"), FromDateTime);
    form->addRow(QStringLiteral("Do:"), ToDateTime);
    Body()->addLayout(form);
    Memo = AddMemo(this);
    Body()->addWidget(Memo, 1);
}

std::string TConfigurationChangesFrame::OpeningRequest() const {
    // Either field may throw with its text, before any request is built.
    return control::ConfigChangesRequest(ParseDateTime(FromDateTime->text()),
                                         ParseDateTime(ToDateTime->text()));
}

void TConfigurationChangesFrame::Execute() {
    // Built before BeginExchange, so a bad date ends Execute before any exchange starts or the
    // memo is cleared.
    const std::string opening = OpeningRequest();
    auto& engine = BeginExchange();
    Memo->clear();
    // Only a record asks for the next one: any other flag ends the read.
    ReadRecords(Memo, control::kMaxConfigChanges, QStringLiteral("rekordach"), [&](int index) {
        SendRequest(index == 0 ? opening : std::string(control::kConfigChangesNextRequest));
        const std::string reply = ReadPacket();
        ProcessReply(reply);
        const auto step = control::DecodeConfigChange(engine.FromPrinterCharset(reply));
        AppendLines(Memo, step.lines);
        if (step.unexpected)
            Memo->appendPlainText(
                QStringLiteral("Odczyt przerwany: odpowiedź drukarki nie ma oczekiwanej postaci."));
        return step.more;
    });
}

void TConfigurationChangesFrame::DryRun(const fp::ops::CollectingEngine& /*collector*/) {
    // The collector goes unused: a dry run performs the same read as a real one.
    Execute();
}

}  // namespace fpservice
