/*
 * Builds the send-only frames for several online printer operations, each a form of inputs laid
 * out by FrameForm. In every GetPackets the base TSendFrame::GetPackets runs first, and then one
 * packet is appended whose body comes from a builder in fp::ops::online. Two frames switch their
 * inputs with a combo (the printout range kind and the storage operation). For those, a change
 * handler enables the matching controls. It is called from the constructor, from the combo's
 * signal and from LoadSettings after the base has restored the inputs, so the enabled controls
 * always follow the combo's index.
 */
#include "operations/frames/online/hidden_send_frames.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/ini_file.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/online/protected_memory_frames.h"
#include "operations/frames/outside/outside_inputs.h"
#include "operations/model/online/forced_tasks.h"
#include "operations/model/online/initial_data.h"
#include "operations/model/online/printout_storage.h"
#include "operations/model/online/protected_copies.h"
#include "operations/model/online/update_control.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace online = fp::ops::online;

namespace {

// Turns a range of C strings into combo items, each passed through FromEngine in the range's
// order, so item i stands for entry i of the range.
template <typename Range>
QStringList Items(const Range& texts) {
    QStringList items;
    for (const char* text : texts) items << FromEngine(text);
    return items;
}

}  // namespace

// ---- TPrintoutsFromProtectedMemoryFrame

TPrintoutsFromProtectedMemoryFrame::TPrintoutsFromProtectedMemoryFrame(QWidget* parent)
    : TSendFrame(parent) {
    RememberInputs();
    FrameForm form(this);
    RangeType = form.Combo(
        "RangeType", QStringLiteral("Zakres"),
        {QStringLiteral("Według numerów wydruku"), QStringLiteral("Według daty i czasu")});
    FromNumber = form.Edit("FromNumber", QStringLiteral("Od numeru"), QStringLiteral("1"));
    ToNumber = form.Edit("ToNumber", QStringLiteral("Do numeru"), QStringLiteral("10000"));
    // Defaults cover the whole current day, from 00:00 to 23:59.
    const QDate today = QDate::currentDate();
    FromDateAndTime = AddMomentSelector(this, "FromDateAndTime", QDateTime(today, QTime(0, 0)));
    ToDateAndTime = AddMomentSelector(this, "ToDateAndTime", QDateTime(today, QTime(23, 59)));
    form.Layout()->addRow(QStringLiteral("Od daty i czasu"), FromDateAndTime);
    form.Layout()->addRow(QStringLiteral("Do daty i czasu"), ToDateAndTime);
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    connect(RangeType, &QComboBox::currentIndexChanged, this, [this] { RangeTypeChange(); });
    // Called once here as well, so the enabled controls match the combo before the user touches
    // it.
    RangeTypeChange();
}

void TPrintoutsFromProtectedMemoryFrame::RangeTypeChange() {
    // Only index 1 means date-times; index 0 and an empty selection (-1) both count as numbers.
    // For example, index 0 enables both number edits and disables both date selectors.
    const bool numbers = RangeType->currentIndex() != 1;
    SetControlState(FromNumber, numbers);
    SetControlState(ToNumber, numbers);
    SetControlState(FromDateAndTime, !numbers);
    SetControlState(ToDateAndTime, !numbers);
}

void TPrintoutsFromProtectedMemoryFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // The same index test as RangeTypeChange, so the packet always uses the kind of range whose
    // controls are enabled.
    if (RangeType->currentIndex() == 1) {
        fp::ops::AddPacket(packets, online::ProtectedCopiesBody(online::CopiesRange::DateTimes,
                                                                DateTimeText(FromDateAndTime),
                                                                DateTimeText(ToDateAndTime)));
    } else {
        fp::ops::AddPacket(
            packets, online::ProtectedCopiesBody(online::CopiesRange::Numbers, Text1250(FromNumber),
                                                 Text1250(ToNumber)));
    }
}

void TPrintoutsFromProtectedMemoryFrame::LoadSettings(fp::IniFile& settings) {
    // The base restores the saved inputs, and then the enable state is applied again for whatever
    // range index was restored.
    TBasicFrame::LoadSettings(settings);
    RangeTypeChange();
}

