/*
 * Builds the viewer window and drives its poll loop. A QTimer calls Tick every kPollMs; Tick
 * reconnects a down link, drops a silent one, and otherwise starts a round with Poll only when no
 * answers are pending. A round queues the roll, state, faults and display requests; answers come
 * back in order, and the display request is queued last so its callback can clear the red banner
 * if nothing in the round called Problem. Buttons send control verbs through Command, which polls
 * right away. Up resets the roll and display on each new connection, while Lost and parse errors
 * all go through Problem.
 */
#include "simview/windows/viewer_window.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/errors.h"
#include "simview/model/answers.h"

namespace fpview {

namespace {

// The faults a tester arms most, each for the next exchange.
constexpr const char* kFaults[] = {"checksum",  "hssum",   "drop",       "garbage", "delay",
                                   "lostreply", "noreply", "disconnect", "refuse"};

// The state's keys the window shows, with their captions.
constexpr std::pair<const char*, const char*> kStateRows[] = {
    {"mode", "Mode"},         {"receipt", "Receipt open"},
    {"error", "Last error"},  {"error-mode", "Error mode"},
    {"cash", "Cash"},         {"totals", "Totals"},
    {"receipts", "Receipts"}, {"printouts", "Printouts"},
    {"paper", "Paper"},       {"cover", "Cover"},
};

// These modes make the "Receipt open" row read yes in TakeState; any other mode reads no.
bool InTransaction(const std::string& mode) {
    return mode == "receipt" || mode == "invoice" || mode == "pharmacy" ||
           mode == "receipt-closing";
}

}  // namespace

// paper_ is created without a parent; scroll_->setWidget takes ownership of it.
ViewerWindow::ViewerWindow(const QString& controlPath, QWidget* parent)
    : QMainWindow(parent),
      link_(new ControlLink(controlPath, this)),
      timer_(new QTimer(this)),
      connection_(new QLabel(this)),
      scroll_(new QScrollArea(this)),
      paper_(new PaperView),
      display_(new DisplayView(this)),
      faults_(new QLabel(this)) {
    setObjectName(QStringLiteral("ViewerWindow"));
    setWindowTitle(QStringLiteral("fpsim-view: %1").arg(controlPath));
    paper_->setObjectName(QStringLiteral("paper"));
    display_->setObjectName(QStringLiteral("display"));
    connection_->setObjectName(QStringLiteral("connection"));
    connection_->setWordWrap(true);
    faults_->setObjectName(QStringLiteral("faults"));
    faults_->setWordWrap(true);
    scroll_->setWidget(paper_);
    scroll_->setAlignment(Qt::AlignHCenter);
    // paper_->width() is already fixed by PaperView's constructor, so the scroll area is kept wide
    // enough for the whole paper plus room for its frame and scroll bar.
    scroll_->setMinimumWidth(paper_->width() + 24);

    auto* side = new QVBoxLayout;
    side->addWidget(connection_);
    auto* displayBox = new QGroupBox(QStringLiteral("Customer display"), this);
    (new QVBoxLayout(displayBox))->addWidget(display_);
    side->addWidget(displayBox);
    side->addWidget(StatePanel());
    side->addWidget(ButtonPanel());
    side->addStretch();

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->addWidget(scroll_, 1);
    layout->addLayout(side);
    setCentralWidget(central);
    resize(900, 700);

    // The signals are connected before Connect is called, so Up and Lost are not missed.
    connect(link_, &ControlLink::Up, this, &ViewerWindow::Up);
    connect(link_, &ControlLink::Lost, this, &ViewerWindow::Lost);
    connect(timer_, &QTimer::timeout, this, &ViewerWindow::Tick);
    timer_->start(kPollMs);
    // The window starts in the problem state, so the first clean round replaces this text with the
    // plain "fpsim at" line.
    Problem(QStringLiteral("Connecting to fpsim at %1...").arg(controlPath));
    link_->Connect();
}

// Keys that are not among kStateRows give an empty string.
QString ViewerWindow::StateValue(const QString& key) const {
    const auto found = stateLabels_.find(key);
    return found == stateLabels_.end() ? QString() : found->second->text();
}

QWidget* ViewerWindow::StatePanel() {
    auto* box = new QGroupBox(QStringLiteral("Printer"), this);
    auto* form = new QFormLayout(box);
    for (const auto& [key, caption] : kStateRows) {
        auto* value = new QLabel(QStringLiteral("-"), box);
        value->setObjectName(QStringLiteral("state_") + QString::fromLatin1(key));
        value->setWordWrap(true);
        form->addRow(QString::fromLatin1(caption) + QLatin1Char(':'), value);
        // Labels are keyed by the state's key name, which TakeState looks up in the parsed answer.
        stateLabels_[QString::fromLatin1(key)] = value;
    }
    return box;
}

QPushButton* ViewerWindow::Button(QWidget* parent, const char* name, const QString& text,
                                  const std::string& request) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // The lambda holds its own copy of the request.
    connect(button, &QPushButton::clicked, this, [this, request] { Command(request); });
    return button;
}

