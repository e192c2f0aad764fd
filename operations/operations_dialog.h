#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/ini_file.h"
#include "frameio/tfs115_frame_engine.h"
#include "operations/operations_recording.h"

class QLabel;
class QPlainTextEdit;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace fp {
class TFS115;
}

namespace fpservice {

class OperationPages;
class QtEngineHost;
class TBasicFrame;
class TOptionsDlg;
class SentSequencePage;

// "Operacje sterujące drukarki fiskalnej": every printer operation, a tree on the left and
// the selected operation's page on the right, with the tool bar of recorded steps.
class TOperationsDlg : public QDialog {
    Q_OBJECT

public:
    // `frameSettingsPath`: the frame settings file (read now, written when the dialog goes).
    TOperationsDlg(fp::TFS115& engine, QtEngineHost& host, TOptionsDlg* options,
                   const QString& frameSettingsPath, QWidget* parent = nullptr);
    ~TOperationsDlg() override;

    QTabWidget* TreePageControlPC = nullptr;
    QToolButton* ConfigureCOMSbt = nullptr;
    QToolButton* RecordBT = nullptr;
    QToolButton* PlayBT = nullptr;
    QToolButton* RepeatBT = nullptr;
    QToolButton* StopBT = nullptr;
    QToolButton* ShowOperationsBT = nullptr;
    QToolButton* LoadOperationsBT = nullptr;
    QToolButton* SaveOperationsBT = nullptr;
    QTreeWidget* Tree = nullptr;
    QStackedWidget* PageControl = nullptr;
    QLabel* TimePanel = nullptr;
    // The link's state while the printer is busy, as the main window's status bar shows it.
    QLabel* StatusPanel = nullptr;
    QPlainTextEdit* SendSequenceME = nullptr;

    // The page of an operation number (also pages without a tree node), or null.
    QWidget* Page(int tag) const;
    TBasicFrame* Frame(int tag) const;
    // The tree node of an operation, or null when it is not shown.
    QTreeWidgetItem* Node(int tag) const;
    // The number stored in a node: negative for groups.
    static int NodeNumber(const QTreeWidgetItem* item);
    // Selects the operation's node (as a click does); false when it is not in the tree.
    bool SelectOperation(int tag);
    int CurrentTag() const;

    fp::ops::FrameEngine& FrameEngine() { return *frameEngine_; }

    // Recording, replay and the step editor of the sequences window.
    OperationsRecording& Recorder() { return *recording_; }

    // What the recording side borrows.
    QtEngineHost& Host() { return host_; }
    OperationPages& Pages() { return *pages_; }
    QSplitter* Splitter() const { return splitter_; }
    void UpdateToolbar();

public slots:
    void TreeChange();
    void ConfigureCOMSbtClick();
    void SendSequenceMEChange();

protected:
    void changeEvent(QEvent* event) override;
    // Tab goes round the tree, the page's inputs and then its buttons.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildToolbar(QWidget* sheet);
    void BuildTree();
    void PrepareFrames();
    // The size that shows every caption whole, or the one the user left it at.
    void RestoreGeometry();
    void SaveGeometry();
    void HookEngine();
    // After a failed action of page `tag`: its failure in the status panel.
    void ShowFailure(int tag, const QString& failure);
    // The tree, then what can take the focus on the shown page, its action buttons last.
    QList<QWidget*> TabStops() const;
    // The shown page's own reads, once the selection has come to rest on it.
    void ShowPageRested();

    fp::TFS115& engine_;
    QtEngineHost& host_;
    TOptionsDlg* options_;
    std::unique_ptr<fp::ops::Tfs115FrameEngine> frameEngine_;
    fp::IniFile frameSettings_;
    std::string frameSettingsText_;
    std::unique_ptr<OperationPages> pages_;
    QSplitter* splitter_ = nullptr;
    bool shown_ = false;
    // Arrow keys pass pages on their way: a page reads the printer only when the selection
    // rests on it (a click, Enter, or a moment without moving).
    QTimer* restTimer_ = nullptr;
    int restingTag_ = -1;
    // The engine is writing the sent view: only its writes are packets that went out.
    bool engineWriting_ = false;
    OperationsRecording* recording_ = nullptr;
};

}  // namespace fpservice
