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
#include "sequences/model/recorder.h"
#include "sequences/model/step.h"
#include "sequences/model/step_editor.h"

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
class TSentSequencePage;

// "Operacje sterujące drukarki fiskalnej": every printer operation, a tree on the left and
// the selected operation's page on the right. It is the editor of recorded steps too.
class TOperationsDlg : public QDialog, public fp::StepEditor {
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

    bool Recording() const { return recorder_.Recording(); }
    bool Playing() const { return playing_; }
    // Replay: the tree is locked while playing. A step that fails ends the replay and brings
    // the dialog back to idle.
    void BeginPlaying();
    void EndPlaying();
    bool PlayStep(const std::function<void()>& step);

    // The recorded sequence.
    const fp::Sequence& Steps() const { return steps_; }
    void SetSteps(fp::Sequence steps);
    // "Zarejestrowane operacje": edits `steps` (a copy); true when closed with OK. Without
    // it the toolbar's Show does nothing and Save writes the list as it is.
    using SequencesWindow = std::function<bool(fp::Sequence& steps, bool withCancel)>;
    void SetSequencesWindow(SequencesWindow window) { sequencesWindow_ = std::move(window); }
    // Replays the sequence `count` times with its pauses; an ENQ after every frame.
    void Play(int count);
    void LoadOperations(const QString& path);
    void SaveOperations(const QString& path);

    // The step made again on its page in a modal window ("Edycja sekwencji sterującej"): the
    // page's controls, and one step per packet its action builds, nothing sent. Empty when
    // cancelled.
    std::optional<fp::Sequence> EditSequenceStep(const fp::Step& step) override;
    // The catalogue in a modal window ("Wybór wstawianej operacji"): the chosen operation's
    // number, or nothing on cancel.
    std::optional<int> ChooseInsertedOperation() override;
    // The selected catalogue node's text, Windows-1250.
    std::string NodeText() const override;
    // The inputs of operation page `tag` as a step keeps them.
    std::vector<fp::SequenceControl> CaptureOperation(int tag) const override;

public slots:
    void TreeChange();
    void ConfigureCOMSbtClick();
    void RecordBTClick();
    void PlayBTClick();
    void RepeatBTClick();
    void StopBTClick();
    void ShowOperationsBTClick();
    void LoadOperationsBTClick();
    void SaveOperationsBTClick();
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
    void UpdateToolbar();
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
    bool playing_ = false;
    bool choosing_ = false;
    // Arrow keys pass pages on their way: a page reads the printer only when the selection
    // rests on it (a click, Enter, or a moment without moving).
    QTimer* restTimer_ = nullptr;
    int restingTag_ = -1;
    // Play() is on the stack: after a Stop it is still winding down, and no second replay
    // may start inside it.
    bool replayRunning_ = false;
    // The engine is writing the sent view: only its writes are packets that went out.
    bool engineWriting_ = false;
    fp::Sequence steps_;
    fp::Recorder recorder_;
    SequencesWindow sequencesWindow_;
};

}  // namespace fpservice
