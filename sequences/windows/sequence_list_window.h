#pragma once

#include <QWidget>
#include <functional>

#include "sequences/model/sequence_list.h"
#include "sequences/model/step.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace fp {
class TFS115;
}

namespace fpservice {

class TMsgDlg;

// "Sekwencje": a printer test script of messages, operations files and generator files, kept
// as an XML list (.lpr) and played from the selected step on.
class TSequetionForm : public QWidget {
    Q_OBJECT

public:
    struct Services {
        fp::TFS115* engine = nullptr;
        TMsgDlg* messages = nullptr;
        // "Zarejestrowane operacje" on an operations file's steps; true on OK.
        std::function<bool(fp::Sequence&, bool withCancel)> editSteps{};
        // Runs a generator file; empty when this program has no generator window.
        std::function<void(const std::string& path)> runGenerator{};
        // Opens a generator window on a file, for editing.
        std::function<void(const std::string& path)> openGenerator{};
    };

    explicit TSequetionForm(Services services, QWidget* parent = nullptr);

    QToolButton* LoadOperationsBT = nullptr;
    QToolButton* SaveOperationsBT = nullptr;
    QToolButton* PlayBT = nullptr;
    QToolButton* StopBT = nullptr;
    QToolButton* NewBT = nullptr;
    QToolButton* AddLprBt = nullptr;
    QToolButton* SeqDetailsBt = nullptr;
    QComboBox* TypeCB = nullptr;
    QPushButton* AddBT = nullptr;
    QPushButton* InsertBT = nullptr;
    QPushButton* ChangeBT = nullptr;
    QCheckBox* AllowEditChb = nullptr;
    QCheckBox* RepeatChb = nullptr;
    QPlainTextEdit* MsgMM = nullptr;
    QTableWidget* SequencesSG = nullptr;

    const fp::SequenceList& List() const { return list_; }
    const QString& ListFile() const { return listFile_; }
    bool Saved() const { return saved_; }
    bool Playing() const { return playing_; }

    void OpenList(const QString& path);
    void AddList(const QString& path);
    void SaveList(const QString& path);

public slots:
    void LoadOperationsBTClick();
    void SaveOperationsBTClick();
    void NewBTClick();
    void AddLprBtClick();
    void AddBTClick();
    void InsertBTClick();
    void ChangeBTClick();
    void SeqDetailsBtClick();
    void AllowEditChbClick();
    void PlayBTClick();
    void StopBTClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    void UpdateButtons();
    std::optional<std::size_t> CurrentItem() const;
    void RowClicked();
    // The item the "Typ" and the inputs describe; nothing when a file dialog was cancelled.
    std::optional<fp::ListItem> MakeItem(fp::ListItemKind kind);
    std::optional<std::string> ChooseFile(fp::ListItemKind kind);
    void AddAt(std::size_t at);
    void Changed();
    // "Czy zapisac zmiany?" for an unsaved list; false when the save failed.
    bool OfferSave();
    // A step's file outside the list's folder tree is used only when the user agrees.
    bool ConfirmOutside(const std::string& data);
    bool AskOutside(const std::string& path);
    // `suggested` is the file a save dialog starts on (else the last folder).
    QString ChooseListFile(bool save, const QString& suggested = {});

    friend class ListWindowHost;

    Services services_;
    fp::SequenceList list_;
    QString listFile_;
    bool saved_ = false;
    bool stop_ = false;
    bool playing_ = false;
};

}  // namespace fpservice
