#pragma once

#include <array>

#include "operations/frames/base/basic_frame.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace fpservice {

// "Status": the one-byte DLE and ENQ answers, decoded into their check lists.
class TDLEAndENQStatusFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TDLEAndENQStatusFrame(QWidget* parent = nullptr);

    // One panel per question.
    struct Panel {
        QCheckBox* ask = nullptr;
        QLineEdit* status = nullptr;  // "Odebrany status"
        QLineEdit* time = nullptr;    // "Czas odpowiedzi [ms]"
        QListWidget* items = nullptr;
        QPlainTextEdit* messages = nullptr;
    };
    Panel DLE, ENQ;

    void Execute() override;

protected:
    // Both questions are known before any answer.
    void DryRun(const fp::ops::CollectingEngine& collector) override;

private:
    Panel BuildPanel(const char* name, const std::vector<QString>& captions);
    void Ask(Panel& panel, char request);
    void Decode(Panel& panel, bool dle);
};

}  // namespace fpservice
