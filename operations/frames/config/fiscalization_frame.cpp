/*
 * Builds the fiscalization frame and the end-of-fiscal-mode frame. The fiscalization frame spreads
 * its inputs over three tabs. The protocol version chooses which inputs and tabs are enabled, and
 * Values gathers everything into one Fiscalization record for the packet. For online versions,
 * Execute first reads the printer's header and sends the fiscalization only if the header passes
 * its check. Both frames ask a warning question before an irreversible send. Only the serviceman
 * and service point fields are saved to and loaded from the settings. The tax office list comes
 * from a text file and is filtered as the user types.
 */
#include "operations/frames/config/fiscalization_frame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "core/errors.h"
#include "core/ini_file.h"
#include "core/text_utils.h"
#include "frameio/frame_io.h"
#include "graphics/model/header_packet.h"
#include "graphics/model/printout_header.h"
#include "graphics/windows/rtf_editor_frame.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/base/frame_form.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"
#include "shell/settings_paths.h"
#include "shell/warning_question.h"

namespace fpservice {

using fp::ops::FiscalVersion;

namespace {

// Wraps a form in a new tab page, with a stretch under the rows, and adds it after the existing
// tabs. Tab indices therefore follow the order of these calls.
QWidget* Page(QTabWidget* tabs, const QString& caption, FrameForm& form) {
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form.Layout());
    layout->addStretch(1);
    tabs->addTab(page, caption);
    return page;
}

}  // namespace

bool AskIrreversible(QWidget* parent, const char* text) {
    // The text is taken as UTF-8, and the caption is fixed.
    return AskWarning(parent, QStringLiteral("UWAGA!"), QString::fromUtf8(text));
}