// ---- TDataInitializationFrame

TDataInitializationFrame::TDataInitializationFrame(QWidget* parent) : TSendFrame(parent) {
    RememberInputs();
    FrameForm form(this);
    Nip = form.Edit("Nip", QStringLiteral("NIP podatnika"));
    RegistrationNumber = form.Edit("RegistrationNumber", QStringLiteral("Numer ewidencyjny"));
    // The combo's items are built from kDeviceCategories in order, and its index is sent as the
    // category.
    DeviceCategory = form.Combo("DeviceCategory", QStringLiteral("Kategoria urządzenia"),
                                Items(online::kDeviceCategories));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TDataInitializationFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // Only the registration number is converted to the printer's charset. With no category
    // selected (-1), category 0 is sent.
    fp::ops::AddPacket(
        packets, online::InitialDataBody(Text1250(Nip),
                                         Engine().ToPrinterCharset(Text1250(RegistrationNumber)),
                                         std::max(0, DeviceCategory->currentIndex())));
}

// ---- TActualizationControlFrame

TActualizationControlFrame::TActualizationControlFrame(QWidget* parent) : TSendFrame(parent) {
    RememberInputs();
    FrameForm form(this);
    Action = form.Combo("Action", QStringLiteral("Akcja"), Items(online::kUpdateActions));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TActualizationControlFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // The action is the combo index, clamped so that an empty selection sends 0.
    fp::ops::AddPacket(packets, online::UpdateControlBody(std::max(0, Action->currentIndex())));
}

// ---- TForceTasksFrame

TForceTasksFrame::TForceTasksFrame(QWidget* parent) : TSendFrame(parent) {
    RememberInputs();
    FrameForm form(this);
    QStringList tasks;
    // Each item reads as the task's packet body, a dash, then its caption, so the body the printer
    // will receive is shown in the list.
    for (const online::ForcedTask& task : online::kForcedTasks)
        tasks << FromEngine(std::string(task.body) + " - " + task.caption);
    Task = form.Combo("Task", QStringLiteral("Zadanie"), tasks);
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TForceTasksFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // Items were added in kForcedTasks order, so the clamped index picks the same task; the packet
    // is that task's body as it stands.
    const int task = std::max(0, Task->currentIndex());
    fp::ops::AddPacket(packets, std::string(online::kForcedTasks[task].body));
}

// ---- TPrintoutStorageFrame

TPrintoutStorageFrame::TPrintoutStorageFrame(QWidget* parent) : TSendFrame(parent) {
    RememberInputs();
    FrameForm form(this);
    Number = form.Edit("Number", QStringLiteral("Numer miejsca"), QStringLiteral("1"));
    Operation = form.Combo(
        "Operation", QStringLiteral("Operacja"),
        {QStringLiteral("Zapisz dane wydruku"), QStringLiteral("Drukuj zapisane dane wydruku")});
    Data = form.Memo("Data", QStringLiteral("Dane wydruku"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    connect(Operation, &QComboBox::currentIndexChanged, this, [this] { OperationChange(); });
    OperationChange();
}

void TPrintoutStorageFrame::OperationChange() {
    // The data memo is used only for storing (index 0); printing a stored place needs just its
    // number.
    SetControlState(Data, Operation->currentIndex() != 1);
}

void TPrintoutStorageFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    std::optional<std::string> text;
    // The printer's lines are split by LF, whatever the memo's line breaks.
    if (Operation->currentIndex() != 1)
        text = Engine().ToPrinterCharset(To1250(Data->toPlainText()));
    fp::ops::AddPacket(packets, online::PrintoutStorageBody(Text1250(Number), text));
}

void TPrintoutStorageFrame::LoadSettings(fp::IniFile& settings) {
    // Reapplies the memo's enable state for the operation the settings restored.
    TBasicFrame::LoadSettings(settings);
    OperationChange();
}

}  // namespace fpservice
