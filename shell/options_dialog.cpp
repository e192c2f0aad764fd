/*
 * Builds the program's settings dialog, with tabs for communication, error handling, receipt,
 * optional data and protocol, and moves values between its widgets and the TFS115 engine.
 * Initialize runs once at start-up. It sets the widgets' first state, drops saved links that are
 * neither open nor listed, and calls Apply with a report callback, so a failing step is reported
 * and the rest still applies. RunDialog refreshes the port lists, loads the engine's settings
 * through FormShow and runs the dialog; OK leads to Apply. Apply selects the main port, pushes
 * ChosenSettings to the engine, sends the error-handling mode and then shows the link names the
 * engine kept. Changes made from code run under QSignalBlocker so that they do not fire the change
 * handlers.
 */
#include "shell/options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/tfs115.h"
#include "shell/port_properties.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"
#include "shell/tcp_options_dialog.h"

namespace fpservice {

namespace {

// Shown in the main window's status bar when Apply skips the error-mode command at start-up.
constexpr const char* kNoLinkNotice =
    "Brak portu: polecenie trybu obsługi błędów nie zostało wysłane do drukarki.";
// The first entry of both port lists; it stands for no link.
const QString kBrak = QStringLiteral("Brak");
const QString kTcpIp = QStringLiteral("TCP/IP");
// Indexed by protocol kind 0 to 3.
const char* const kKindNames[] = {"VORMENA / VORMENA ZGODNY", "HUGIN SVEDA", "OPTIMUS TAXI",
                                  "VORMENA R42"};

QComboBox* Combo(const char* name, const QStringList& items, bool editable = false) {
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(editable);
    combo->addItems(items);
    return combo;
}

QPushButton* Button(const char* name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The entry equal to `name` without regard to case, or -1.
int EntryOf(const QComboBox* combo, const QString& name) {
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

// Shows the link the engine has chosen: its entry, or the name itself when the list does not
// hold it (a hub channel), so the dialog never shows a link other than the one in effect.
void ShowEntry(QComboBox* combo, const std::string& name) {
    // A name the list does not hold gets index -1, which clears the selection, after which
    // setEditText shows the name in the editable box. The blocker keeps the PC2 change handler
    // from running.
    const QString text = QString::fromStdString(name);
    const int index = EntryOf(combo, text);
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
    if (index < 0) combo->setEditText(text);
}

}  // namespace

int TOptionsDlg::KindOfProtocolName(const QString& name) {
    // The search starts at 1, so the name of kind 0 and any unknown name both give kind 0.
    for (int kind = 1; kind < 4; ++kind) {
        if (name == QLatin1String(kKindNames[kind])) return kind;
    }
    return 0;
}

QString TOptionsDlg::ProtocolNameOfKind(int kind) {
    // A kind outside 0 to 3 gives an empty string.
    return kind >= 0 && kind < 4 ? QString::fromLatin1(kKindNames[kind]) : QString();
}

// Only builds and wires the widgets; their values come from Initialize and FormShow. listPorts_ is
// read again on each ReadPortList.
TOptionsDlg::TOptionsDlg(fp::TFS115& engine, std::function<std::vector<std::string>()> listPorts,
                         TAXOCommHubPropForm& hubDialog, QWidget* parent)
    : QDialog(parent), engine_(engine), hubDialog_(hubDialog), listPorts_(std::move(listPorts)) {
    setObjectName(QStringLiteral("OptionsDlg"));
    setWindowTitle(QStringLiteral("Ustawienia programu"));

    ReadPortList();
    // ports_ now holds "Brak", the listed ports, then "TCP/IP".
    QStringList pc2Ports = ports_;
    // The second link is a serial port or a hub channel; it has no TCP/IP.
    pc2Ports.removeAll(kTcpIp);

    // ---- Komunikacja
    portName_ = Combo("PortNameCB", ports_, true);
    // As many visible rows as entries, so the whole list shows without scrolling.
    portName_->setMaxVisibleItems(static_cast<int>(ports_.size()));
    auto* commSet = Button("CommSetBt", QStringLiteral("Właściwości"));
    // Editable, so that a link name the list does not hold, such as a hub channel, can still be
    // shown.
    pc2PortName_ = Combo("PC2PortNameCB", pc2Ports, true);
    auto* pc2CommSet = Button("PC2CommSetBt", QStringLiteral("Właściwości"));
    // Kept so that PC2PortNameCBChange can enable it only for COM ports.
    pc2CommSet_ = pc2CommSet;
    ignoredParamLabel_ = new QLabel(QStringLiteral("Parametr ignorowany"));
    ignoredParam_ = new QLineEdit;
    ignoredParam_->setObjectName(QStringLiteral("IgnoredParamEd"));
    auto* commPage = new QWidget;
    commPage->setObjectName(QStringLiteral("CommPage"));
    auto* commGrid = new QGridLayout(commPage);
    commGrid->addWidget(new QLabel(QStringLiteral("Port")), 0, 0);
    commGrid->addWidget(portName_, 0, 1);
    commGrid->addWidget(commSet, 0, 2);
    commGrid->addWidget(new QLabel(QStringLiteral("PC2")), 1, 0);
    commGrid->addWidget(pc2PortName_, 1, 1);
    commGrid->addWidget(pc2CommSet, 1, 2);
    commGrid->addWidget(ignoredParamLabel_, 2, 0);
    commGrid->addWidget(ignoredParam_, 2, 1);
    commGrid->setRowStretch(3, 1);
    commGrid->setColumnStretch(1, 1);

    // ---- Błędy
    errorModeBox_ = new QGroupBox(QStringLiteral(" Typ obsługi "));
    errorModeBox_->setObjectName(QStringLiteral("SErMRG"));
    errorMode_ = new QButtonGroup(this);
    auto* modes = new QVBoxLayout(errorModeBox_);
    const QString modeTexts[] = {
        QStringLiteral("Wyświetlanie komunikatów na wyświetlaczu"),
        QStringLiteral("Odczytywanie pełnych informacji"),
        QStringLiteral("Odczytywanie statusu"),
        QStringLiteral("Wyświetlanie komunikatów i odsyłanie kodu błędu"),
        QStringLiteral("Odsyłanie kodu błędu"),
        QStringLiteral("Odczytywanie statusu DLE + ENQ"),
    };
    // The button ids 0 to 5 are the mode numbers that Apply casts to fp::ErrorHandlingMode.
    for (int i = 0; i < 6; ++i) {
        auto* radio = new QRadioButton(modeTexts[i]);
        errorMode_->addButton(radio, i);
        modes->addWidget(radio);
    }
    auto* errorsPage = new QWidget;
    auto* errorsLayout = new QVBoxLayout(errorsPage);
    errorsLayout->addWidget(errorModeBox_);
    errorsLayout->addStretch();

    // ---- Paragon
    discount_ = Combo("DiscountCalculationCO",
                      {QStringLiteral("Brutto = Brutto (do 1gr) – [(Rabat / 100) · Brutto (do "
                                      "1gr)] (do 1gr)"),
                       QStringLiteral("Brutto = [(1 – Rabat / 100) · Brutto (do 1gr)] (do 1gr)")});
    deposit_ = Combo("DepositCalculationCO",
                     {QStringLiteral("Zgodny z protokołem PosNet (Cena = Kwota / Ilość)"),
                      QStringLiteral("Zgodny z drukarkami PosNet (Cena = Kwota, Ilość = 1)")});
    measureTime_ = new QCheckBox(QStringLiteral("Pomiar czasu drukowania paragonu"));
    measureTime_->setObjectName(QStringLiteral("CalculateReceiptPrintTimeCB"));
    auto* receiptPage = new QWidget;
    auto* receiptLayout = new QVBoxLayout(receiptPage);
    auto* discountBox =
        new QGroupBox(QStringLiteral(" Sposób obliczania rabatów procentowych w paragonie "));
    (new QVBoxLayout(discountBox))->addWidget(discount_);
    receiptLayout->addWidget(discountBox);
    receiptLayout->addWidget(
        new QLabel(QStringLiteral("Sposób obliczania ceny opakowań zwrotnych")));
    receiptLayout->addWidget(deposit_);
    receiptLayout->addWidget(measureTime_);
    receiptLayout->addStretch();

    // ---- Dane opcjonalne
    cashName_ = new QLineEdit(QStringLiteral("Kasa 1"));
    cashName_->setObjectName(QStringLiteral("CashNameED"));
    // The cash name is limited to 8 characters and the cashier name to 32.
    cashName_->setMaxLength(8);
    cashierName_ = new QLineEdit(QStringLiteral("Józef Demowski"));
    cashierName_->setObjectName(QStringLiteral("CashierNameED"));
    cashierName_->setMaxLength(32);
    useOptionalData_ = new QCheckBox(QStringLiteral("Dane opcjonalne mają być użyte"));
    useOptionalData_->setObjectName(QStringLiteral("UseOptionalDataCB"));
    auto* optionalPage = new QWidget;
    auto* optionalForm = new QFormLayout(optionalPage);
    optionalForm->addRow(QStringLiteral("Nazwa kasy"), cashName_);
    optionalForm->addRow(QStringLiteral("Nazwa kasjera"), cashierName_);
    optionalForm->addRow(useOptionalData_);

    // ---- Protokoły
    protocol_ = Combo("ProtocolComboBox", {});
    // The entry order must follow fp::PrinterCharset, since the index is cast to that type and
    // back.
    characterSet_ = Combo("CharacterSetComboBox",
                          {QStringLiteral("WINDOWS"), QStringLiteral("IBM LATIN 2"),
                           QStringLiteral("ISO 8859-2 (ISO LATIN2)"), QStringLiteral("MAZOVIA")});
    auto* protocolPage = new QWidget;
    auto* protocolForm = new QFormLayout(protocolPage);
    protocolForm->addRow(QStringLiteral("Wersja protokolu"), protocol_);
    protocolForm->addRow(QStringLiteral("Standard polskich znaków"), characterSet_);

    pages_ = new QTabWidget;
    pages_->setObjectName(QStringLiteral("PageControl"));
    pages_->addTab(commPage, QStringLiteral("Komunikacja"));
    pages_->addTab(errorsPage, QStringLiteral("Błędy"));
    pages_->addTab(receiptPage, QStringLiteral("Paragon"));
    pages_->addTab(optionalPage, QStringLiteral("Dane opcjonalne"));
    pages_->addTab(protocolPage, QStringLiteral("Protokoły"));

    auto* ok = Button("OKBtn", QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = Button("CancelBtn", QStringLiteral("Anuluj"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(commSet, &QPushButton::clicked, this, [this] { CommSetBtClick(); });
    connect(pc2CommSet, &QPushButton::clicked, this, [this] { PC2CommSetBtClick(); });
    // currentTextChanged also fires on typing in the editable box, so the handler sees partial
    // names.
    connect(pc2PortName_, &QComboBox::currentTextChanged, this, [this] { PC2PortNameCBChange(); });
    connect(protocol_, &QComboBox::currentIndexChanged, this, [this] { ProtocolComboBoxChange(); });
}

void TOptionsDlg::Initialize(const std::function<void(const QString&)>& report) {
    ignoredParam_->hide();
    ignoredParam_->setEnabled(false);
    ignoredParamLabel_->hide();
    ignoredParamLabel_->setEnabled(false);
    // Hides the error-handling tab, which has index 1.
    pages_->setTabVisible(1, false);
    {
        const QSignalBlocker quiet(protocol_);
        // The box holds just this one entry, the name of kind 0.
        protocol_->addItem(ProtocolNameOfKind(0));
        protocol_->setCurrentIndex(0);
    }
    // Every box starts at its first entry; only the protocol box has a change handler here
    // (the PC2 one acts only while the dialog is shown).
    for (QComboBox* combo :
         {portName_, pc2PortName_, discount_, deposit_, protocol_, characterSet_}) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(0);
    }
    // Called directly because the blocker kept the signal from firing.
    ProtocolComboBoxChange();
    errorMode_->button(0)->setChecked(true);
    // Loads the engine's character set, protocol kind and main port name into the widgets.
    FormShow();
    {
        // The saved character set is not offered: the creation pass applies Mazovia.
        const QSignalBlocker quiet(characterSet_);
        characterSet_->setCurrentIndex(static_cast<int>(fp::PrinterCharset::Mazovia));
    }
    // A saved link that is not in the list and could not be opened is in effect no link: the
    // dialog shows "Brak" and the creation pass chooses it, so it is not tried at every start.
    if (!LinkOpen(fp::LinkId::Main) &&
        EntryOf(portName_, QString::fromStdString(engine_.Settings().portName)) < 0) {
        const QSignalBlocker quiet(portName_);
        portName_->setCurrentIndex(0);
    }
    // For the second link the engine itself is switched to "Brak", not only the box.
    if (!LinkOpen(fp::LinkId::Second) &&
        EntryOf(pc2PortName_, QString::fromStdString(engine_.Settings().pc2PortName)) < 0)
        engine_.SelectPort(kBrak.toStdString(), fp::LinkId::Second);
    // The discount and deposit boxes are reset to their first entries here, not read from the
    // saved settings.
    discount_->setCurrentIndex(0);
    deposit_->setCurrentIndex(0);
    SelectProtocolKind(static_cast<int>(engine_.Settings().protocolKind));
    // While this flag is set, Apply does not reselect an unchanged main port and may skip the
    // error-mode command.
    initializing_ = true;
    Apply(report);
    initializing_ = false;
}

bool TOptionsDlg::LinkOpen(fp::LinkId link) const {
    // A hub link counts as open, and so does TCP on the main link; otherwise the serial port's
    // Active state decides.
    if (engine_.OnHub(link)) return true;
    if (link == fp::LinkId::Main && engine_.IsTcp()) return true;
    return (link == fp::LinkId::Second ? engine_.PC2COMPort() : engine_.COMPort()).Active();
}

void TOptionsDlg::FormShow() {
    {
        const QSignalBlocker quiet(characterSet_);
        characterSet_->setCurrentIndex(static_cast<int>(engine_.Settings().characterSet));
    }
    SelectProtocolKind(static_cast<int>(engine_.Settings().protocolKind));
    ShowEntry(portName_, engine_.Settings().portName);
}

void TOptionsDlg::SelectProtocolKind(int kind) {
    {
        const QSignalBlocker quiet(protocol_);
        protocol_->setCurrentIndex(protocol_->findText(ProtocolNameOfKind(kind)));
    }
    // Called directly because the blocker kept the signal from firing.
    ProtocolComboBoxChange();
}

void TOptionsDlg::ProtocolComboBoxChange() {
    // The R42 protocol reports errors only through the status.
    if (KindOfProtocolName(protocol_->currentText()) == 3) {
        // Kind 3 is "VORMENA R42". It forces mode 2, status reading, and locks the choice.
        errorMode_->button(2)->setChecked(true);
        errorModeBox_->setEnabled(false);
    } else {
        errorModeBox_->setEnabled(true);
    }
}

void TOptionsDlg::SelectCommunicationPage() {
    pages_->setCurrentIndex(0);
}

void TOptionsDlg::ReadPortList() {
    // Rebuilt from scratch on each call: "Brak", the ports from listPorts_, then "TCP/IP".
    ports_.clear();
    ports_ << kBrak;
    for (const std::string& name : listPorts_()) ports_ << QString::fromStdString(name);
    ports_ << kTcpIp;
}

void TOptionsDlg::RefreshPortLists() {
    // Ports announced since the last showing (a printer plugged in, fpsim started) are offered
    // as on the tool bar; what the boxes hold stays.
    ReadPortList();
    QStringList pc2Ports = ports_;
    pc2Ports.removeAll(kTcpIp);
    // Each box keeps its text. If the text matches an entry ignoring case (MatchFixedString), that
    // entry is selected; otherwise the text goes into the edit field.
    for (auto [combo, items] : {std::pair{portName_, ports_}, std::pair{pc2PortName_, pc2Ports}}) {
        const QSignalBlocker quiet(combo);
        const QString text = combo->currentText();
        combo->clear();
        combo->addItems(items);
        combo->setMaxVisibleItems(static_cast<int>(items.size()));
        const int at = combo->findText(text, Qt::MatchFixedString);
        if (at >= 0)
            combo->setCurrentIndex(at);
        else
            combo->setEditText(text);
    }
}

bool TOptionsDlg::RunDialog() {
    RefreshPortLists();
    FormShow();
    // The port lists are refreshed and the values reloaded from the engine before every showing,
    // so edits from a cancelled run are discarded.
    return exec() == QDialog::Accepted;
}

void TOptionsDlg::ShowLinkNames() {
    ShowEntry(portName_, engine_.Settings().portName);
    ShowEntry(pc2PortName_, engine_.Settings().pc2PortName);
}

void TOptionsDlg::Apply(const std::function<void(const QString&)>& report) {
    // At start-up a failing step is reported and the rest still applies.
    auto step = [&](const std::function<void()>& run) {
        if (!report) return run();
        try {
            run();
        } catch (const std::exception& e) {
            report(FromEngine(e.what()));
        }
    };
    // Draws the dialog at once, before the engine calls below.
    repaint();
    // The user's choice of main link, compared again after the engine has applied it.
    const QString remembered = portName_->currentText();
    // The engine has just opened (or failed to open) this link: a second try at start would
    // only repeat its message.
    if (!initializing_ || remembered.compare(QString::fromStdString(engine_.Settings().portName),
                                             Qt::CaseInsensitive) != 0)
        step([&] { engine_.SelectPort(remembered.toStdString(), fp::LinkId::Main); });

    // Before the error mode's command: it goes out in the protocol chosen here.
    engine_.ApplySettings(ChosenSettings());
    // No checked button gives -1, which max maps to mode 0.
    const int mode = std::max(0, errorMode_->checkedId());
    // With no link the start-up command could only end in "Wybierz port" at every start;
    // the engine starts in this mode anyway.
    const QString linkName = QString::fromStdString(engine_.Settings().portName);
    // True only during start-up with "Brak" as the main link.
    const bool noLink = initializing_ && linkName.compare(kBrak, Qt::CaseInsensitive) == 0;
    // The command is skipped only when the chosen mode equals the engine's current one; a
    // different mode is still sent.
    if (noLink && mode == static_cast<int>(engine_.ErrorMode())) {
        if (auto* window = qobject_cast<QMainWindow*>(parentWidget()))
            window->statusBar()->showMessage(QString::fromUtf8(kNoLinkNotice));
    } else {
        step([&] { engine_.SetErrorHandlingMode(static_cast<fp::ErrorHandlingMode>(mode)); });
    }

    // Reached after the mode step unless that step threw without a report callback.
    if (OnErrorModeApplied) OnErrorModeApplied(mode);

    // The boxes now show the names the engine holds, which can differ from the user's choice.
    ShowLinkNames();
    // The comparison is case-sensitive, so an engine name that differs from the chosen one only in
    // case also leads to a second selection under the shown name.
    if (portName_->currentText() != remembered)
        step([&] { engine_.SelectPort(portName_->currentText().toStdString(), fp::LinkId::Main); });
    // Accepts also when called from Initialize, where the dialog was never shown.
    accept();
}

fp::EngineSettings TOptionsDlg::ChosenSettings() const {
    // Starts from the engine's settings, so fields the dialog does not show keep their values.
    fp::EngineSettings settings = engine_.Settings();
    // With no selection (index -1), the engine's character set is kept.
    if (characterSet_->currentIndex() >= 0)
        settings.characterSet = static_cast<fp::PrinterCharset>(characterSet_->currentIndex());
    settings.protocolKind =
        static_cast<fp::ProtocolKind>(KindOfProtocolName(protocol_->currentText()));
    settings.ignoredParameter = To1250(ignoredParam_->text());
    settings.measureReceiptPrintTime = measureTime_->isChecked();
    settings.discountCalculation = discount_->currentIndex();
    settings.depositCalculation = deposit_->currentIndex();
    // Unticked, both names go out empty, while the line edits keep their text.
    const bool optional = useOptionalData_->isChecked();
    settings.cashName = optional ? To1250(cashName_->text()) : std::string();
    settings.cashierName = optional ? To1250(cashierName_->text()) : std::string();
    return settings;
}

void TOptionsDlg::OKClick() {
    try {
        // Without a report callback, the first failing step stops Apply before accept, so the
        // dialog stays open after the error is shown.
        Apply();
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
    }
}

void TOptionsDlg::CommSetBtClick() {
    try {
        // An exact, case-sensitive comparison with "TCP/IP".
        if (portName_->currentText() == kTcpIp) {
            TTCPOptionsDlgs dialog(this);
            dialog.SetValues(QString::fromStdString(engine_.TcpHost()), engine_.TcpPort());
            // Cancelling leaves the host, the port and the TCP flag unchanged.
            if (dialog.exec() != QDialog::Accepted) return;
            engine_.SetTcpHost(dialog.Host().toStdString());
            engine_.SetTcpPort(dialog.Port());
            engine_.SetTcp(true);
        } else {
            // Any other entry, "Brak" included, turns TCP off before the port properties open.
            engine_.SetTcp(false);
            ShowPortProperties(engine_, fp::LinkId::Main, hubDialog_, this);
        }
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
    }
}

void TOptionsDlg::PC2PortNameCBChange() {
    // Changes made while the dialog is hidden, as during Initialize, are ignored.
    if (!isVisible()) return;
    // Disabled first, so the button stays off when the text is not a list entry.
    pc2CommSet_->setEnabled(false);
    const QString text = pc2PortName_->currentText();
    // Text that does not match an entry, such as a half-typed name, is not sent to the engine.
    if (EntryOf(pc2PortName_, text) < 0) return;
    try {
        // The name is sent upper-cased. Even if this fails, the button state below is still set
        // from the text.
        engine_.SelectPort(text.toUpper().toStdString(), fp::LinkId::Second);
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
    }
    // Enabled only when the first three characters contain "COM" in any case. For example, "com4"
    // enables the button and "Brak" does not.
    pc2CommSet_->setEnabled(text.left(3).contains(QStringLiteral("COM"), Qt::CaseInsensitive));
}

void TOptionsDlg::PC2CommSetBtClick() {
    try {
        ShowPortProperties(engine_, fp::LinkId::Second, hubDialog_, this);
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
    }
}

}  // namespace fpservice
