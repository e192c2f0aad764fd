#pragma once

#include "operations/frames/base/basic_frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

namespace fpservice {

// "Programowanie animacji": the animation files of the customer display, one action at a
// time; the chosen action decides which controls and buttons are usable.
class TAnimationFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TAnimationFrame(QWidget* parent = nullptr);

    QComboBox* Action = nullptr;
    QCheckBox* Synchronization = nullptr;
    QLabel* AnimationLabel = nullptr;
    QLineEdit* Animation = nullptr;
    QProgressBar* Progress = nullptr;
    QPlainTextEdit* Output = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void GetSendPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;

private:
    void ActionChange();
};

}  // namespace fpservice
