/*
 * Frames that program and read the printer's certificates and that generate its key pair.
 * TSetCertificatesFrame sends the memo text as one body, optionally with a valid-from date and
 * time. TCertificatesFrame loads a file as hexadecimal text, sends it as several chunk packets one
 * after another, or reads the certificate of the chosen type back into the memo.
 * TReadPublicKeysFrame asks for confirmation, raises the reply timeout for the generation, and
 * shows the returned public keys. Certificate and key memos carry the "secret" property.
 */
#include "operations/frames/online/certificate_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>

#include "core/file_bytes.h"
#include "core/ini_file.h"
#include "core/scope_guard.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/online/confirm_box.h"
#include "operations/model/online/certificates.h"
#include "shell/file_dialogs.h"
#include "shell/input_controls.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace online = fp::ops::online;

namespace {

// A memo holding a certificate or key: a recorded step keeps it blanked, like a password.
QPlainTextEdit* SecretMemo(QWidget* owner, const char* name) {
    auto* memo = new QPlainTextEdit(owner);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setProperty("secret", true);
    // Tab moves focus instead of being typed into the certificate text.
    memo->setTabChangesFocus(true);
    return memo;
}

fp::ops::TDateTimeSelector* Selector(QWidget* owner, const char* name,
                                     fp::ops::TDateTimeSelector::TDataType type, double value) {
    auto* selector = new fp::ops::TDateTimeSelector(owner);
    selector->setObjectName(QString::fromLatin1(name));
    selector->SetDataType(type);
    selector->SetDateTime(value);
    return selector;
}

}  // namespace

// ---- TSetCertificatesFrame

TSetCertificatesFrame::TSetCertificatesFrame(QWidget* parent) : TSendFrame(parent) {
    // The type and dates are kept; the certificate itself never reaches the file.
    RememberInputs();
    FrameForm form(this);
    Data = SecretMemo(this, "Data");
    form.Layout()->addRow(QStringLiteral("Certyfikat"), Data);
    SendDateAndTime = form.Check("SendDateAndTime", QStringLiteral("Wyślij datę i czas"));
    // The selectors start at the current local date and time.
    const QDate today = QDate::currentDate();
    const QTime now = QTime::currentTime();
    Date = Selector(this, "Date", fp::ops::TDateTimeSelector::dtDate,
                    fp::ops::EncodeDate(today.year(), today.month(), today.day()));
    Time = Selector(this, "Time", fp::ops::TDateTimeSelector::dtTime,
                    fp::ops::EncodeTime(now.hour(), now.minute(), now.second()));
    auto* when = new QHBoxLayout;
    when->addWidget(Date);
    when->addWidget(Time);
    when->addStretch(1);
    form.Layout()->addRow(QString(), when);
    Body()->addLayout(form.Layout(), 1);
    auto enable = [this](bool on) {
        SetControlState(Date, on);
        SetControlState(Time, on);
    };
    connect(SendDateAndTime, &QCheckBox::toggled, this, enable);
    // The selectors start disabled; only toggling the box switches them on.
    enable(false);
}

void TSetCertificatesFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    std::optional<online::ValidFrom> from;
    if (SendDateAndTime->isChecked()) {
        // Either selector left without a value (negative) stops the send before any packet is
        // built.
        if (Date->DateTime() < 0 || Time->DateTime() < 0)
            throw fp::Error("Podaj datę i czas certyfikatu.");
        const fp::ops::DateParts d = fp::ops::DecodeDate(Date->DateTime());
        const fp::ops::TimeParts t = fp::ops::DecodeTime(Time->DateTime());
        // Without the box checked, `from` stays empty and the body carries no date.
        from = online::ValidFrom{d.year, d.month, d.day, t.hour, t.minute, t.second};
    }
    // Line breaks of the text go as LF: CR ends the field.
    const std::string text = To1250(Data->toPlainText());
    fp::ops::AddPacket(packets, online::SetCertificateBody(Engine().ToPrinterCharset(text), from));
}

// ---- TCertificatesFrame

