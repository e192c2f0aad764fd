/*
 * Shows a caller's step list in a three-column grid and lets the user edit it as a private copy,
 * which is written back only when the dialog closes with OK. Every change to the copy is followed
 * by a full grid rebuild, and the filling_ flag keeps those programmatic cell writes from being
 * read back as user edits. Insertions and page edits go through the StepEditor, where one edited
 * step can come back as several. A Shift+Ctrl left click on the tool bar panel exports the copy as
 * a test script.
 */
#include "sequences/windows/sequences_window.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "sequences/model/sequence_grid.h"
#include "sequences/model/test_script.h"
#include "shell/dialog_buttons.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"
#include "shell/settings_paths.h"

namespace fpservice {

namespace {

// Pause given to a step as it is inserted, before the step editor runs on it; kDelayLength caps
// the characters the delay input takes.
constexpr std::int32_t kInsertedPause = 1000;
constexpr int kDelayLength = 255;

// "Opóźnienie dla każdej sekwencji": the text typed, or nothing on "Anuluj".
std::optional<QString> AskDelay(QWidget* parent) {
    // The dialog lives on the stack, and every widget made here is its child, so all of them go
    // when the function returns; the text is returned unparsed.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DelayDlg"));
    dialog.setWindowTitle(QStringLiteral("Opóźnienie dla każdej sekwencji"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Wartość opóźnienia [ms]"), &dialog));
    auto* edit = new QLineEdit(QStringLiteral("1000"), &dialog);
    edit->setObjectName(QStringLiteral("DelayED"));
    edit->setMaxLength(kDelayLength);
    layout->addWidget(edit);
    auto* buttons = MakeOkCancelBox(dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return edit->text();
}

}  // namespace

SequencesForm::SequencesForm(fp::StepEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
    setObjectName(QStringLiteral("SequencesForm"));
    setWindowTitle(QStringLiteral("Zarejestrowane operacje"));
    auto* layout = new QVBoxLayout(this);
    ToolbarPN = new QWidget(this);
    ToolbarPN->setObjectName(QStringLiteral("ToolbarPN"));
    // The filter sends this panel's mouse presses to eventFilter, which is how the hidden export
    // is reached.
    ToolbarPN->installEventFilter(this);
    auto* bar = new QHBoxLayout(ToolbarPN);
    // Each call adds its button to the bar in call order, so the calls set the layout order and OK
    // and Anuluj sit right of the stretch.
    auto button = [&](QPushButton*& field, const char* name, const QString& caption) {
        field = new QPushButton(caption, ToolbarPN);
        field->setObjectName(QString::fromLatin1(name));
        bar->addWidget(field);
    };
    button(AddBeforeBT, "AddBeforeBT", QStringLiteral("Dodaj przed"));
    button(AddAfterBT, "AddAfterBT", QStringLiteral("Dodaj po"));
    button(DeleteBT, "DeleteBT", QStringLiteral("Usuń"));
    button(EditBT, "EditBT", QStringLiteral("Edytuj..."));
    button(DelaysBT, "DelaysBT", QStringLiteral("Opóźnienia..."));
    bar->addStretch(1);
    button(OKBT, "OKBT", QStringLiteral("OK"));
    button(CancelBT, "CancelBT", QStringLiteral("Anuluj"));
    layout->addWidget(ToolbarPN);

    SequencesSG = new QTableWidget(this);
    SequencesSG->setObjectName(QStringLiteral("SequencesSG"));
    SequencesSG->setColumnCount(3);
    QStringList captions;
    // Refresh reads exactly three cells per row, matching the column count set above.
    for (const char* caption : fp::kSequenceGridCaptions) captions << QString::fromUtf8(caption);
    SequencesSG->setHorizontalHeaderLabels(captions);
    SequencesSG->horizontalHeader()->setStretchLastSection(true);
    SequencesSG->verticalHeader()->hide();
    SequencesSG->setSelectionMode(QAbstractItemView::SingleSelection);
    SequencesSG->setFont(font());
    layout->addWidget(SequencesSG, 1);
    resize(760, 420);

    connect(AddBeforeBT, &QPushButton::clicked, this, &SequencesForm::AddBeforeBTClick);
    connect(AddAfterBT, &QPushButton::clicked, this, &SequencesForm::AddAfterBTClick);
    connect(DeleteBT, &QPushButton::clicked, this, &SequencesForm::DeleteBTClick);
    connect(EditBT, &QPushButton::clicked, this, &SequencesForm::EditBTClick);
    connect(DelaysBT, &QPushButton::clicked, this, &SequencesForm::DelaysBTClick);
    connect(OKBT, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBT, &QPushButton::clicked, this, &QDialog::reject);
    // itemChanged also fires for setItem and setText calls made in code, which is why CellChanged
    // checks filling_.
    connect(SequencesSG, &QTableWidget::itemChanged, this, &SequencesForm::CellChanged);
}

bool SequencesForm::Edit(fp::Sequence& steps, bool withCancel) {
    // Anuluj or closing the window leaves the caller's `steps` untouched, because only the copy
    // was edited.
    steps_ = steps;
    CancelBT->setVisible(withCancel);
    Refresh();
    SequencesSG->setCurrentCell(0, 0);
    if (exec() != QDialog::Accepted) return false;
    steps = steps_;
    return true;
}

void SequencesForm::Refresh() {
    // The flag stays raised for the whole rebuild, so each setItem below is ignored by
    // CellChanged.
    filling_ = true;
    const std::vector<fp::SequenceGridRow> rows = fp::SequenceGridRows(steps_);
    SequencesSG->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < 3; ++c) {
            // The grid can hold more rows than there are steps; those extra rows are made
            // read-only just below.
            auto* item = new QTableWidgetItem(From1250(rows[std::size_t(r)][std::size_t(c)]));
            // Only rows that hold a step take edits.
            if (std::size_t(r) >= steps_.size())
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            SequencesSG->setItem(r, c, item);
        }
    }
    filling_ = false;
}

std::optional<std::size_t> SequencesForm::CurrentStep() const {
    const int row = SequencesSG->currentRow();
    // No current row (-1) or one of the read-only rows past the last step both give nothing.
    if (row < 0 || std::size_t(row) >= steps_.size()) return std::nullopt;
    return std::size_t(row);
}

void SequencesForm::CellChanged(QTableWidgetItem* item) {
    if (filling_ || !item) return;
    // The edited text goes back to the encoding of the model, and the model decides what the step
    // keeps.
    fp::ApplySequenceGridEdit(steps_, std::size_t(item->row()), item->column(),
                              To1250(item->text()));
    // The cell shows what the step now holds (an invalid pause keeps the old one).
    const std::vector<fp::SequenceGridRow> rows = fp::SequenceGridRows(steps_);
    if (std::size_t(item->row()) < rows.size()) {
        // Rewriting the cell would raise itemChanged again, so the flag blocks re-entry.
        filling_ = true;
        item->setText(From1250(rows[std::size_t(item->row())][std::size_t(item->column())]));
        filling_ = false;
    }
}

void SequencesForm::AddBeforeBTClick() {
    Insert(false);
}

void SequencesForm::AddAfterBTClick() {
    Insert(true);
}

void SequencesForm::Insert(bool after) {
    std::optional<int> tag;
    try {
        tag = editor_.ChooseInsertedOperation();
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
        return;
    }
    // No tag means the user chose no operation, so nothing is inserted.
    if (!tag) return;
    const std::optional<std::size_t> current = CurrentStep();
    // With current row 2, "Dodaj po" inserts at 3 and "Dodaj przed" at 2; with no current step,
    // "Dodaj po" appends and "Dodaj przed" inserts at 0.
    std::size_t at = current ? *current : 0;
    if (after && current) ++at;
    if (after && !current) at = steps_.size();
    fp::Step step{.name = editor_.NodeText(),
                  .pause = kInsertedPause,
                  .packets = {},
                  .operation = *tag,
                  .controls = editor_.CaptureOperation(*tag)};
    // The new step starts with no packets, so it is only a placeholder until EditStep fills it.
    steps_.insert(steps_.begin() + std::ptrdiff_t(at), std::move(step));
    Refresh();
    SequencesSG->setCurrentCell(int(at), 0);
    // A successful edit can turn the placeholder into several steps starting at `at`.
    const bool made = EditStep(at);
    // An insertion left without a packet is taken back.
    if (!made || steps_[at].packets.empty()) steps_.erase(steps_.begin() + std::ptrdiff_t(at));
    Refresh();
    // Clamps the selection to the last step when the removal left `at` past the end; an empty list
    // selects row 0.
    SequencesSG->setCurrentCell(int(std::min(at, steps_.empty() ? 0 : steps_.size() - 1)), 0);
}

bool SequencesForm::EditStep(std::size_t row) {
    std::optional<fp::Sequence> made;
    try {
        // A throw is reported and treated like a cancel, so the step stays as it was.
        made = editor_.EditSequenceStep(steps_[row]);
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
        return false;
    }
    if (!made || made->empty()) return false;
    // The first returned step replaces the row and the rest follow it; three steps returned for
    // row 1 fill rows 1 to 3, and the old row 2 moves to 4.
    steps_[row] = std::move(made->front());
    steps_.insert(steps_.begin() + std::ptrdiff_t(row) + 1,
                  std::make_move_iterator(made->begin() + 1), std::make_move_iterator(made->end()));
    return true;
}

void SequencesForm::DeleteBTClick() {
    if (const auto row = CurrentStep()) {
        steps_.erase(steps_.begin() + std::ptrdiff_t(*row));
        Refresh();
    }
    // Focus returns to the grid even when no step row was selected.
    SequencesSG->setFocus();
}

void SequencesForm::EditBTClick() {
    const auto row = CurrentStep();
    if (!row) return;
    // The result is not needed, since a cancel leaves steps_ unchanged and Refresh shows either
    // outcome.
    EditStep(*row);
    Refresh();
    SequencesSG->setCurrentCell(int(*row), 0);
}

void SequencesForm::DelaysBTClick() {
    const std::optional<QString> text = AskDelay(this);
    // ApplyPauseToAll alone decides how the typed text is read; Anuluj leaves every pause
    // unchanged.
    if (text) fp::ApplyPauseToAll(steps_, text->toStdString());
    Refresh();
    SequencesSG->setFocus();
}

bool SequencesForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ToolbarPN && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const auto both = Qt::ShiftModifier | Qt::ControlModifier;
        // Both Shift and Control must be held, though other modifiers may also be down; returning
        // true keeps the press from the panel.
        if (press->button() == Qt::LeftButton && (press->modifiers() & both) == both) {
            ExportTestScriptClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SequencesForm::ExportTestScript(const QString& path) const {
    // Any std::exception from writing the file reaches the caller; the click handler shows it as
    // an action error.
    fp::SaveTestScript(path.toStdString(), steps_);
}

void SequencesForm::ExportTestScriptClick() {
    QString path = QFileDialog::getSaveFileName(
        this, QString::fromUtf8(fp::kTestScriptTitle),
        QDir(SettingsFolder()).filePath(QString::fromLatin1(fp::kTestScriptFileName)),
        QtFileFilter(QString::fromUtf8(fp::kTestScriptFilter)));
    if (path.isEmpty()) return;
    // A bare name such as "report" becomes "report.tdf", while "a.txt" keeps its own suffix.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".tdf");
    try {
        ExportTestScript(path);
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
    }
}

}  // namespace fpservice
