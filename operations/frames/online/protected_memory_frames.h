#pragma once

#include "operations/frames/base/basic_frame.h"
#include "operations/frames/status/one_shot_read_frames.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// The selector's date-time as the protected memory takes it, "dd-mm-yyyy hh:nn"; a message
// when none is chosen.
std::string DateTimeText(const fp::ops::TDateTimeSelector* selector);

// "Odczyt informacji o stanie aktualizacji": the printer's software update, as lines.
class TReadActualizationStateFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TReadActualizationStateFrame(QWidget* parent = nullptr);

    QPlainTextEdit* Memo = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
};

// "Wydruk danych dokumentu z pamięci chronionej": copies of the kept documents of the ticked
// types within a range of printout numbers, date-times or JPK numbers.
class TPrintProtectedMemoryDocumentFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TPrintProtectedMemoryDocumentFrame(QWidget* parent = nullptr);

    QComboBox* RangeType = nullptr;
    QLineEdit* FromNumber = nullptr;
    QLineEdit* ToNumber = nullptr;
    QLineEdit* FromJPK = nullptr;
    QLineEdit* ToJPK = nullptr;
    fp::ops::TDateTimeSelector* FromDateAndTime = nullptr;
    fp::ops::TDateTimeSelector* ToDateAndTime = nullptr;
    QListWidget* DocumentType = nullptr;

    // Bit k for each ticked item k of `DocumentType`.
    unsigned DocumentMask() const;
    void GetPackets(fp::ops::TPackets& packets) override;
    void SaveSettings(fp::IniFile& settings) override;
    void LoadSettings(fp::IniFile& settings) override;

private:
    void RangeTypeChange();
    void TickAll(bool on);
};

// "Pobranie informacji o wysyłkach z repozytorium": what went to the repository, as lines.
class TRepositoryInformationsFrame : public OneShotReadFrame {
    Q_OBJECT

public:
    explicit TRepositoryInformationsFrame(QWidget* parent = nullptr);
};

// "Ciągłość łańcucha raportów dobowych": the printer checks its daily reports and prints the
// result.
class TVerifyDailyReportsChainFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TVerifyDailyReportsChainFrame(QWidget* parent = nullptr);
    void GetPackets(fp::ops::TPackets& packets) override;
};

}  // namespace fpservice