TCertificatesFrame::TCertificatesFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    // The type and dates are kept; the certificate itself never reaches the file.
    RememberInputs();
    FrameForm form(this);
    QStringList types;
    // The combo index is the position in kCertificateTypes and is passed on as the type.
    for (const char* type : online::kCertificateTypes) types << QString::fromLatin1(type);
    CertificateType = form.Combo("CertificateType", QStringLiteral("Rodzaj certyfikatu"), types);
    Data = SecretMemo(this, "Data");
    form.Layout()->addRow(QStringLiteral("Dane"), Data);
    Body()->addLayout(form.Layout(), 1);
    ButtonLoad = new QPushButton(QStringLiteral("Wczytaj z pliku..."), this);
    ButtonLoad->setObjectName(QStringLiteral("ButtonLoad"));
    // Position 1 puts the button right after the first existing button.
    Buttons()->insertWidget(1, ButtonLoad);
    connect(ButtonLoad, &QPushButton::clicked, this, [this] {
        const QString path = AskOpenFile(this, QStringLiteral("Certyfikat"),
                                         QStringLiteral("Wszystkie pliki (*.*)|*.*"));
        if (!path.isEmpty()) LoadFile(path);
    });
}

bool TCertificatesFrame::LoadFile(const QString& path) {
    // The read is capped at kMaxProfileFileBytes.
    const auto bytes = fp::ReadWholeFile(path.toStdString(), fp::kMaxProfileFileBytes);
    if (!bytes) {
        // errno is saved before any further call can overwrite it.
        const int error = errno;
        ShowActionError(
            this,
            QStringLiteral("Nie można odczytać pliku %1: %2")
                .arg(path, FromEngine(fp::ReadFailureReason(error, fp::kMaxProfileFileBytes))));
        return false;
    }
    Data->setPlainText(QString::fromLatin1(online::CertificateHex(*bytes)));
    return true;
}

void TCertificatesFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    // The hexadecimal text of the memo is cut into chunks for the selected type, one packet each.
    for (std::string& chunk :
         online::CertificateChunks(CertificateType->currentIndex(), To1250(Data->toPlainText())))
        fp::ops::AddPacket(packets, std::move(chunk));
}

void TCertificatesFrame::Send() {
    auto& engine = Engine();
    fp::ops::TPackets packets;
    GetSendPackets(packets);
    // Each chunk is sent with checksum and wrapping. The sent view is cleared between chunks but
    // not after the last, so with 3 chunks it is cleared after the first and second and the third
    // stays shown.
    for (std::size_t i = 0; i < packets.size(); ++i) {
        engine.Send(packets[i], fp::opt::ChecksumAndWrap, 0);
        if (i + 1 < packets.size()) engine.ClearSentView();
    }
}

void TCertificatesFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    fp::ops::AddPacket(packets, online::CertificateReadRequest(CertificateType->currentIndex()));
}

void TCertificatesFrame::ProcessReply(const std::string& reply) {
    Data->setPlainText(From1250(online::DecodeCertificate(reply)));
}

// ---- TReadPublicKeysFrame

TReadPublicKeysFrame::TReadPublicKeysFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    Data = SecretMemo(this, "Data");
    Data->setReadOnly(true);
    Body()->addWidget(Data, 1);
    auto* clear = new QPushButton(QStringLiteral("Wyczyść"), this);
    clear->setObjectName(QStringLiteral("ButtonClear"));
    auto* copy = new QPushButton(QStringLiteral("Kopiuj"), this);
    copy->setObjectName(QStringLiteral("ButtonCopy"));
    Buttons()->insertWidget(1, clear);
    Buttons()->insertWidget(2, copy);
    connect(clear, &QPushButton::clicked, Data, &QPlainTextEdit::clear);
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(Data->toPlainText()); });
}

void TReadPublicKeysFrame::Execute() {
    // Anything but "Tak" returns before the printer is contacted.
    if (!Confirm(this, QStringLiteral("Ta operacja spowoduje wygenerowanie nowych kluczy\r\n"
                                      "kryptograficznych, czego skutkiem będzie brak\r\n"
                                      "możliwości wykorzystania wcześniej wygenerowanych\r\n"
                                      "i przekazanych kluczy.\r\n\r\n"
                                      "Czy na pewno chcesz kontynuować?")))
        return;
    auto& engine = BeginExchange();
    const std::uint32_t before = engine.ReplyTimeout();
    // The guard is armed before the timeout is raised, so the old value comes back on every exit,
    // including a throw from the request or the read.
    fp::ScopeGuard restore([&engine, before] { engine.SetReplyTimeout(before); });
    engine.SetReplyTimeout(online::kKeyGenerationTimeout);
    SendRequest(std::string(online::kGenerateKeysRequest));
    Data->setPlainText(From1250(online::DecodePublicKeys(ReadPacket())));
}

// A dry run records only the request: no confirmation and no timeout change.
void TReadPublicKeysFrame::DryRun(const fp::ops::CollectingEngine& /*collector*/) {
    SendRequest(std::string(online::kGenerateKeysRequest));
}

}  // namespace fpservice
