#include "documents/windows/long_run.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

#include "shell/input_swallower.h"

namespace fpdocs {

LongRun::LongRun(QPushButton* stop, QProgressBar* bar) : button_(stop), bar_(bar) {
    if (button_) {
        button_->setEnabled(true);
        button_->setProperty(fpservice::InputSwallower::kStopsLongRun, true);
        button_->show();
        connect(button_, &QPushButton::clicked, this, [this] { stop_ = true; });
    }
    if (bar_) {
        bar_->setValue(0);
        bar_->show();
    }
    qApp->installEventFilter(this);
}

LongRun::~LongRun() {
    qApp->removeEventFilter(this);
    if (button_) button_->setEnabled(false);
    if (bar_) bar_->setValue(0);
}

bool LongRun::Step(int done, int total) {
    if (bar_ && total > 0) bar_->setValue(static_cast<int>(100LL * done / total));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return stop_;
}

bool LongRun::eventFilter(QObject* watched, QEvent* event) {
    if (!fpservice::InputSwallower::IsUserInput(event)) return false;
    // The window system's events reach the widgets next, and are judged there.
    if (watched->isWindowType()) return false;
    // A question or message shown in the middle of the run is answered as usual.
    if (auto* widget = qobject_cast<QWidget*>(watched)) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && widget->window() == modal) return false;
    }
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        stop_ = true;
        return true;
    }
    // The Stop button takes its clicks; the rest of the program waits for the run.
    if (button_ && watched == button_.data()) return false;
    return true;
}

}  // namespace fpdocs
