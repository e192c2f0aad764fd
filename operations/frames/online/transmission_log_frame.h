#pragma once

#include "operations/frames/base/basic_frame.h"
#include "operations/model/online/transmission_log.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace fpservice {

// "Transmisja zalogowana przez urządzenie": the device's own log of one port read record by
// record, kept in ".log" files and played back to the printer.
class TTransmissionLogFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TTransmissionLogFrame(QWidget* parent = nullptr);

    QComboBox* LoggedPort = nullptr;
    QCheckBox* UsePC2 = nullptr;
    QPlainTextEdit* Data = nullptr;
    QCheckBox* PlaySentOnly = nullptr;
    QCheckBox* PlayWithoutDelays = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonLoad = nullptr;
    QPushButton* ButtonDelete = nullptr;
    QPushButton* ButtonPlay = nullptr;
    QPushButton* ButtonStop = nullptr;

    const fp::ops::online::Log& CurrentLog() const { return log_; }
    void Execute() override;
    // The log into its section of the file (other logs there are kept); false after a message.
    bool SaveTo(const QString& path);
    // A log of the file, chosen with "Wybierz log" when it holds several; false after a
    // message or when the choice was cancelled.
    bool LoadFrom(const QString& path);
    // Sends the log's records after the user agreed; false when nothing was sent.
    bool Play();
    void SaveSettings(fp::IniFile& settings) override;
    void LoadSettings(fp::IniFile& settings) override;

private:
    void ShowLog();
    void SetPlaying(bool playing);

    fp::ops::online::Log log_;
    bool playing_ = false;
    bool stop_ = false;
};

}  // namespace fpservice
