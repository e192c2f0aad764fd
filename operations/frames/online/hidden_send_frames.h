#pragma once

#include "operations/frames/base/basic_frame.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// "Wydruki z pamięci chronionej": copies of every kept document within a range of printout
// numbers or date-times.
class TPrintoutsFromProtectedMemoryFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TPrintoutsFromProtectedMemoryFrame(QWidget* parent = nullptr);

    QComboBox* RangeType = nullptr;
    QLineEdit* FromNumber = nullptr;
    QLineEdit* ToNumber = nullptr;
    fp::ops::TDateTimeSelector* FromDateAndTime = nullptr;
    fp::ops::TDateTimeSelector* ToDateAndTime = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void LoadSettings(fp::IniFile& settings) override;

private:
    void RangeTypeChange();
};

// "Inicjalizacja danych początkowych": the NIP, registration number and category a new
// printer learns before it is made fiscal; a malformed NIP is not sent.
class TDataInitializationFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TDataInitializationFrame(QWidget* parent = nullptr);

    QLineEdit* Nip = nullptr;
    QLineEdit* RegistrationNumber = nullptr;
    QComboBox* DeviceCategory = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Sterowanie procesem aktualizacji": the user's step through a software update.
class TActualizationControlFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TActualizationControlFrame(QWidget* parent = nullptr);

    QComboBox* Action = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Wymuszenia": one of the printer's scheduled tasks, now.
class TForceTasksFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TForceTasksFrame(QWidget* parent = nullptr);

    QComboBox* Task = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Zapis danych wydruku": keeps a printout's text in a numbered place of the printer, or
// prints what a place holds.
class TPrintoutStorageFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TPrintoutStorageFrame(QWidget* parent = nullptr);

    QLineEdit* Number = nullptr;
    QComboBox* Operation = nullptr;
    QPlainTextEdit* Data = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void LoadSettings(fp::IniFile& settings) override;

private:
    void OperationChange();
};

}  // namespace fpservice
