/*
 * Builds the printer's setup forms: clock, exchange rate, discount method, serial number, contrast
 * and backlight, currency change and the print mode of currency conversion. Each frame lays its
 * widgets out through FrameForm, and its GetPackets reads them and adds one body built by an
 * fp::ops function. Date fields share AddDateTime and ClockOf, and text goes through Text1250
 * before it is packed. The contrast frame couples each slider to an edit and guards those links
 * with busy_, so that changes made by code neither rewrite the edit nor send a packet.
 */
#include "operations/frames/config/settings_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "core/ini_file.h"
#include "core/whole_number.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/base/frame_form.h"
#include "operations/model/config/contrast_devices.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::AddPacket;
using fp::ops::BodyContext;

namespace {

// Local time to whole seconds, since milliseconds are not encoded, turned into the same double
// value the date-time selector holds.
double Now() {
    const QDateTime now = QDateTime::currentDateTime();
    return fp::ops::ComposeDateTime(
        fp::ops::EncodeDate(now.date().year(), now.date().month(), now.date().day()),
        fp::ops::EncodeTime(now.time().hour(), now.time().minute(), now.time().second()));
}

// The stretch after the form keeps the rows at the top of the page.
void Finish(QBoxLayout* body, const FrameForm& form) {
    body->addLayout(form.Layout());
    body->addStretch(1);
}

// Shared by the exchange-rate and currency frames, so all of them use the same object name and
// default rate.
QLineEdit* RateEdit(FrameForm& form) {
    return form.Edit("ExchangeRate", QStringLiteral("Kurs"), QStringLiteral("4,3000"));
}

QLineEdit* CurrencyEdit(FrameForm& form) {
    return form.Edit("CurrencyName", QStringLiteral("Nazwa waluty"), QStringLiteral("EUR"));
}

}  // namespace

fp::ops::ClockValue ClockOf(const fp::ops::TDateTimeSelector* selector) {
    // A negative value is the selector's "nothing chosen"; anything else is split into date and
    // time fields.
    const double value = selector->DateTime();
    // Thrown before a body is built, so a GetPackets that calls this adds no packet for a missing
    // date.
    if (value < 0) throw fp::Error("Nie podano daty i czasu.");
    const auto date = fp::ops::DecodeDate(value);
    const auto time = fp::ops::DecodeTime(value);
    return {date.year, date.month, date.day, time.hour, time.minute, time.second};
}

fp::ops::TDateTimeSelector* AddDateTime(QWidget* owner, const char* name) {
    auto* selector = new fp::ops::TDateTimeSelector(owner);
    selector->setObjectName(QString::fromLatin1(name));
    selector->SetDataType(fp::ops::TDateTimeSelector::dtDateTime);
    // The selector holds the time the frame was created and does not follow the clock; the "Teraz"
    // button refreshes it.
    selector->SetDateTime(Now());
    return selector;
}

// ---- clock

TSetDateAndTimeFrame::TSetDateAndTimeFrame(QWidget* parent) : RememberingSendFrame(parent) {
    FrameForm form(this);
    DateAndTime = AddDateTime(this, "DateAndTime");
    NowButton = new QPushButton(QStringLiteral("Teraz"), this);
    NowButton->setObjectName(QStringLiteral("NowButton"));
    auto* row = new QHBoxLayout;
    row->addWidget(DateAndTime);
    row->addWidget(NowButton);
    row->addStretch(1);
    form.Layout()->addRow(QStringLiteral("Data i czas"), row);
    Finish(Body(), form);
    // Resets the selector to the current time when pressed; the value is read only later, when
    // GetPackets builds the clock body.
    connect(NowButton, &QPushButton::clicked, this, [this] { DateAndTime->SetDateTime(Now()); });
}

void TSetDateAndTimeFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::ClockBody(BodyContext(Engine()), ClockOf(DateAndTime)));
}

// ---- exchange rate

TExchangeRateFrame::TExchangeRateFrame(QWidget* parent) : RememberingSendFrame(parent) {
    FrameForm form(this);
    CurrencyName = CurrencyEdit(form);
    ExchangeRate = RateEdit(form);
    Finish(Body(), form);
}

void TExchangeRateFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::ExchangeRateBody(BodyContext(Engine()), Text1250(CurrencyName),
                                                 Text1250(ExchangeRate)));
}

