#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sequences/model/recorder.h"
#include "sequences/model/step.h"
#include "sequences/model/step_editor.h"

namespace fp {
class TFS115;
}

namespace fpservice {

class TOperationsDlg;

// The operations dialog's recorded steps: recording what its pages send, replaying them,
// keeping them in ".opr" files, and remaking a step on its page (or choosing a new one from
// the tree) for the sequences window. The dialog owns it and lends it its pages and tree.
class OperationsRecording : public QObject, public fp::StepEditor {
    Q_OBJECT

public:
    OperationsRecording(TOperationsDlg& dialog, fp::TFS115& engine);

    bool Recording() const { return recorder_.Recording(); }
    bool Playing() const { return playing_; }
    // A replay still winding down after a Stop counts: no second one may start inside it.
    bool Replaying() const { return playing_ || replayRunning_; }
    // The tree is lent to "Wybór wstawianej operacji".
    bool Choosing() const { return choosing_; }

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

    // The tool bar's buttons.
    void Record();
    void Stop();
    void PlayOnce();
    void Repeat();
    void ShowOperations();
    void LoadOperationsFromFile();
    void SaveOperationsToFile();
    // The engine wrote the sent view: while recording, that becomes steps.
    void SentViewChanged();

private:
    TOperationsDlg& dialog_;
    fp::TFS115& engine_;
    bool playing_ = false;
    bool choosing_ = false;
    // Play() is on the stack: after a Stop it is still winding down, and no second replay
    // may start inside it.
    bool replayRunning_ = false;
    fp::Sequence steps_;
    fp::Recorder recorder_;
    SequencesWindow sequencesWindow_;
};

}  // namespace fpservice
