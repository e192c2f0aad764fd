#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <array>
#include <functional>
#include <optional>

#include "graphics/model/advert_editor.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace fp {
class TFS115;
}

namespace fpservice::gfxwin {

// "Edytor reklam": a thin view over the advert model. Each object shows its main part and a
// lightened ghost on the screen area (132 x 64 display pixels, four editor pixels each); the
// process box edits the chosen process of the current object.
class TCommercialEditorForm : public QDialog {
    Q_OBJECT
public:
    explicit TCommercialEditorForm(fp::TFS115& engine, QWidget* parent = nullptr);

    // Each throws fp::Error with the user's message; a picture over 132 x 64 is refused with
    // "Maksymalne wymiary to 132x64".
    void InsertPicture(const QString& path);
    void InsertText(const QString& text);
    void LoadProject(const QString& folder);
    void SaveProject(const QString& folder) const;
    void Send();
    void ClearPrinter();
    void RemovePrinterProcesses();

    const fp::adv::AdvertEditor& Model() const { return model_; }
    // The part's widget for object slot n (main or ghost), nothing for a free slot.
    QWidget* Part(int slot, bool ghost) const;

    QWidget* MainPanel;
    QFrame* SelectShape;
    QFrame* SelectGhostShape;
    QPushButton* LoadBT;
    QPushButton* SaveBT;
    QPushButton* AddPictureBT;
    QPushButton* AddTextBT;
    QPushButton* SendBT;
    QPushButton* ClearBT;
    QPushButton* RemoveProcessesBT;
    QPushButton* PlayListBT;
    QListWidget* ItemsListView;
    QSpinBox* UpDownClipNo;
    QComboBox* ProcessNoCB;
    QLineEdit* StartEd;
    QLineEdit* StopEd;
    QLineEdit* RepeatEd;
    QLineEdit* PauseEd;
    QLineEdit* MoveFromEd;
    QLineEdit* MoveToEd;
    QLineEdit* StepEd;
    QLineEdit* AtribEd;
    QLineEdit* LayerEd;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Parts {
        QLabel* main = nullptr;
        QLabel* ghost = nullptr;
    };
    void Rebuild();
    void MakeParts(int slot);
    void PlaceParts();
    void FillFields();
    void StoreFields();
    void SelectItem(int row);
    QString ChooseFolder();

    fp::TFS115& engine_;
    fp::adv::AdvertEditor model_;
    std::array<Parts, fp::adv::kObjectSlots> parts_{};
    bool updating_ = false;
    std::optional<int> dragSlot_;
    bool dragGhost_ = false;
    QPoint grab_;
};

// The picture as the editor takes it: black where the colour is 0.
fp::gfx::MonoBitmap AdvertPicture(const QImage& image);

}  // namespace fpservice::gfxwin
