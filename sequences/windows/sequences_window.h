#pragma once

#include <QDialog>

#include "sequences/model/step.h"
#include "sequences/model/step_editor.h"

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace fpservice {

// "Zarejestrowane operacje": the recorded steps listed, edited in place or on their pages,
// given pauses, and exported as a printer test script (Shift+Ctrl and a click on the tool
// bar panel).
class SequencesForm : public QDialog {
    Q_OBJECT

public:
    explicit SequencesForm(fp::StepEditor& editor, QWidget* parent = nullptr);

    // Shows `steps` (OK and Cancel, or OK alone); true when closed with OK, `steps` then
    // holds the edited list.
    bool Edit(fp::Sequence& steps, bool withCancel);

    const fp::Sequence& Steps() const { return steps_; }
    // The test script of the list as it stands.
    void ExportTestScript(const QString& path) const;

    QWidget* ToolbarPN = nullptr;
    QTableWidget* SequencesSG = nullptr;
    QPushButton* AddBeforeBT = nullptr;
    QPushButton* AddAfterBT = nullptr;
    QPushButton* DeleteBT = nullptr;
    QPushButton* EditBT = nullptr;
    QPushButton* DelaysBT = nullptr;
    QPushButton* OKBT = nullptr;
    QPushButton* CancelBT = nullptr;

public slots:
    void AddBeforeBTClick();
    void AddAfterBTClick();
    void DeleteBTClick();
    void EditBTClick();
    void DelaysBTClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    // The current row when it holds a step.
    std::optional<std::size_t> CurrentStep() const;
    void Insert(bool after);
    // Runs the step editor on step `row`; the step becomes one step per packet. False when
    // cancelled.
    bool EditStep(std::size_t row);
    void CellChanged(QTableWidgetItem* item);
    void ExportTestScriptClick();

    fp::StepEditor& editor_;
    fp::Sequence steps_;
    bool filling_ = false;
};

}  // namespace fpservice
