/*
 * Declares four frames for the goods database and the configuration history: a full read of the
 * database shown as text, a check with a mode and a goods table, a clear, and a read of
 * configuration changes between two entered moments. The check and clear frames only contribute
 * packets through GetPackets. The two read frames override Execute to run their own exchange.
 */
#pragma once

#include "operations/frames/base/basic_frame.h"

// Forward declarations are enough because the frames hold these widgets only as pointers, so the
// Qt widget headers stay out of this header.
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace fpservice {

// "Odczyt bazy towarowej": every record, one after another.
class TDatabaseReadFrame : public TSendAndReadFrame {
    Q_OBJECT
public:
    explicit TDatabaseReadFrame(QWidget* parent = nullptr);
    void Execute() override;
    QPlainTextEdit* Memo = nullptr;
};

// "Kontrola bazy towarowej".
class TDatabaseCheckFrame : public TSendFrame {
    Q_OBJECT
public:
    explicit TDatabaseCheckFrame(QWidget* parent = nullptr);
    void GetPackets(fp::ops::TPackets& packets) override;
    QComboBox* Mode = nullptr;
    QTableWidget* Goods = nullptr;
};

// "Skasowanie bazy towarowej".
class TDatabaseClearFrame : public TSendFrame {
    Q_OBJECT
public:
    explicit TDatabaseClearFrame(QWidget* parent = nullptr);
    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Zmiany konfiguracji kasy": the changes between two moments.
class TConfigurationChangesFrame : public TSendAndReadFrame {
    Q_OBJECT
public:
    explicit TConfigurationChangesFrame(QWidget* parent = nullptr);
    void Execute() override;
    QLineEdit* FromDateTime = nullptr;
    QLineEdit* ToDateTime = nullptr;
    QPlainTextEdit* Memo = nullptr;

protected:
    void DryRun(const fp::ops::CollectingEngine& collector) override;

private:
    std::string OpeningRequest() const;
};

}  // namespace fpservice