TFiscalizationFrame::TFiscalizationFrame(QWidget* parent) : TSendFrame(parent) {
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));

    auto* basicPage = new QWidget(Pages);
    FrameForm basic(basicPage);
    // The item order is the FiscalVersion order: the index is cast straight to the enum. Items
    // must not be reordered unless the enum changes with them.
    ProtocolVersion = basic.Combo(
        "ProtocolVersion", QStringLiteral("Wersja protokołu"),
        {QStringLiteral("Polski"), QStringLiteral("Macedoński"), QStringLiteral("Kosowski"),
         QStringLiteral("Polski - online - pierwsza fiskalizacja"),
         QStringLiteral("Polski - online - po wymianie pamięci fiskalnej")});
    NIP1 = basic.Edit("NIP1", QStringLiteral("NIP"));
    NIP2 = basic.Edit("NIP2", QStringLiteral("NIP (drugi)"));
    CRN = basic.Edit("CRN", QStringLiteral("Numer firmowy"));
    // Defaults to item 2, a precision of 0.01.
    PricePrecision = basic.Combo("PricePrecision", QStringLiteral("Precyzja cen"),
                                 {QStringLiteral("0. 1"), QStringLiteral("1. 0.1"),
                                  QStringLiteral("2. 0.01"), QStringLiteral("3. 0.001")},
                                 2);
    auto* mode = new QGroupBox(QStringLiteral(" Opcje "), basicPage);
    mode->setObjectName(QStringLiteral("Mode"));
    auto* modeLayout = new QVBoxLayout(mode);
    TrainingMode = new QRadioButton(QStringLiteral("Wpis do RAM - tryb szkoleniowy"), mode);
    FiscalMode = new QRadioButton(QStringLiteral("Wpis do EPROM - fiskalizacja"), mode);
    TrainingMode->setObjectName(QStringLiteral("TrainingMode"));
    FiscalMode->setObjectName(QStringLiteral("FiscalMode"));
    // Training mode is the default, so writing to EPROM needs an explicit choice and then the
    // warning question.
    TrainingMode->setChecked(true);
    modeLayout->addWidget(TrainingMode);
    modeLayout->addWidget(FiscalMode);
    basic.Layout()->addRow(mode);
    DeviceCategory = basic.Combo(
        "DeviceCategory", QStringLiteral("Kategoria urządzenia"),
        {QStringLiteral("Ogólna"), QStringLiteral("Taksówkowa"), QStringLiteral("Apteczna"),
         QStringLiteral("Biletowa"), QStringLiteral("Automaty"), QStringLiteral("Wolnocłowa")});
    FileNumber = basic.Edit("FileNumber", QStringLiteral("Numer ewidencyjny"));
    NumberingType = basic.Combo("NumberingType", QStringLiteral("Numeracja"),
                                {QStringLiteral("Globalna"), QStringLiteral("Dobowa")});
    UseType = basic.Combo("UseType", QStringLiteral("Sposób użytkowania"),
                          {QStringLiteral("Stała"), QStringLiteral("Rezerwowa"),
                           QStringLiteral("Mobilna"), QStringLiteral("Inny")});
    OwnershipType =
        basic.Combo("OwnershipType", QStringLiteral("Forma własności"),
                    {QStringLiteral("Własna"), QStringLiteral("Dzierżawiona"),
                     QStringLiteral("Leasing"), QStringLiteral("Wynajem"), QStringLiteral("Inny")});
    auto* basicLayout = new QVBoxLayout(basicPage);
    basicLayout->addLayout(basic.Layout());
    basicLayout->addStretch(1);
    // Tab 0. The office page becomes tab 1 and the service page tab 2; ProtocolVersionChange
    // relies on those indices.
    Pages->addTab(basicPage, QStringLiteral("Podstawowe dane"));

    FrameForm office(this);
    TaxOfficeCode = office.Edit("TaxOfficeCode", QStringLiteral("Kod urzędu skarbowego"));
    TaxOfficeText = office.Edit("TaxOfficeText", QStringLiteral("Urząd skarbowy"));
    Filter = office.Edit("Filter", QStringLiteral("Filtruj"));
    TaxOfficeName = office.Combo("TaxOfficeName", QStringLiteral("Lista urzędów skarbowych"), {});
    Page(Pages, QStringLiteral("Urząd skarbowy"), office);

    auto* servicePage = new QWidget(Pages);
    FrameForm service(servicePage);
    ServicemanRTF = new gfxwin::TRTFEditorFrame(nullptr, servicePage);
    ServicemanRTF->setObjectName(QStringLiteral("ServicemanRTF"));
    // The editor's tool bar is wide: beside its caption it would push the page past a laptop's
    // screen.
    service.Layout()->addRow(new QLabel(QStringLiteral("Punkt serwisowy"), servicePage));
    service.Layout()->addRow(ServicemanRTF);
    ServicemanName = service.Edit("ServicemanName", QStringLiteral("Imię serwisanta"));
    ServicemanSurname = service.Edit("ServicemanSurname", QStringLiteral("Nazwisko serwisanta"));
    ServicemanIdentifierNumber =
        service.Edit("ServicemanIdentifierNumber", QStringLiteral("Identyfikator serwisanta"));
    ServicePointTaxPayerID =
        service.Edit("ServicePointTaxPayerID", QStringLiteral("NIP punktu serwisowego"));
    auto* serviceLayout = new QVBoxLayout(servicePage);
    serviceLayout->addLayout(service.Layout());
    serviceLayout->addStretch(1);
    Pages->addTab(servicePage, QStringLiteral("Punkt serwisowy i serwisant"));

    // The tab widget takes all the spare height of the body.
    Body()->addWidget(Pages, 1);
    connect(ProtocolVersion, &QComboBox::currentIndexChanged, this,
            [this] { ProtocolVersionChange(); });
    connect(Filter, &QLineEdit::textChanged, this, [this] { FilterChange(); });
    // activated fires only on a user choice, not when FilterChange refills the list. Rebuilding
    // the list therefore never overwrites the code and name fields.
    connect(TaxOfficeName, &QComboBox::activated, this, [this](int i) { TaxOfficeChosen(i); });
    // Loading the list and then applying the version sets the starting state before any signal has
    // fired.
    LoadTaxOffices();
    ProtocolVersionChange();
}

QString TFiscalizationFrame::TaxOfficesFilePath() {
    return QDir(SettingsFolder()).filePath(QStringLiteral("UrzedySkarbowe.txt"));
}

// A missing file leaves the list empty: the code and the office are typed by hand.
void TFiscalizationFrame::LoadTaxOffices() {
    QFile file(TaxOfficesFilePath());
    // Cleared first, so a reload with the file now missing leaves no old offices behind.
    offices_.clear();
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        offices_ = fp::ops::ParseTaxOffices(bytes.toStdString());
    }
    // Rebuilds the combo from the loaded list, applying whatever filter text is already present.
    FilterChange();
}

void TFiscalizationFrame::FilterChange() {
    // Runs on each edit of the filter text: the combo is cleared and refilled from the offices
    // that match.
    TaxOfficeName->clear();
    for (const auto& office : fp::ops::FilterTaxOffices(offices_, Text1250(Filter)))
        TaxOfficeName->addItem(From1250(fp::ops::TaxOfficeItem(office)));
    // Nothing is preselected, so the fields change only when the user picks an item.
    TaxOfficeName->setCurrentIndex(-1);
}

void TFiscalizationFrame::TaxOfficeChosen(int index) {
    if (index < 0) return;
    // The displayed item text is turned back into an office. If that fails, the fields are left as
    // they are.
    const auto office = fp::ops::ChosenTaxOffice(To1250(TaxOfficeName->itemText(index)));
    if (!office) return;
    TaxOfficeText->setText(From1250(office->name));
    TaxOfficeCode->setText(From1250(office->code));
}

