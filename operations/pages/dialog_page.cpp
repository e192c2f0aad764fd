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

TDialogPage::TDialogPage(QWidget* parent) : TBasicFrame(parent) {}

QPushButton* TDialogPage::AddActionButton(const char* objectName, const QString& caption) {
    ActionButton = AddButton(objectName, caption, ButtonTag::Send);
    connect(ActionButton, &QPushButton::clicked, this,
            [this] { RunAction([this] { Execute(); }); });
    return ActionButton;
}

std::string TDialogPage::Ask(const fp::ops::control::Query& query) {
    fp::ops::FrameEngine& engine = Engine();
    if (!query.statusAware || !engine.StatusQueryErrorHandling()) engine.ClearInput(Port());
    engine.SendForReply(query.body, query.options, Port());
    QElapsedTimer waited;
    waited.start();
    std::string reply(1, fp::ReplyEndMarker(engine.Kind()));
    engine.Receive(reply, query.limit, Port(), true);
    lastWaitMs_ = waited.elapsed();
    return reply;
}

void TDialogPage::ShowWaitTime() {
    // The panel belongs to the dialog; a page shown on its own has none.
    if (auto* panel = window()->findChild<QLabel*>(QStringLiteral("TimePanel"))) {
        panel->setText(QStringLiteral("Czas wykonania: %1 ms").arg(lastWaitMs_));
        panel->show();
    }
}

std::string TDialogPage::PrinterText(const QString& text) const {
    return Engine().ToPrinterCharset(To1250(text));
}

void TDialogPage::ShowWarning(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Błąd"), FromEngine(text),
                    QMessageBox::Ok, this);
    box.exec();
}

fp::cmd::BuildContext TDialogPage::Context() const {
    fp::cmd::BuildContext ctx = Engine().BuildContext();
    ctx.outputDecimalSeparator = 0;
    return ctx;
}

FrameForm TDialogPage::AddForm() {
    FrameForm form(this);
    Body()->addLayout(form.Layout());
    return form;
}

}  // namespace fpservice
