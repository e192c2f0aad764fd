/*
 * Frames that set and read the printer's online settings: server addresses, e-receipt settings,
 * USB modem settings and the MAC address. In the send-or-read frames, GetSendPackets packs the
 * inputs into one body and GetPackets adds a read request. ProcessReply decodes the answer back
 * into the same inputs, and SelectItem guards every combo index taken from a reply. The e-receipt
 * frame has three pages chosen by SettingsType. The page decides which controls are enabled,
 * whether a read is possible and how much of a reply is applied. The MAC frame only sends.
 */
#include "operations/frames/online/online_settings_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "operations/frames/base/frame_form.h"
#include "operations/model/online/ereceipt_settings.h"
#include "operations/model/online/mac_address.h"
#include "operations/model/online/server_address.h"
#include "operations/model/online/usb_settings.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace online = fp::ops::online;

namespace {

// An index outside the combo's items clears the selection; for example, in a two-item combo index
// 2 becomes -1.
void SelectItem(QComboBox* combo, int index) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

}  // namespace

// ---- TServerAddressFrame

TServerAddressFrame::TServerAddressFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    RememberInputs();
    FrameForm form(this);
    QStringList kinds;
    for (const char* kind : online::kServerKinds) kinds << FromEngine(kind);
    Kind = form.Combo("Kind", QStringLiteral("Rodzaj serwera"), kinds);
    Address = form.Edit("Address", QStringLiteral("Adres"),
                        FromEngine(std::string(online::kDefaultServerAddress)));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    // Only the user's choice reads: settings and replayed steps set the kind quietly.
    connect(Kind, &QComboBox::activated, this, [this] { ButtonReadClick(); });
}

void TServerAddressFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    // The kind's index goes with the address, so each server kind is set separately.
    fp::ops::AddPacket(packets, online::ServerAddressBody(Text1250(Address), Kind->currentIndex()));
}

void TServerAddressFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    // The read request is built for the selected kind, so the reply holds that kind's address.
    fp::ops::AddPacket(packets, online::ServerAddressRequest(Kind->currentIndex()));
}

void TServerAddressFrame::ProcessReply(const std::string& reply) {
    const online::ServerAddress read = online::DecodeServerAddress(reply);
    {
        // Kind's signals are blocked only inside this block, while a reply with no kind clears the
        // selection.
        const QSignalBlocker quiet(Kind);
        SelectItem(Kind, read.kind.value_or(-1));
    }
    Address->setText(From1250(read.address));
}

// ---- TEReceiptFrame

TEReceiptFrame::TEReceiptFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    RememberInputs();
    FrameForm form(this);
    SettingsType = form.Combo("SettingsType", QStringLiteral("Rodzaj ustawień"),
                              {QStringLiteral("Podstawowe ustawienia e-paragonu"),
                               QStringLiteral("Adres serwera e-paragonów"),
                               QStringLiteral("Rozszerzone ustawienia e-paragonu")});
    ServerAddress = form.Edit("ServerAddress", QStringLiteral("Adres serwera"));
    Encryption = form.Combo("Encryption", QStringLiteral("Szyfrowanie"),
                            {QStringLiteral("Nie"), QStringLiteral("Tak")});
    DataFormat = form.Combo("DataFormat", QStringLiteral("Format"),
                            {QStringLiteral("Dane"), QStringLiteral("Obraz i dane")});
    Protocol = form.Combo("Protocol", QStringLiteral("Protokół"),
                          {QStringLiteral("Vormena"), QStringLiteral("PD")});
    Key = form.PasswordEdit("Key", QStringLiteral("Klucz"));
    Mode = form.Combo(
        "Mode", QStringLiteral("Gdy serwer nie potwierdził otrzymania e-paragonu"),
        {QStringLiteral("Drukuj paragon i nie ponawiaj prób wysłania e-paragonu"),
         QStringLiteral("Ponawiaj próby wysłania e-paragonu do skutku"),
         QStringLiteral("Drukuj paragon i ponawiaj próby wysłania e-paragonu do skutku")});
    ConfirmationTimeout =
        form.Edit("ConfirmationTimeout",
                  QStringLiteral("Czas [ms] oczekiwania na otrzymanie potwierdzenia z serwera"),
                  QStringLiteral("3000"));
    TimeOfDisplayingMessage =
        form.Edit("TimeOfDisplayingMessage",
                  QStringLiteral("Czas [ms] wyświetlania komunikatu dotyczącego e-paragonu"),
                  QStringLiteral("2000"));
    InternetChecking =
        form.Check("InternetChecking",
                   QStringLiteral("Przed wysyłką e-paragonu sprawdzaj połączenie z Internetem"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    connect(SettingsType, &QComboBox::currentIndexChanged, this, [this] { SettingsTypeChange(); });
    SettingsTypeChange();
}

void TEReceiptFrame::SettingsTypeChange() {
    // Pages: 0 is basic, 1 is the server address and 2 is extended. For example, page 2 enables
    // every control except the server address.
    const int page = SettingsType->currentIndex();
    SetControlState(ServerAddress, page == 1);
    for (QWidget* control : {static_cast<QWidget*>(Encryption), static_cast<QWidget*>(DataFormat),
                             static_cast<QWidget*>(Protocol), static_cast<QWidget*>(Key)})
        SetControlState(control, page == 0 || page == 2);
    for (QWidget* control :
         {static_cast<QWidget*>(Mode), static_cast<QWidget*>(ConfirmationTimeout),
          static_cast<QWidget*>(TimeOfDisplayingMessage), static_cast<QWidget*>(InternetChecking)})
        SetControlState(control, page == 2);
    // Page 1 cannot be read; GetPackets also adds no request when EReceiptReadRequest returns
    // none.
    ButtonRead->setEnabled(page != 1);
}

void TEReceiptFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    // Every field is filled whatever the page, and the current page goes with them to
    // EReceiptSendBody.
    online::EReceiptSettings v;
    v.server = Text1250(ServerAddress);
    v.encryption = Encryption->currentIndex();
    v.format = DataFormat->currentIndex();
    v.protocol = Protocol->currentIndex();
    v.key = Text1250(Key);
    v.mode = Mode->currentIndex();
    v.confirmationTimeout = Text1250(ConfirmationTimeout);
    v.displayTime = Text1250(TimeOfDisplayingMessage);
    v.internetCheck = InternetChecking->isChecked();
    fp::ops::AddPacket(
        packets, online::EReceiptSendBody(online::EReceiptPage(SettingsType->currentIndex()), v));
}

void TEReceiptFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    if (auto request =
            online::EReceiptReadRequest(online::EReceiptPage(SettingsType->currentIndex())))
        fp::ops::AddPacket(packets, *request);
}

void TEReceiptFrame::ProcessReply(const std::string& reply) {
    // The page is taken from the combo at reply time, so the reply is decoded for the page now
    // selected.
    const auto page = online::EReceiptPage(SettingsType->currentIndex());
    const online::EReceiptReply read = online::DecodeEReceiptSettings(reply, page);
    ServerAddress->setText(From1250(read.server));
    SelectItem(Encryption, read.encryption);
    SelectItem(DataFormat, read.format);
    SelectItem(Protocol, read.protocol);
    Key->setText(From1250(read.key));
    // Basic and server-address replies stop here, leaving the extended controls as they were.
    if (page != online::EReceiptPage::Extended) return;
    SelectItem(Mode, read.mode);
    ConfirmationTimeout->setText(From1250(read.confirmationTimeout));
    TimeOfDisplayingMessage->setText(From1250(read.displayTime));
    InternetChecking->setChecked(read.internetCheck);
}

void TEReceiptFrame::LoadSettings(fp::IniFile& settings) {
    // Reapplies the page's control states and Read button for the restored settings type.
    TBasicFrame::LoadSettings(settings);
    SettingsTypeChange();
}

// ---- TUSBSettingsFrame

TUSBSettingsFrame::TUSBSettingsFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    RememberInputs();
    FrameForm form(this);
    Apn = form.Edit("Apn", QStringLiteral("APN modemu"), QStringLiteral("internet"));
    Pin = form.PasswordEdit("Pin", QStringLiteral("PIN karty SIM"));
    Device = form.Edit("Device", QStringLiteral("Urządzenie"), QStringLiteral("0"));
    Mode = form.Edit("Mode", QStringLiteral("Tryb"));
    Flags = form.Edit("Flags", QStringLiteral("Flagi"), QStringLiteral("1"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TUSBSettingsFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    online::UsbSettings v;
    // The order Apn, Pin, Device, Mode is the one ProcessReply uses to put read texts back into
    // the edits.
    v.texts = {Text1250(Apn), Text1250(Pin), Text1250(Device), Text1250(Mode)};
    v.flags = Text1250(Flags);
    fp::ops::AddPacket(packets, online::UsbSettingsBody(v));
}

void TUSBSettingsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    fp::ops::AddPacket(packets, std::string(online::kUsbSettingsRequest));
}

void TUSBSettingsFrame::ProcessReply(const std::string& reply) {
    const online::UsbSettings read = online::DecodeUsbSettings(reply);
    QLineEdit* const edits[] = {Apn, Pin, Device, Mode};
    // Read texts fill the edits by position; edits beyond the reply's text count keep their
    // current text.
    for (std::size_t i = 0; i < read.texts.size(); ++i) edits[i]->setText(From1250(read.texts[i]));
    Flags->setText(From1250(read.flags));
}

// ---- TMACFrame

TMACFrame::TMACFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    Address =
        form.Edit("Address", QStringLiteral("Adres MAC"), QStringLiteral("00:1A:2B:3C:4D:5E"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TMACFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // The address is sent as typed, only converted to 1250.
    fp::ops::AddPacket(packets, online::MacAddressBody(Text1250(Address)));
}

}  // namespace fpservice