QWidget* ViewerWindow::ButtonPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* paperBox = new QGroupBox(QStringLiteral("Cover and paper"), panel);
    auto* paperGrid = new QGridLayout(paperBox);
    openCover_ = Button(paperBox, "openCover", QStringLiteral("Open cover"), "cover open");
    closeCover_ = Button(paperBox, "closeCover", QStringLiteral("Close cover"), "cover close");
    endPaper_ = Button(paperBox, "endPaper", QStringLiteral("End paper"), "paper end");
    loadPaper_ = Button(paperBox, "loadPaper", QStringLiteral("Load paper"), "paper load");
    paperGrid->addWidget(openCover_, 0, 0);
    paperGrid->addWidget(closeCover_, 0, 1);
    paperGrid->addWidget(endPaper_, 1, 0);
    paperGrid->addWidget(loadPaper_, 1, 1);
    layout->addWidget(paperBox);

    auto* faultBox = new QGroupBox(QStringLiteral("Faults on the next exchange"), panel);
    auto* faultGrid = new QGridLayout(faultBox);
    // The buttons fill a three-column grid by i / 3 and i % 3: nine faults take rows 0 to 2, Clear
    // lands at row 3, column 0, and the faults label spans row 4.
    int i = 0;
    for (const char* fault : kFaults) {
        const std::string name = std::string("fault_") + fault;
        faultGrid->addWidget(Button(faultBox, name.c_str(), QString::fromLatin1(fault),
                                    std::string("fault ") + fault + " 1"),
                             i / 3, i % 3);
        ++i;
    }
    faultGrid->addWidget(Button(faultBox, "clearFaults", QStringLiteral("Clear"), "clear"), i / 3,
                         i % 3);
    faultGrid->addWidget(faults_, i / 3 + 1, 0, 1, 3);
    layout->addWidget(faultBox);
    return panel;
}

void ViewerWindow::Tick() {
    if (!link_->Connected()) {
        link_->Connect();
        return;
    }
    // Once the link has been dropped, nothing more is done this tick; a later tick reconnects.
    if (link_->DropWhenSilent(kSilentMs)) return;
    // While answers are still pending, no new round starts, so requests do not pile up behind a
    // slow fpsim.
    if (!link_->Busy()) Poll();
}

void ViewerWindow::Poll() {
    // Any Problem during this round sets pollFailed_ again, which stops the display callback from
    // clearing the banner.
    pollFailed_ = false;
    AskRoll();
    link_->Ask("state", [this](const std::string& answer) { TakeState(answer); });
    link_->Ask("faults", [this](const std::string& answer) { TakeFaults(answer); });
    link_->Ask("display", [this](const std::string& answer) {
        try {
            display_->Show(ParseDisplay(answer));
        } catch (const fp::Error& e) {
            Problem(QString::fromUtf8(e.what()));
        }
        // A round without a fault ends what the banner said.
        if (!pollFailed_ && problem_) {
            problem_ = false;
            connection_->setStyleSheet({});
            connection_->setText(QStringLiteral("fpsim at %1").arg(link_->Path()));
        }
    });
}

// The request text is taken from book_ on each call, after any answer it has already taken.
void ViewerWindow::AskRoll() {
    link_->Ask(book_.Request(), [this](const std::string& answer) { TakeRoll(answer); });
}