// ---- discount settlement

TDiscountCalculationMethodFrame::TDiscountCalculationMethodFrame(QWidget* parent)
    : RememberingSendFrame(parent) {
    FrameForm form(this);
    CalculationMethod =
        form.Combo("CalculationMethod", QStringLiteral("Metoda rozliczania rabatu"),
                   {QStringLiteral("Pierwsza metoda (1$r)"), QStringLiteral("Druga metoda (0$r)")});
    Finish(Body(), form);
}

void TDiscountCalculationMethodFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // Index 0 is the first method and index 1 the second, sent as they stand with no engine
    // context.
    AddPacket(packets, fp::ops::DiscountMethodBody(CalculationMethod->currentIndex()));
}

// ---- serial number

TSerialNumberFrame::TSerialNumberFrame(QWidget* parent) : RememberingSendFrame(parent) {
    FrameForm form(this);
    SerialNumber = form.Edit("SerialNumber", QStringLiteral("Numer seryjny"));
    Finish(Body(), form);
}

void TSerialNumberFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::SerialNumberBody(BodyContext(Engine()), Text1250(SerialNumber)));
}

// ---- contrast and backlight

TContrastAndBacklightFrame::TContrastAndBacklightFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    QStringList types;
    for (const auto& device : fp::ops::ContrastDevices()) types << QString::fromUtf8(device.name);
    DeviceType = form.Combo("DeviceType", QStringLiteral("Typ urządzenia"), types);
    // kNames and captions have one entry per slider and follow the slot order of ContrastControl
    // that DeviceTypeChange uses.
    static const char* const kNames[] = {"LCD1Contrast", "LCD1Backlight", "KeyboardBacklight",
                                         "LCD2Contrast"};
    const QString captions[] = {
        QStringLiteral("Kontrast wyświetlacza 1"), QStringLiteral("Podświetlenie wyświetlacza 1"),
        QStringLiteral("Podświetlenie klawiatury"), QStringLiteral("Kontrast wyświetlacza 2")};
    for (std::size_t i = 0; i < Bars.size(); ++i) {
        auto* bar = new QSlider(Qt::Horizontal, this);
        bar->setObjectName(QString::fromLatin1(kNames[i]));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(kNames[i]) + QStringLiteral("Edit"));
        edit->setMaximumWidth(60);
        auto* row = new QHBoxLayout;
        row->addWidget(bar, 1);
        row->addWidget(edit);
        form.Layout()->addRow(captions[i], row);
        Bars[i] = bar;
        Edits[i] = edit;
        connect(bar, &QSlider::valueChanged, this, [this, i](int value) {
            // busy_ is set while code moves the bar, from the edit or from DeviceTypeChange, so
            // text typed by the user is not rewritten and no send is started.
            if (!busy_) Edits[i]->setText(QString::number(value));
            Changed();
        });
        // A number within the range moves the bar; anything else leaves it where it is.
        connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            // Yields nothing for text that is not a whole number or is outside the bar's current
            // range; with a range of 0 to 15, "20" leaves the bar where it is.
            const auto value = fp::ParseWholeNumberIn<int>(text.toStdString(), Bars[i]->minimum(),
                                                           Bars[i]->maximum());
            if (!value) return;
            // The flag is raised around setValue so that the valueChanged handler above neither
            // rewrites the edit nor starts a send.
            busy_ = true;
            Bars[i]->setValue(*value);
            busy_ = false;
        });
    }
    SendOnChange = form.Check("SendOnChange", QStringLiteral("Wysyłaj przy każdej zmianie"));
    Finish(Body(), form);
    connect(DeviceType, &QComboBox::currentIndexChanged, this, [this] { DeviceTypeChange(); });
    // Applies the ranges of the first device before any settings are loaded.
    DeviceTypeChange();
}