void TFiscalizationFrame::ProtocolVersionChange() {
    // An empty selection (-1) is clamped to 0, the first version.
    const auto version = static_cast<FiscalVersion>(std::max(0, ProtocolVersion->currentIndex()));
    const bool online = fp::ops::IsOnline(version);
    // For example, index 4 (online after a memory exchange) enables the four device combos,
    // FileNumber and tabs 1 and 2. It disables NIP2, CRN and PricePrecision.
    SetControlState(NIP2, version == FiscalVersion::Macedonian);
    SetControlState(CRN, version == FiscalVersion::Kosovan);
    SetControlState(PricePrecision, version == FiscalVersion::Kosovan);
    for (QWidget* control :
         {static_cast<QWidget*>(DeviceCategory), static_cast<QWidget*>(NumberingType),
          static_cast<QWidget*>(UseType), static_cast<QWidget*>(OwnershipType)})
        SetControlState(control, online);
    SetControlState(FileNumber, version == FiscalVersion::OnlineAfterExchange);
    Pages->setTabEnabled(1, online);
    Pages->setTabEnabled(2, online);
}

// Gathers every input into one record. Each combo index is clamped to at least 0, so an empty
// choice sends the first value.
fp::ops::Fiscalization TFiscalizationFrame::Values() const {
    fp::ops::Fiscalization f;
    f.version = static_cast<FiscalVersion>(std::max(0, ProtocolVersion->currentIndex()));
    // EPROM mode is sent as 1 and training mode as 0.
    f.mode = FiscalMode->isChecked() ? 1 : 0;
    f.nip = Text1250(NIP1);
    f.secondNip = Text1250(NIP2);
    f.companyNumber = Text1250(CRN);
    f.pricePrecision = std::max(0, PricePrecision->currentIndex());
    f.category = std::max(0, DeviceCategory->currentIndex());
    f.numbering = std::max(0, NumberingType->currentIndex());
    f.useType = std::max(0, UseType->currentIndex());
    f.ownership = std::max(0, OwnershipType->currentIndex());
    f.fileNumber = Text1250(FileNumber);
    f.officeCode = Text1250(TaxOfficeCode);
    f.officeText = Text1250(TaxOfficeText);
    // The service point comes from the RTF editor's content, not through Text1250.
    f.servicePointText = ServicemanRTF->RTFText();
    f.servicemanName = Text1250(ServicemanName);
    f.servicemanSurname = Text1250(ServicemanSurname);
    f.servicemanId = Text1250(ServicemanIdentifierNumber);
    f.servicePointNip = Text1250(ServicePointTaxPayerID);
    return f;
}

void TFiscalizationFrame::CheckHeader() {
    // The header is read over the exchange that Execute's send will also use.
    auto& engine = BeginExchange();
    SendRequest(std::string(fp::gfx::kReadHeaderRequest));
    // A read failure here is thrown as is; only errors from parsing or checking are replaced
    // below.
    const std::string reply = fp::ops::ReadPacket(engine, {Port()});
    try {
        // The texts come in the character set of the program options; turned into
        // Windows-1250 first, the header is read and checked as such.
        fp::gfx::TPrintoutHeader header;
        // The reply is converted from the printer charset first, then parsed and checked as
        // Windows-1250.
        fp::gfx::ParseHeaderReply(engine.FromPrinterCharset(reply), fp::PrinterCharset::Windows,
                                  header);
        header.Check(fp::PrinterCharset::Windows);
    } catch (const fp::Error&) {
        // Any parse or check error becomes the one message saying a valid header is required.
        throw fp::Error(fp::ops::kHeaderRequired);
    }
}

void TFiscalizationFrame::Execute() {
    // For online versions a failed header check throws before the send, so no fiscalization packet
    // goes out.
    if (fp::ops::IsOnline(Values().version)) CheckHeader();
    TSendFrame::Execute();
}

void TFiscalizationFrame::ButtonSendClick() {
    // Only EPROM mode asks the question. Answering No returns without sending, while training mode
    // sends at once.
    if (FiscalMode->isChecked() && !AskIrreversible(this, fp::ops::kFiscalizationQuestion)) return;
    TSendFrame::ButtonSendClick();
}

// The header read is planned, and the fiscalization after it as a valid header lets it go.
void TFiscalizationFrame::DryRun(const fp::ops::CollectingEngine& /*collector*/) {
    // The collector is not used. The header request is only planned; no reply is read or checked
    // here.
    if (fp::ops::IsOnline(Values().version)) SendRequest(std::string(fp::gfx::kReadHeaderRequest));
    TSendFrame::Execute();
}

void TFiscalizationFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::AddPacket(packets,
                       fp::ops::FiscalizationBody(fp::ops::BodyContext(Engine()), Values()));
}

