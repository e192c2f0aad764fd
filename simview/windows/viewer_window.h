#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <map>
#include <string>

#include "simview/model/roll_book.h"
#include "simview/windows/control_link.h"
#include "simview/windows/display_view.h"
#include "simview/windows/paper_view.h"

namespace fpview {

// fpsim-view's window: it asks fpsim for the new lines of its roll, its state and its display
// a few times a second, and sends the tester's buttons as control verbs. A vanished fpsim is
// said so at the top, and the window keeps trying.
class ViewerWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kPollMs = 150;
    static constexpr int kSilentMs = 3000;
    static constexpr int kMessageMs = 10000;

    explicit ViewerWindow(const QString& controlPath, QWidget* parent = nullptr);

    PaperView* Paper() const { return paper_; }
    DisplayView* Display() const { return display_; }
    QLabel* Connection() const { return connection_; }
    // A value of the printer's state as the window shows it ("mode", "cash", "paper", ...).
    QString StateValue(const QString& key) const;

private:
    void Tick();
    void Poll();
    void AskRoll();
    void TakeRoll(const std::string& answer);
    void TakeState(const std::string& answer);
    void TakeFaults(const std::string& answer);
    void Command(const std::string& request);
    void Up();
    void Lost(const QString& why);
    void Problem(const QString& text);
    QWidget* StatePanel();
    QWidget* ButtonPanel();
    QPushButton* Button(QWidget* parent, const char* name, const QString& text,
                        const std::string& request);

    ControlLink* link_;
    RollBook book_;
    QTimer* timer_;
    QLabel* connection_;
    QScrollArea* scroll_;
    PaperView* paper_;
    DisplayView* display_;
    std::map<QString, QLabel*> stateLabels_;
    QLabel* faults_;
    QPushButton* openCover_ = nullptr;
    QPushButton* closeCover_ = nullptr;
    QPushButton* endPaper_ = nullptr;
    QPushButton* loadPaper_ = nullptr;
    bool problem_ = false;     // the banner tells of a fault
    bool pollFailed_ = false;  // in the round of questions under way
};

}  // namespace fpview
