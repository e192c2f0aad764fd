#pragma once

#include <QWidget>

#include "frameio/frame_engine.h"
#include "operations/frames/base/packet_source.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace fpservice {

class TrafficView;

// "Sekwencja wysłana": the last packet sent, in printable form, to edit and send again.
class SentSequencePage : public QWidget, public PacketSource {
    Q_OBJECT

public:
    SentSequencePage(fp::ops::FrameEngine& engine, QWidget* parent = nullptr);

    QPlainTextEdit* SendSequenceME = nullptr;
    QLineEdit* CodeED = nullptr;
    QPushButton* CodeBT = nullptr;
    QPushButton* ChecksumBT = nullptr;
    QPushButton* OpenSequenceBT = nullptr;
    QPushButton* SaveSequenceBT = nullptr;
    QPushButton* WriteSequenceBT = nullptr;
    // Every packet sent in the series, with its times.
    TrafficView* Traffic = nullptr;

    // The memo's text as the bytes it stands for.
    std::string SequenceBytes() const;
    void LoadSequence(const QString& path);
    void SaveSequence(const QString& path) const;
    // What "Wyslij" would send: the memo's packets re-encoded for the printer.
    fp::ops::OutgoingPackets PlanPackets(fp::ops::CollectingEngine& collector) override;

public slots:
    void InsertText(const QString& text);
    void CodeBTClick();
    void ChecksumBTClick();
    void OpenSequenceBTClick();
    void SaveSequenceBTClick();
    void WriteSequenceBTClick();

signals:
    // After a send from this page: the recorder takes it as a step.
    void sequenceSent();

private:
    fp::ops::FrameEngine& engine_;
};

}  // namespace fpservice