// A roll answer that fails to parse leaves both the book and the paper unchanged.
void ViewerWindow::TakeRoll(const std::string& answer) {
    RollBook::Change change;
    try {
        change = book_.Take(ParseRoll(answer));
    } catch (const fp::Error& e) {
        Problem(QString::fromUtf8(e.what()));
        return;
    }
    QScrollBar* bar = scroll_->verticalScrollBar();
    // Whether the view is at the bottom is read before appending, since appending raises the
    // maximum; a 4-pixel slack still counts as the bottom.
    const bool atBottom = bar->value() >= bar->maximum() - 4;
    if (change.restarted) paper_->Clear();
    const auto& lines = book_.Lines();
    // The paper appends the last change.added lines of the book, then drops change.dropped from
    // its front, so it follows the book line for line.
    for (auto line = lines.end() - static_cast<std::ptrdiff_t>(change.added); line != lines.end();
         ++line)
        paper_->Append(*line);
    paper_->DropFront(change.dropped);
    if (change.added > 0 && atBottom) {
        // The zero-delay shot runs after the paper's new size has reached the scroll bar, so
        // maximum() is the new bottom.
        QTimer::singleShot(0, bar, [bar] { bar->setValue(bar->maximum()); });
    }
    // A further roll request is queued behind whatever is already pending.
    if (change.more) AskRoll();
}

void ViewerWindow::TakeState(const std::string& answer) {
    std::map<std::string, std::string> fields;
    try {
        // A repeated key keeps its last value.
        for (auto& [key, value] : ParseFields(answer, "state")) fields[key] = value;
    } catch (const fp::Error& e) {
        Problem(QString::fromUtf8(e.what()));
        return;
    }
    std::string totals;
    // Totals list only the rates A to G that are present and not "0.00"; for example A=12.30 and
    // C=5.00 give "A=12.30 C=5.00", and none at all gives "0.00".
    for (const char rate : std::string("ABCDEFG")) {
        const auto found = fields.find(std::string(1, rate));
        if (found == fields.end() || found->second == "0.00") continue;
        totals += (totals.empty() ? "" : " ") + found->first + '=' + found->second;
    }
    fields["totals"] = totals.empty() ? "0.00" : totals;
    // operator[] inserts an empty mode when the answer has none, so the Mode row then reads blank
    // rather than "?".
    fields["receipt"] = InTransaction(fields["mode"]) ? "yes" : "no";
    for (auto& [key, label] : stateLabels_) {
        const auto found = fields.find(key.toStdString());
        // A key absent from the answer shows "?".
        label->setText(found == fields.end() ? QStringLiteral("?")
                                             : QString::fromStdString(found->second));
    }
    // Each pair of buttons offers only the change the current state allows; any cover value other
    // than "open" counts as closed, and any paper value other than "out" as loaded.
    const bool coverOpen = fields["cover"] == "open";
    const bool paperOut = fields["paper"] == "out";
    openCover_->setEnabled(!coverOpen);
    closeCover_->setEnabled(coverOpen);
    endPaper_->setEnabled(!paperOut);
    loadPaper_->setEnabled(paperOut);
}

void ViewerWindow::TakeFaults(const std::string& answer) {
    faults_->setText(QString::fromStdString(answer));
}

// Without a connection, nothing is sent and no round starts; the status bar says so for
// kMessageMs.
void ViewerWindow::Command(const std::string& request) {
    if (!link_->Connected()) {
        statusBar()->showMessage(QStringLiteral("Not connected to fpsim at %1: \"%2\" not sent.")
                                     .arg(link_->Path(), QString::fromStdString(request)),
                                 kMessageMs);
        return;
    }
    link_->Ask(request, [this, request](const std::string& answer) {
        const QString said =
            answer.starts_with("error: ")
                ? QString::fromStdString("fpsim refused \"" + request + "\": " + answer.substr(7))
                : QString::fromStdString(request + ": " + answer);
        statusBar()->showMessage(said, kMessageMs);
    });
    // What it changed shows at once.
    Poll();
}

// Up does not reset problem_, so the banner keeps its red style until a clean round.
void ViewerWindow::Up() {
    // Another fpsim, or the same one after a pause: the roll is read again from its start.
    book_.Clear();
    paper_->Clear();
    display_->Blank();
    connection_->setText(QStringLiteral("fpsim at %1").arg(link_->Path()));
    Poll();
}

void ViewerWindow::Lost(const QString& why) {
    Problem(QStringLiteral("fpsim is not answering at %1 (%2). Trying again...")
                .arg(link_->Path(), why));
}

// Problem sets both flags: problem_ keeps the red style until a clean round, and pollFailed_
// blocks that clearing within the current round.
void ViewerWindow::Problem(const QString& text) {
    problem_ = true;
    pollFailed_ = true;
    connection_->setStyleSheet(QStringLiteral("color: #B00020; font-weight: bold;"));
    connection_->setText(text);
}

}  // namespace fpview
