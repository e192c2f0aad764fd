/*
 * A dialog that edits a port configuration string. It has serial, TCP and hub pages, and the
 * Connection list picks the page. Values pass through a PortConfigForm: SetPortConfigString parses
 * the string into a form and SetForm loads that form into the widgets. Form reads the widgets
 * back, and GetPortConfigString builds the string from them. The first show restores the stored
 * window position and form values from the settings file, and every close stores them again.
 * EditPortConfigString runs the whole cycle modally.
 */
#include "demo/port_config_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/ini_file.h"
#include "demo/demo_settings.h"
#include "printerlib/port_config_string.h"

namespace fpdemo {

namespace {

// The INI section that holds the editor's position and remembered form values.
constexpr const char* kSection = "PortConfigStringEditor";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
std::string S(const QString& text) {
    return text.toStdString();
}

QComboBox* List(const std::vector<std::string>& items, bool editable, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(editable);
    for (const std::string& item : items) combo->addItem(Q(item));
    return combo;
}

// Selects the entry; an editable list takes any text.
void Select(QComboBox* combo, const std::string& text) {
    // findText matches exactly and case-sensitively by default. In a fixed list, unknown text
    // leaves the selection unchanged.
    const int index = combo->findText(Q(text));
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else if (combo->isEditable()) {
        combo->setEditText(Q(text));
    }
}

}  // namespace

TPortConfigStringEditor::TPortConfigStringEditor(std::string settingsFile, QWidget* parent)
    : QDialog(parent), settingsFile_(std::move(settingsFile)) {
    setWindowTitle("Port config string editor");
    auto* layout = new QVBoxLayout(this);

    auto* top = new QFormLayout;
    // The connection index selects the page by position. The pages must therefore be added in the
    // same order as ConnectionNames(): serial at 0, TCP at 1, hub at 2.
    connection_ = List(ConnectionNames(), false, this);
    connection_->setObjectName("Connection");
    top->addRow("Connection", connection_);
    layout->addLayout(top);

    pages_ = new QStackedWidget(this);
    layout->addWidget(pages_);

    auto* serial = new QWidget(pages_);
    auto* s = new QFormLayout(serial);
    // The port name list starts empty; SetForm fills it from the form's serialPorts.
    portName_ = List({}, true, serial);
    dataBits_ = List(DataBitsList(), false, serial);
    speed_ = List(SpeedList(), true, serial);
    parity_ = List(ParityList(), false, serial);
    stopBits_ = List(StopBitsList(), false, serial);
    flowControl_ = List(FlowControlList(), false, serial);
    // These texts last only until the SetForm call at the end of the constructor writes the
    // default form's values.
    readTimeout_ = new QLineEdit("40000", serial);
    writeTimeout_ = new QLineEdit("500", serial);
    useReadBuffer_ = new QCheckBox("Use internal read buffer", serial);
    s->addRow("Port name", portName_);
    s->addRow("Data bits", dataBits_);
    s->addRow("Speed", speed_);
    s->addRow("Parity", parity_);
    s->addRow("Stop bits", stopBits_);
    s->addRow("Flow control", flowControl_);
    s->addRow("Read timeout", readTimeout_);
    s->addRow("Write timeout", writeTimeout_);
    s->addRow(useReadBuffer_);
    pages_->addWidget(serial);

    auto* tcp = new QWidget(pages_);
    auto* t = new QFormLayout(tcp);
    host_ = new QLineEdit(tcp);
    port_ = new QLineEdit(tcp);
    connectionTimeout_ = new QLineEdit(tcp);
    tcpTimeout_ = new QLineEdit(tcp);
    t->addRow("Host ", host_);
    t->addRow("Port ", port_);
    t->addRow("Connection timeout", connectionTimeout_);
    t->addRow("Timeout ", tcpTimeout_);
    pages_->addWidget(tcp);

    auto* hub = new QWidget(pages_);
    auto* h = new QFormLayout(hub);
    channelId_ = new QLineEdit(hub);
    channelName_ = new QLineEdit(hub);
    linkName_ = new QLineEdit(hub);
    hubTimeout_ = new QLineEdit(hub);
    master_ = new QCheckBox("Connect to hub as master", hub);
    h->addRow("Channel ID", channelId_);
    h->addRow("Channel name", channelName_);
    h->addRow("Link name", linkName_);
    h->addRow("Timeout ", hubTimeout_);
    h->addRow(master_);
    pages_->addWidget(hub);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The signal keeps the page in step when the user changes the connection type.
    connect(connection_, &QComboBox::currentIndexChanged, this, [this] { ConnectionTypeChange(); });
    SetForm(PortConfigForm());
}

void TPortConfigStringEditor::ConnectionTypeChange() {
    // std::max maps an index of -1, meaning no selection, to the serial page.
    pages_->setCurrentIndex(std::max(0, connection_->currentIndex()));
}

PortConfigForm TPortConfigStringEditor::Form() const {
    PortConfigForm f;
    f.connection = connection_->currentIndex();
    f.serialPorts.clear();
    // Every listed port is copied, not just the current one, so that SetForm(Form()) rebuilds the
    // same list.
    for (int i = 0; i < portName_->count(); ++i) f.serialPorts.push_back(S(portName_->itemText(i)));
    f.portName = S(portName_->currentText());
    f.dataBits = S(dataBits_->currentText());
    f.speed = S(speed_->currentText());
    f.parity = S(parity_->currentText());
    f.stopBits = S(stopBits_->currentText());
    f.flowControl = S(flowControl_->currentText());
    f.readTimeout = S(readTimeout_->text());
    f.writeTimeout = S(writeTimeout_->text());
    f.useReadBuffer = useReadBuffer_->isChecked();
    f.host = S(host_->text());
    f.port = S(port_->text());
    f.connectionTimeout = S(connectionTimeout_->text());
    f.tcpTimeout = S(tcpTimeout_->text());
    f.channelId = S(channelId_->text());
    f.channelName = S(channelName_->text());
    f.linkName = S(linkName_->text());
    f.hubTimeout = S(hubTimeout_->text());
    f.master = master_->isChecked();
    return f;
}

void TPortConfigStringEditor::SetForm(const PortConfigForm& f) {
    // The list is cleared and refilled before selecting. Because the list is editable, a port name
    // not in it is kept as edit text.
    portName_->clear();
    for (const std::string& name : f.serialPorts) portName_->addItem(Q(name));
    Select(portName_, f.portName);
    Select(dataBits_, f.dataBits);
    Select(speed_, f.speed);
    Select(parity_, f.parity);
    Select(stopBits_, f.stopBits);
    Select(flowControl_, f.flowControl);
    readTimeout_->setText(Q(f.readTimeout));
    writeTimeout_->setText(Q(f.writeTimeout));
    useReadBuffer_->setChecked(f.useReadBuffer);
    host_->setText(Q(f.host));
    port_->setText(Q(f.port));
    connectionTimeout_->setText(Q(f.connectionTimeout));
    tcpTimeout_->setText(Q(f.tcpTimeout));
    channelId_->setText(Q(f.channelId));
    channelName_->setText(Q(f.channelName));
    linkName_->setText(Q(f.linkName));
    hubTimeout_->setText(Q(f.hubTimeout));
    master_->setChecked(f.master);
    // The connection is set last. ConnectionTypeChange is then called directly, because
    // setCurrentIndex emits no signal when the index does not change.
    connection_->setCurrentIndex(f.connection);
    ConnectionTypeChange();
}

void TPortConfigStringEditor::SetPortConfigString(const std::string& config) {
    config_ = config;
    // The system's serial ports are queried on the first call and reused after that. An empty
    // result is queried again on the next call.
    if (serialPorts_.empty()) serialPorts_ = fplib::ListSerialPorts();
    // Parsing starts from the form the widgets hold now.
    PortConfigForm form = Form();
    fpdemo::SetPortConfigString(form, config, serialPorts_);
    SetForm(form);
}

std::string TPortConfigStringEditor::GetPortConfigString() const {
    return fpdemo::GetPortConfigString(Form());
}

void TPortConfigStringEditor::showEvent(QShowEvent* event) {
    // Restoring happens only on the first show, so later shows keep the user's edits. In
    // EditPortConfigString it runs inside exec, after SetPortConfigString, so it works on the form
    // built from the given string.
    if (!activated_) {
        activated_ = true;
        RestoreStoredValues();
    }
    QDialog::showEvent(event);
}

void TPortConfigStringEditor::RestoreStoredValues() {
    // The editor works without its remembered values: a file that cannot be read or written
    // only loses them.
    try {
        const fp::IniFile ini = LoadSettingsFile(settingsFile_);
        // The dialog is moved only when both coordinates were stored.
        if (ini.ValueExists(kSection, "Left") && ini.ValueExists(kSection, "Top")) {
            move(static_cast<int>(ini.ReadInteger(kSection, "Left", x())),
                 static_cast<int>(ini.ReadInteger(kSection, "Top", y())));
        }
        PortConfigForm form = Form();
        ApplyStoredPortConfigForm(form, ini, kSection, config_);
        SetForm(form);
    } catch (const fp::Error& e) {
        qWarning("%s", e.what());
    }
}

void TPortConfigStringEditor::StoreValues() const {
    try {
        fp::IniFile ini = LoadSettingsFile(settingsFile_);
        ini.WriteInteger(kSection, "Left", x());
        ini.WriteInteger(kSection, "Top", y());
        StorePortConfigForm(Form(), ini, kSection);
        SaveSettingsFile(ini);
    } catch (const fp::Error& e) {
        qWarning("%s", e.what());
    }
}

void TPortConfigStringEditor::accept() {
    // When a field would break the string, the warning names that field and the dialog stays open.
    // This return also skips done, so nothing is stored.
    if (const auto field = FieldBreakingString(Form())) {
        QMessageBox::warning(this, windowTitle(),
                             QString("The value of \"%1\" cannot contain \";\", \"|\" or \"=\": "
                                     "they separate the items of the port configuration string.")
                                 .arg(Q(*field)));
        return;
    }
    QDialog::accept();
}

void TPortConfigStringEditor::done(int result) {
    // done runs for both OK and Cancel, so the position and form values are stored even when the
    // edit is cancelled.
    StoreValues();
    QDialog::done(result);
}

bool EditPortConfigString(std::string& config, const std::string& settingsFile, QWidget* parent) {
    TPortConfigStringEditor editor(settingsFile, parent);
    editor.SetPortConfigString(config);
    if (editor.exec() != QDialog::Accepted) return false;
    // The caller's config changes only on OK; on Cancel it is left as it was and false is
    // returned.
    config = editor.GetPortConfigString();
    return true;
}

}  // namespace fpdemo