void TFiscalizationFrame::SaveSettings(fp::IniFile& settings) {
    // Only the service point and serviceman fields are kept. The tax numbers, office and options
    // are not saved.
    const std::string section = SettingsSection();
    settings.WriteString(section, "ServicemanRTFPrinterType",
                         To1250(ServicemanRTF->PrinterType->currentText()));
    // The RTF bytes are stored as hex, so any byte survives the text settings file.
    settings.WriteString(section, "ServicemanRTFText", fp::BytesToHex(ServicemanRTF->RTFText()));
    settings.WriteString(section, "ServicemanName", Text1250(ServicemanName));
    settings.WriteString(section, "ServicemanSurname", Text1250(ServicemanSurname));
    settings.WriteString(section, "ServicePointTaxPayerID", Text1250(ServicePointTaxPayerID));
    settings.WriteString(section, "ServicemanIdentifierNumber",
                         Text1250(ServicemanIdentifierNumber));
}

void TFiscalizationFrame::LoadSettings(fp::IniFile& settings) {
    const std::string section = SettingsSection();
    const std::string type = settings.ReadString(section, "ServicemanRTFPrinterType", "");
    // An empty stored value keeps the editor's current printer type.
    if (!type.empty()) ServicemanRTF->PrinterType->setEditText(From1250(type));
    try {
        ServicemanRTF->SetRTFText(
            fp::HexToBytes(settings.ReadString(section, "ServicemanRTFText", "")));
    } catch (const fp::ConversionError&) {
        // A damaged value leaves the editor empty.
        ServicemanRTF->SetRTFText("");
    }
    // Missing keys read as empty text and clear the fields.
    ServicemanName->setText(From1250(settings.ReadString(section, "ServicemanName", "")));
    ServicemanSurname->setText(From1250(settings.ReadString(section, "ServicemanSurname", "")));
    ServicePointTaxPayerID->setText(
        From1250(settings.ReadString(section, "ServicePointTaxPayerID", "")));
    ServicemanIdentifierNumber->setText(
        From1250(settings.ReadString(section, "ServicemanIdentifierNumber", "")));
}

// ---- end of fiscal mode

namespace {

fp::ops::TDateTimeSelector* AddDay(QWidget* owner, const char* name) {
    auto* selector = new fp::ops::TDateTimeSelector(owner);
    selector->setObjectName(QString::fromLatin1(name));
    const QDate today = QDate::currentDate();
    // Each selector starts at today's date.
    selector->SetDateTime(fp::ops::EncodeDate(today.year(), today.month(), today.day()));
    return selector;
}

fp::ops::DayValue DayOf(const fp::ops::TDateTimeSelector* selector) {
    // A negative value means no date is set; the send stops with the message.
    if (selector->DateTime() < 0) throw fp::Error("Nie podano daty.");
    const auto d = fp::ops::DecodeDate(selector->DateTime());
    return {d.year, d.month, d.day};
}

}  // namespace

TEndFiscalModeFrame::TEndFiscalModeFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    // Item 1 means the settlement report is printed; ModeChange and GetPackets both test for that
    // index.
    Mode = form.Combo("Mode", QStringLiteral("Tryb"),
                      {QStringLiteral("Bez wydruku raportu rozliczeniowego"),
                       QStringLiteral("Z wydrukiem raportu rozliczeniowego")});
    ReportType = form.Combo("ReportType", QStringLiteral("Rodzaj raportu"),
                            {QStringLiteral("Pełny"), QStringLiteral("Skrócony")});
    FromDate = AddDay(this, "FromDate");
    form.Layout()->addRow(QStringLiteral("Od dnia"), FromDate);
    ToDate = AddDay(this, "ToDate");
    form.Layout()->addRow(QStringLiteral("Do dnia"), ToDate);
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    connect(Mode, &QComboBox::currentIndexChanged, this, [this] { ModeChange(); });
    // Sets the starting enabled state, because the signal fires only on a change.
    ModeChange();
}

void TEndFiscalModeFrame::ModeChange() {
    const bool report = Mode->currentIndex() == 1;
    SetControlState(ReportType, report);
    SetControlState(FromDate, report);
    SetControlState(ToDate, report);
}

void TEndFiscalModeFrame::ButtonSendClick() {
    // Asked on every send, whatever the mode.
    if (!AskIrreversible(this, fp::ops::kEndFiscalModeQuestion)) return;
    TSendFrame::ButtonSendClick();
}

void TEndFiscalModeFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    const bool report = Mode->currentIndex() == 1;
    // With a report, both dates are read, and either may throw if unset; the report type index is
    // added too. Without a report, empty days and 0 are sent.
    fp::ops::AddPacket(packets,
                       report ? fp::ops::EndFiscalModeBody(true, DayOf(FromDate), DayOf(ToDate),
                                                           ReportType->currentIndex())
                              : fp::ops::EndFiscalModeBody(false, {}, {}, 0));
}

}  // namespace fpservice
