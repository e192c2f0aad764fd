/*
 * Implements the helpers shared by dialog pages. These are the action button wired to Execute, a
 * query that sends, reads a reply and times the wait, the time panel, text in the printer's
 * charset, the error box, the build context and form creation.
 */
#include "operations/pages/dialog_page.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "core/framing.h"
#include "shell/qt_text.h"

namespace fpservice {

DialogPage::DialogPage(QWidget* parent) : TBasicFrame(parent) {}

QPushButton* DialogPage::AddActionButton(const char* objectName, const QString& caption) {
    ActionButton = AddButton(objectName, caption, ButtonTag::Send);
    // ActionButton keeps only the last button added. A page calling AddActionButton twice replays
    // the second.
    connect(ActionButton, &QPushButton::clicked, this,
            [this] { RunAction([this] { Execute(); }); });
    return ActionButton;
}

std::string DialogPage::Ask(const fp::ops::control::Query& query) {
    fp::ops::FrameEngine& engine = Engine();
    // Pending input is cleared unless the query is status-aware and the engine handles status
    // query errors.
    if (!query.statusAware || !engine.StatusQueryErrorHandling()) engine.ClearInput(Port());
    engine.SendForReply(query.body, query.options, Port());
    QElapsedTimer waited;
    waited.start();
    // The reply buffer is seeded with one end-marker character for this engine's protocol before
    // Receive is called.
    std::string reply(1, fp::ReplyEndMarker(engine.Kind()));
    engine.Receive(reply, query.limit, Port(), true);
    // Only the time from after sending until Receive returns is kept; ShowWaitTime reports it.
    lastWaitMs_ = waited.elapsed();
    return reply;
}

void DialogPage::ShowWaitTime() {
    // The panel belongs to the dialog; a page shown on its own has none.
    if (auto* panel = window()->findChild<QLabel*>(QStringLiteral("TimePanel"))) {
        panel->setText(QStringLiteral("Czas wykonania: %1 ms").arg(lastWaitMs_));
        panel->show();
    }
}

std::string DialogPage::PrinterText(const QString& text) const {
    return Engine().ToPrinterCharset(To1250(text));
}

void DialogPage::ShowWarning(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Błąd"), FromEngine(text),
                    QMessageBox::Ok, this);
    box.exec();
}

fp::cmd::BuildContext DialogPage::Context() const {
    fp::cmd::BuildContext ctx = Engine().BuildContext();
    // Works on a copy of the engine's context, so pages differ from the engine only in the output
    // decimal separator, which is set to 0.
    ctx.outputDecimalSeparator = 0;
    return ctx;
}

FrameForm DialogPage::AddForm() {
    FrameForm form(this);
    Body()->addLayout(form.Layout());
    return form;
}

}  // namespace fpservice
