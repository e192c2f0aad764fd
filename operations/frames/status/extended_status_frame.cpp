/*
 * Shows the printer's extended status. One request character is sent, the response time is
 * measured around the send and the read, a text summary goes into the memo, and a check list whose
 * rows come from kExtendedStatusFlags is ticked from the status bits. Execute repeats the exchange
 * while "Ponawiaj" stays ticked and the page is visible, pausing in a nested event loop between
 * rounds. ProcessReply fills the memo and the list for each round.
 */
#include "operations/frames/status/extended_status_frame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "operations/frames/status/memo_frame.h"
#include "operations/model/replies/extended_status.h"
#include "shell/qt_text.h"

namespace fpservice {

TExtendedStatusFrame::TExtendedStatusFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    auto* form = new QFormLayout;
    TimeED = new QLineEdit(this);
    TimeED->setObjectName(QStringLiteral("TimeED"));
    TimeED->setReadOnly(true);
    form->addRow(QStringLiteral("Czas odpowiedzi [ms]"), TimeED);
    RepeatCB = new QCheckBox(QStringLiteral("Ponawiaj"), this);
    RepeatCB->setObjectName(QStringLiteral("RepeatCB"));
    form->addRow(RepeatCB);
    Body()->addLayout(form);
    Memo = AddMemo(this);
    Memo->setMaximumHeight(90);
    Body()->addWidget(Memo);
    // Items are only enabled, not user-checkable, so ticks change only through ProcessReply. Row
    // order must match ExtendedStatusTicks, which is read by row index.
    StatusCLB = new QListWidget(this);
    StatusCLB->setObjectName(QStringLiteral("StatusCLB"));
    for (const auto& flag : fp::ops::kExtendedStatusFlags) {
        auto* item = new QListWidgetItem(FromEngine(flag.caption), StatusCLB);
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    Body()->addWidget(StatusCLB, 1);
}

void TExtendedStatusFrame::Execute() {
    auto& engine = BeginExchange();
    TimeED->clear();
    Memo->clear();
    // The pauses below run the event loop: no second read may start from this button.
    ButtonRead->setEnabled(false);
    // The guard re-enables the button whenever Execute leaves, including when a send or read
    // throws.
    const auto enable = qScopeGuard([this] { ButtonRead->setEnabled(true); });
    do {
        QElapsedTimer clock;
        clock.start();
        // Sent through the engine with fp::opt::None. The elapsed time shown covers this send and
        // the ReadPacket below, in milliseconds.
        engine.SendForReply(std::string(1, fp::ops::kExtendedStatusRequest), fp::opt::None, Port());
        const std::string reply = ReadPacket();
        TimeED->setText(QString::number(clock.elapsed()));
        ProcessReply(reply);
        // A short pause that keeps the window alive, so "Ponawiaj" can be unticked.
        QEventLoop pause;
        QTimer::singleShot(100, &pause, &QEventLoop::quit);
        pause.exec();
    } while (RepeatCB->isChecked() && isVisible());
}

void TExtendedStatusFrame::ProcessReply(const std::string& reply) {
    // The base handling runs first; if it throws, the memo and the list keep the previous round.
    TSendAndReadFrame::ProcessReply(reply);
    const auto status =
        fp::ops::ParseExtendedStatus(CommunicationObject()->FromPrinterCharset(reply));
    Memo->setPlainText(QStringLiteral("Kod ostatniego błędu: %1\nNumer ostatniego wydruku: %2\n"
                                      "Numer ostatniego paragonu: %3\nStatus: %4")
                           .arg(FromEngine(status.lastError), FromEngine(status.printout),
                                FromEngine(status.receipt), FromEngine(status.statusText)));
    const auto ticks = fp::ops::ExtendedStatusTicks(status.status);
    // Rows are walked by the list's count, so ticks must hold at least as many entries as
    // kExtendedStatusFlags has.
    for (int i = 0; i < StatusCLB->count(); ++i)
        StatusCLB->item(i)->setCheckState(ticks[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
}

}  // namespace fpservice
