#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "graphics/model/printout_header.h"
#include "graphics/windows/printer_link.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace fp {
class IniFile;
class TFS115;
}  // namespace fp

namespace fpservice::gfxwin {

class TPrintingDeviceDetectorFrame;

// "Nagłówek wydruku": the eight header lines, each a preview in the printer's fonts with its
// fields to edit; read from and sent to the printer, kept in text files, laid out by a wizard.
class PrintoutHeaderWindow : public QDialog {
    Q_OBJECT
public:
    // `settings` keeps the wizard's values.
    PrintoutHeaderWindow(fp::TFS115& engine, fp::IniFile& settings, QWidget* parent = nullptr);
    // The same editor as a part of another window (a page of the operations dialog), which
    // reads and sends through its own buttons: no printer until Attach, `charset` tells the
    // printer's letters, and the wizard keeps its values only once it has settings.
    PrintoutHeaderWindow(std::function<fp::PrinterCharset()> charset, QWidget* parent);
    // The printer the detector asks; null for none.
    void Attach(fp::TFS115* engine);
    void SetWizardSettings(fp::IniFile& settings) { settings_ = &settings; }

    // The checked "#a" packet of the header being edited.
    std::string HeaderPacket() const;
    // A reply to "^h" (or a header file's packet) into the editor, then checked.
    void LoadReply(const std::string& reply);

    fp::gfx::TPrintoutHeader& Header() { return header_; }

    // Each throws fp::Error with the user's message.
    void ReadHeader();
    // Before a fiscalization: the printer's header must pass the checks; a failure comes as
    // "Nieprawidłowy nagłówek wydruku (...)".
    void VerifyHeader();
    // Asks the printer for its width unless that has been done.
    void DetectOnce();
    void SendHeader();
    void OpenFile(const QString& path);
    void SaveFile(const QString& path);
    void ShowExample();
    void RunWizard();
    void ClearHeader();
    // Editing on this line (0-based) only, or off on all.
    void ToggleEditing(int line);
    void AddField(int line);
    void RefreshLine(int line);

    QPushButton *Read, *Send, *Open, *Save, *Example, *Wizard, *Clear;
    QPushButton *LeftAlign, *CenterAlign, *RightAlign;
    QPushButton *Bold, *DoubleHeight, *DoubleWidth, *Inverse;
    TPrintingDeviceDetectorFrame* Detector;

    struct FieldEditor {
        QComboBox* kind;
        QLineEdit* text;
        QPushButton* remove;
    };
    struct LineViewer {
        QLabel* preview;
        QPushButton* edit;
        QWidget* editors;
        QVBoxLayout* editorsLayout;
        QPushButton* addField;
        std::vector<FieldEditor> fields;
    };
    std::array<LineViewer, fp::gfx::kHeaderLines> Lines{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    fp::PrinterCharset Charset() const;
    PrinterLink& Link();
    fp::PrinterCharset ReplySet() const;
    void AfterParse();
    void ApplyWidth();
    void RebuildEditors(int line);
    void FollowLine(int line);
    void AlignmentClicked(fp::gfx::LineAlignment alignment);
    void AttributeClicked(QPushButton* button);

    std::optional<PrinterLink> link_;
    fp::IniFile* settings_ = nullptr;
    std::function<fp::PrinterCharset()> charset_;
    fp::gfx::TPrintoutHeader header_;
    bool following_ = false;  // the toolbar follows a line: no changes go back
};

}  // namespace fpservice::gfxwin