void TContrastAndBacklightFrame::DeviceTypeChange() {
    const int index = DeviceType->currentIndex();
    const auto& devices = fp::ops::ContrastDevices();
    // An index of -1 (empty list) or past the table leaves the bars as they are.
    if (index < 0 || static_cast<std::size_t>(index) >= devices.size()) return;
    const auto& device = devices[static_cast<std::size_t>(index)];
    // setRange may clamp the value and setValue moves it, and both emit valueChanged; busy_ keeps
    // those emits from sending, and the edits are set directly below.
    busy_ = true;
    for (std::size_t i = 0; i < Bars.size(); ++i) {
        const auto range = fp::ops::RangeOf(device, static_cast<fp::ops::ContrastControl>(i));
        // The minimum is always 0; only the maximum and the start position come from the device.
        Bars[i]->setRange(0, range.maximum);
        Bars[i]->setValue(range.position);
        Edits[i]->setText(QString::number(range.position));
        SetControlState(Bars[i], range.enabled);
        SetControlState(Edits[i], range.enabled);
    }
    busy_ = false;
}

void TContrastAndBacklightFrame::Changed() {
    // Only a user's move on the page shown sends; a dry run's settings do not.
    if (busy_ || !SendOnChange->isChecked() || !CommunicationObject() || !isVisible()) return;
    RunAction([this] { Execute(); });
}

void TContrastAndBacklightFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    std::array<int, 4> values{};
    // Disabled bars are sent too, at the position their device gave them.
    for (std::size_t i = 0; i < Bars.size(); ++i) values[i] = Bars[i]->value();
    AddPacket(packets, fp::ops::ContrastBody(values));
}

void TContrastAndBacklightFrame::SaveSettings(fp::IniFile& settings) {
    // The slider positions are not saved; loading a device type resets them to that device's start
    // positions.
    settings.WriteInteger(SettingsSection(), "DeviceType", DeviceType->currentIndex());
    settings.WriteBool(SettingsSection(), "SendOnChange", SendOnChange->isChecked());
}

void TContrastAndBacklightFrame::LoadSettings(fp::IniFile& settings) {
    const long index = settings.ReadInteger(SettingsSection(), "DeviceType", 0);
    // An index out of range leaves the current device; a valid new index fires DeviceTypeChange
    // through the combo's signal.
    if (index >= 0 && index < DeviceType->count()) DeviceType->setCurrentIndex(int(index));
    SendOnChange->setChecked(settings.ReadBool(SettingsSection(), "SendOnChange", false));
}

// ---- currency change

TCurrencyChangeFrame::TCurrencyChangeFrame(QWidget* parent) : RememberingSendFrame(parent) {
    FrameForm form(this);
    DateAndTime = AddDateTime(this, "DateAndTime");
    form.Layout()->addRow(QStringLiteral("Data i czas zmiany"), DateAndTime);
    CurrencyName = CurrencyEdit(form);
    ExchangeRate = RateEdit(form);
    Finish(Body(), form);
}

void TCurrencyChangeFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::CurrencyChangeBody(BodyContext(Engine()), ClockOf(DateAndTime),
                                                   Text1250(CurrencyName), Text1250(ExchangeRate)));
}

// ---- conversion printout mode

TCurrencyExchangeRatePrintModeFrame::TCurrencyExchangeRatePrintModeFrame(QWidget* parent)
    : RememberingSendFrame(parent) {
    FrameForm form(this);
    Mode = new QSpinBox(this);
    Mode->setObjectName(QStringLiteral("Mode"));
    // The mode goes as a number from 0 to 3; the spin box keeps any typed value inside that range.
    Mode->setRange(0, 3);
    form.Layout()->addRow(QStringLiteral("Tryb wydruku przeliczenia"), Mode);
    for (std::size_t i = 0; i < Flags.size(); ++i) {
        // The object names run Flag1 to Flag5 while the array is indexed from 0.
        const QByteArray name = "Flag" + QByteArray::number(int(i) + 1);
        Flags[i] = form.Check(name.constData(), QStringLiteral("Znacznik %1").arg(i + 1));
    }
    CurrencyName = CurrencyEdit(form);
    ExchangeRate = RateEdit(form);
    Finish(Body(), form);
}

void TCurrencyExchangeRatePrintModeFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    std::array<bool, 5> flags{};
    // The array has the same five slots as Flags, so every box maps to one position in the body.
    for (std::size_t i = 0; i < Flags.size(); ++i) flags[i] = Flags[i]->isChecked();
    AddPacket(packets,
              fp::ops::CurrencyPrintModeBody(BodyContext(Engine()), Mode->value(), flags,
                                             Text1250(CurrencyName), Text1250(ExchangeRate)));
}

}  // namespace fpservice
