#pragma once

#include <QDialog>

namespace fp {
class TFS115;
}

namespace fpservice::gfxwin {

class TRTFEditorFrame;

// The formatted printer text editor on its own: header documents (".vhd") composed, kept in
// files and their printer text shown.
class FormattedTextWindow : public QDialog {
    Q_OBJECT
public:
    explicit FormattedTextWindow(fp::TFS115& engine, QWidget* parent = nullptr);

    TRTFEditorFrame* Editor;
};

}  // namespace fpservice::gfxwin
