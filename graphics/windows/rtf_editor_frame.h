#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "graphics/model/printer_text.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace fp {
class TFS115;
}

namespace fpservice::gfxwin {

class PrinterLink;

// A short text edited as the printer prints it: lines as wide as the paper in characters,
// each left, centred or right and optionally bold (bold characters print at the printer's
// bold factor). Every line of the editor, as it wraps on screen, is a line of the printer.
class TRTFEditorFrame : public QWidget {
    Q_OBJECT
public:
    // Without an engine the printer type cannot be detected.
    explicit TRTFEditorFrame(fp::TFS115* engine, QWidget* parent = nullptr);
    ~TRTFEditorFrame() override;

    // The printer text (Windows-1250): lines separated by LF, each with its codes.
    std::string RTFText() const;
    void SetRTFText(const std::string& text);

    int CharsPerLine() const { return type_.charsPerLine; }
    int BoldFactor() const { return type_.boldFactor; }

    // Each throws fp::Error with the user's message.
    void OpenFile(const QString& path);
    void SaveFile(const QString& path) const;
    void Detect();

    QComboBox* PrinterType;
    QLineEdit* Ruler;
    QTextEdit* RTF;
    QPushButton *Bold, *LeftJustify, *Center, *RightJustify;
    QPushButton *OpenRTF, *SaveRTF, *ReadButton;

private:
    void TypeTyped(const QString& text);
    void LayOut();
    void SetBold(bool bold);
    void SetAlignment(Qt::Alignment alignment);
    void FollowSelection();
    int BasePixels() const { return 14; }

    std::unique_ptr<PrinterLink> link_;
    fp::gfx::ResolvedPrinterType type_;
    bool busy_ = false;  // our own changes of the editor and the type box
};

}  // namespace fpservice::gfxwin
