#pragma once

#include <QObject>
#include <QPointer>

class QProgressBar;
class QPushButton;

namespace fpdocs {

// A long exchange run from a window: between packets the event loop turns, the progress bar
// moves and the Stop button (or Esc) asks the run to end; every other input is dropped, so no
// other action can start an exchange in the middle of a document.
class LongRun : public QObject {
public:
    LongRun(QPushButton* stop, QProgressBar* bar);
    ~LongRun() override;
    LongRun(const LongRun&) = delete;
    LongRun& operator=(const LongRun&) = delete;

    // Shows `done` of `total` and lets the window breathe; true once Stop was asked for.
    bool Step(int done, int total);
    bool StopAsked() const { return stop_; }
    void AskStop() { stop_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QPushButton> button_;
    QPointer<QProgressBar> bar_;
    bool stop_ = false;
};

}  // namespace fpdocs
