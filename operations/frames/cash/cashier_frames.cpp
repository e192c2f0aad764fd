/*
 * Builds the cashier frames. Each constructor lays out its inputs through a FrameForm and Finish.
 * Each GetPackets first lets the base class add its packets, then appends one cashier request
 * built from the inputs taken through Text1250. Login, logout, add and remove derive from
 * RememberingSendFrame, so their inputs are remembered; password change and list clearing derive
 * from TSendFrame directly. The status and list frames send and then read: the status frame fills
 * its read-only fields from the decoded reply, and the list frame asks for the first entry, then
 * for each next one, until an entry has an empty name.
 */
#include "operations/frames/cash/cashier_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/errors.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/status/memo_frame.h"
#include "operations/model/transactions/cash_bodies.h"
#include "operations/model/transactions/cashier_replies.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::AddPacket;
using fp::ops::BodyContext;

namespace {

// Sample inputs; the printer's own list decides what logs in.
const QString kSampleCashier = QStringLiteral("Kasjer 1");
const QString kSampleCashDesk = QStringLiteral("Kasa 1");

// Puts the form's rows into the frame body with a stretch under them, so the rows stay at the top
// when the frame is taller than the form.
void Finish(QBoxLayout* body, const FrameForm& form) {
    body->addLayout(form.Layout());
    body->addStretch(1);
}

}  // namespace

TCashierLoginFrame::TCashierLoginFrame(QWidget* parent) : RememberingSendFrame(parent) {
    FrameForm form(this);
    Cashier = form.Edit("Cashier", QStringLiteral("Kasjer"), kSampleCashier);
    CashDesk = form.Edit("CashDesk", QStringLiteral("Kasa"), kSampleCashDesk);
    LogWithPassword = form.Check("LogWithPassword", QStringLiteral("Zaloguj z hasłem"));
    Password = form.PasswordEdit("Password", QStringLiteral("Hasło"));
    Finish(Body(), form);
    // Password is usable only while the box is ticked. The call after this one sets the starting
    // state, because toggled fires only when the state changes.
    connect(LogWithPassword, &QCheckBox::toggled, this,
            [this](bool on) { SetControlState(Password, on); });
    SetControlState(Password, false);
}

void TCashierLoginFrame::LoadSettings(fp::IniFile& settings) {
    // Loading may change the check box, so Password's state is set again from it after the base
    // load, whether or not a toggle signal fired.
    RememberingSendFrame::LoadSettings(settings);
    SetControlState(Password, LogWithPassword->isChecked());
}

void TCashierLoginFrame::GetPackets(fp::ops::TPackets& packets) {
    // Base packets come first, then the login request. The password text is passed whatever the
    // box says, with the box state given beside it.
    TSendFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::CashierLoginBody(BodyContext(Engine()), Text1250(Cashier),
                                                 Text1250(CashDesk), LogWithPassword->isChecked(),
                                                 Text1250(Password)));
}

TCashierLogoutFrame::TCashierLogoutFrame(QWidget* parent) : RememberingSendFrame(parent) {
    FrameForm form(this);
    Cashier = form.Edit("Cashier", QStringLiteral("Kasjer"), kSampleCashier);
    CashDesk = form.Edit("CashDesk", QStringLiteral("Kasa"), kSampleCashDesk);
    Finish(Body(), form);
}

void TCashierLogoutFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::CashierLogoutBody(BodyContext(Engine()), Text1250(Cashier),
                                                  Text1250(CashDesk)));
}

TCashierPasswordChangeFrame::TCashierPasswordChangeFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    OldPassword = form.PasswordEdit("OldPassword", QStringLiteral("Stare hasło"));
    NewPassword = form.PasswordEdit("NewPassword", QStringLiteral("Nowe hasło"));
    Finish(Body(), form);
}

void TCashierPasswordChangeFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // Unlike the other cashier requests, this body takes no BodyContext from the engine, only the
    // two passwords.
    AddPacket(packets,
              fp::ops::CashierPasswordChangeBody(Text1250(OldPassword), Text1250(NewPassword)));
}

TCashierAddToListFrame::TCashierAddToListFrame(QWidget* parent) : RememberingSendFrame(parent) {
    FrameForm form(this);
    Cashier = form.Edit("Cashier", QStringLiteral("Kasjer"), kSampleCashier);
    Password = form.PasswordEdit("Password", QStringLiteral("Hasło"));
    Finish(Body(), form);
}

void TCashierAddToListFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::CashierAddBody(BodyContext(Engine()), Text1250(Cashier),
                                               Text1250(Password)));
}

TCashierRemoveFromListFrame::TCashierRemoveFromListFrame(QWidget* parent)
    : RememberingSendFrame(parent) {
    FrameForm form(this);
    Cashier = form.Edit("Cashier", QStringLiteral("Kasjer"), kSampleCashier);
    Finish(Body(), form);
}

void TCashierRemoveFromListFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::CashierRemoveBody(BodyContext(Engine()), Text1250(Cashier)));
}

TCashiersListRemoveFrame::TCashiersListRemoveFrame(QWidget* parent) : TSendFrame(parent) {
    Body()->addStretch(1);
}

void TCashiersListRemoveFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // The frame has no inputs, and the clear-list body takes no arguments.
    AddPacket(packets, fp::ops::CashiersClearBody());
}

TCashierStatusFrame::TCashierStatusFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    FrameForm form(this);
    // Read-only because it is filled from the printer's reply, not sent; no sample text is given.
    Cashier = form.Edit("Cashier", QStringLiteral("Kasjer"));
    Cashier->setReadOnly(true);
    CashDesk = form.Edit("CashDesk", QStringLiteral("Kasa"));
    CashDesk->setReadOnly(true);
    // Starts with no item selected (-1) until a reply sets it. The item order matters: the reply's
    // status number is used directly as the index.
    Status = form.Combo("Status", QStringLiteral("Status"),
                        {QStringLiteral("Niezalogowany"), QStringLiteral("Zalogowany")}, -1);
    Finish(Body(), form);
}

void TCashierStatusFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendAndReadFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::kCashierStatusRequest);
}

void TCashierStatusFrame::ProcessReply(const std::string& reply) {
    // Base reply handling runs first. A reply that does not decode raises the message, so the
    // fields are not half filled.
    TSendAndReadFrame::ProcessReply(reply);
    const auto status = fp::ops::DecodeCashierStatus(reply);
    if (!status) throw fp::Error("Odpowiedź drukarki na odczyt statusu kasjera jest niepełna.");
    // Names go through the engine's printer-charset conversion and then From1250 before display.
    Cashier->setText(From1250(Engine().FromPrinterCharset(status->cashier)));
    CashDesk->setText(From1250(Engine().FromPrinterCharset(status->cashDesk)));
    // A missing status or one outside the items clears the choice. For example, 1 selects
    // "Zalogowany", while 2 or a missing value leaves nothing selected.
    const int index = status->status.value_or(-1);
    Status->setCurrentIndex(index >= 0 && index < Status->count() ? index : -1);
}

TCashiersReadFrame::TCashiersReadFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    Memo = AddMemo(this);
    Body()->addWidget(Memo, 1);
}

bool TCashiersReadFrame::ProcessEntry(const std::string& reply) {
    // The base reply handling runs on every entry before it is decoded here.
    ProcessReply(reply);
    const auto entry = fp::ops::DecodeCashierListEntry(reply);
    if (!entry) throw fp::Error("Odpowiedź drukarki na odczyt listy kasjerów jest niepełna.");
    // An empty name marks the end of the list; nothing is written for it.
    if (entry->name.empty()) return false;
    // For example, number "3", name "Kasjer 1" and available give: Numer: 3, Nazwa: "Kasjer 1",
    // Status: Dostępny.
    Memo->appendPlainText(
        QStringLiteral("Numer: %1, Nazwa: \"%2\", Status: %3")
            .arg(From1250(entry->number), From1250(Engine().FromPrinterCharset(entry->name)),
                 entry->available ? QStringLiteral("Dostępny") : QStringLiteral("Niedostępny")));
    return true;
}

void TCashiersReadFrame::Execute() {
    // Opens the exchange and empties the memo, so each run shows only this read.
    BeginExchange();
    Memo->clear();
    // The lambda sends the first-entry request for index 0 and the next-entry request for any
    // other index. Its result comes from ProcessEntry, so false marks the end of the list.
    ReadRecords(
        Memo, fp::ops::kMaxCashierListReads, QStringLiteral("kasjerach"), [this](int index) {
            SendRequest(index == 0 ? fp::ops::kCashierListFirst : fp::ops::kCashierListNext);
            return ProcessEntry(ReadPacket());
        });
}

}  // namespace fpservice
