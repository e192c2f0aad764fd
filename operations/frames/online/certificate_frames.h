#pragma once

#include "operations/frames/base/basic_frame.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// "Programowanie certyfikatów": the certificate text of the memo, optionally with the date
// and time it counts from.
class TSetCertificatesFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TSetCertificatesFrame(QWidget* parent = nullptr);

    QPlainTextEdit* Data = nullptr;
    QCheckBox* SendDateAndTime = nullptr;
    fp::ops::TDateTimeSelector* Date = nullptr;
    fp::ops::TDateTimeSelector* Time = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Programowanie certyfikatu odczytanego z pliku": a file held as hexadecimal text, sent in
// chunks, or the printer's certificate of the type read back.
class TCertificatesFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TCertificatesFrame(QWidget* parent = nullptr);

    QComboBox* CertificateType = nullptr;
    QPlainTextEdit* Data = nullptr;
    QPushButton* ButtonLoad = nullptr;

    // The file's bytes into `Data` as hexadecimal text; false with a message when unreadable.
    bool LoadFile(const QString& path);
    void GetSendPackets(fp::ops::TPackets& packets) override;
    void Send() override;
    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
};

// "Odczyt kluczy publicznych z TPM": new keys made by the printer, after the user agreed.
class TReadPublicKeysFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TReadPublicKeysFrame(QWidget* parent = nullptr);

    QPlainTextEdit* Data = nullptr;

    void Execute() override;

protected:
    void DryRun(const fp::ops::CollectingEngine& collector) override;
};

}  // namespace fpservice
