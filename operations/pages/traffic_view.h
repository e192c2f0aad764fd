#pragma once

#include <QWidget>
#include <cstdint>

#include "core/traffic_record.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace fpservice {

// The packets of one direction of the exchange series, each with its times and, with
// "Dekoduj" ticked, its decoding under it; the whole series can be saved as a ".log".
class TrafficView : public QWidget {
    Q_OBJECT

public:
    explicit TrafficView(fp::traffic::Direction direction, QWidget* parent = nullptr);

    QPlainTextEdit* TrafficME = nullptr;
    QCheckBox* DecodeCB = nullptr;
    QPushButton* ClearTrafficBT = nullptr;
    QPushButton* SaveTrafficBT = nullptr;

    // The engine's record; none leaves the view empty.
    void SetRecord(fp::traffic::TrafficRecord* record);
    // Shows the packets added since the last call (all of them after a new series began).
    void Refresh();
    // Both directions of the series into their section of the ".log" file; false after a
    // message.
    bool SaveTo(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Rebuild();

    fp::traffic::Direction direction_;
    fp::traffic::TrafficRecord* record_ = nullptr;
    std::uint64_t series_ = 0;
    std::uint64_t next_ = 0;  // the serial of the first packet not shown yet
};

}  // namespace fpservice
