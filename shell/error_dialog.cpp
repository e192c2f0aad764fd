/*
 * The ZE115 error window: one read-only pane filled line by line with the sent control sequences,
 * another set at once with the received cash-register information, and buttons to save, open
 * operations and close. Saving asks for a .ssq file, remembers its folder for later dialogs and
 * writes the lines through an atomic write; a write error is shown rather than thrown from the
 * click.
 */
#include "shell/error_dialog.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <system_error>

#include "core/atomic_file.h"
#include "core/errors.h"
#include "shell/file_dialog_folder.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

QPlainTextEdit* Memo(const char* name) {
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    // No wrapping keeps each appended sequence on a single visual line.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

}  // namespace

TZe115ErrorDlg::TZe115ErrorDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Ze115ErrorDlg"));
    setWindowTitle(QStringLiteral("Błąd ZE115"));
    sequences_ = Memo("SequencesMem");
    crInfo_ = Memo("CRInfoMem");

    auto* cancel = new QPushButton(QStringLiteral("Anuluj"));
    operations_ = new QPushButton(QStringLiteral("Sterowanie"));
    // Disabled until SetOperationsOpener supplies a callable.
    operations_->setEnabled(false);
    auto* save = new QPushButton(QStringLiteral("Zapisz..."));
    save->setObjectName(QStringLiteral("SaveBtn"));
    save->setToolTip(QStringLiteral("Zapisz zarejestrowane operacje do pliku..."));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(operations_, &QPushButton::clicked, this, [this] {
        // Calls whatever opener was set last; with none, the click does nothing.
        if (openOperations_) openOperations_();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(operations_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Wysłane sekwencje sterujące :")));
    layout->addWidget(sequences_);
    layout->addWidget(new QLabel(QStringLiteral("Odebrane informacje kasowe :")));
    layout->addWidget(crInfo_);
    layout->addLayout(buttons);
    resize(560, 420);
}

void TZe115ErrorDlg::ClearSent() {
    sequences_->clear();
}

void TZe115ErrorDlg::AddSent(const QString& printable) {
    sequences_->appendPlainText(printable);
}

QStringList TZe115ErrorDlg::SentLines() const {
    const QString text = sequences_->toPlainText();
    // An empty pane gives an empty list, where splitting would give one empty line and save a lone
    // CR LF.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TZe115ErrorDlg::SetReceived(const QStringList& lines) {
    crInfo_->setPlainText(lines.join(QLatin1Char('\n')));
}

void TZe115ErrorDlg::SaveSent(const QString& path) const {
    std::string text;
    // Each line passes through To1250 and gets CR LF, the last line included.
    for (const QString& line : SentLines()) text += To1250(line) + "\r\n";
    const std::string file = path.toStdString();
    // A nonzero result is an error code, turned into its message by the generic error category.
    if (const int err = fp::WriteFileAtomically(file, text); err != 0)
        throw fp::Error("Nie można zapisać pliku \"" + file +
                        "\": " + std::generic_category().message(err));
}

void TZe115ErrorDlg::SetOperationsOpener(std::function<void()> open) {
    openOperations_ = std::move(open);
    // An empty std::function enables nothing, so passing {} turns the button off again.
    operations_->setEnabled(bool(openOperations_));
}

void TZe115ErrorDlg::SaveClick() {
    QFileDialog dialog(this, QStringLiteral("Zapisz wysłane sekwencje sterujące"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(
        QtFileFilter(QStringLiteral("Pliki sekwencji (*.ssq)|*.ssq|Wszystkie pliki (*.*)|*.*")));
    dialog.setDefaultSuffix(QStringLiteral("ssq"));
    dialog.setDirectory(FileDialogFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // The folder is remembered before writing, so it becomes the next start even if the save then
    // fails.
    RememberChosenFile(dialog.selectedFiles().constFirst());
    try {
        SaveSent(dialog.selectedFiles().constFirst());
    } catch (const std::exception& e) {
        // Errors are caught here so a failed write ends in a message, not an exception leaving a
        // slot.
        ShowActionError(this, FromEngine(e.what()));
    }
}

}  // namespace fpservice
