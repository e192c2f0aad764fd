#pragma once

#include "operations/frames/base/basic_frame.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// "Odczyt JPK": the JPK records of a range of identifiers, read packet by packet.
class TReadJPKFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TReadJPKFrame(QWidget* parent = nullptr);

    QLineEdit* FromJPK = nullptr;
    QLineEdit* ToJPK = nullptr;
    QComboBox* Content = nullptr;
    QPlainTextEdit* Data = nullptr;

    void Execute() override;
};

// "Odczyt logów modułów": the lines of the modules' log between two moments, line by line.
class TReadLogsFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TReadLogsFrame(QWidget* parent = nullptr);

    fp::ops::TDateTimeSelector* FromDateAndTime = nullptr;
    fp::ops::TDateTimeSelector* ToDateAndTime = nullptr;
    QLineEdit* Module = nullptr;
    QLineEdit* Text = nullptr;
    QPlainTextEdit* Data = nullptr;

    void Execute() override;
};

// "Odczyt logów aktualizacji": the software update's log, line by line.
class TReadUpgradeLogsFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TReadUpgradeLogsFrame(QWidget* parent = nullptr);

    QPlainTextEdit* Data = nullptr;

    void Execute() override;
};

// "e-paragon (wymuszenie zadań i odczyt statusu)": sends the waiting e-receipts or the last
// one again, or reads the queue's state.
class TEReceiptStatusFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TEReceiptStatusFrame(QWidget* parent = nullptr);

    QComboBox* Task = nullptr;
    QPlainTextEdit* Memo = nullptr;

    void GetSendPackets(fp::ops::TPackets& packets) override;
    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
};

}  // namespace fpservice
