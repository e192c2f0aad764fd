/*
 * A dialog holding a single rich text editor frame, built over the given engine and laid out to
 * fill the window, at an initial size of 760 by 420.
 */
#include "graphics/windows/formatted_text_window.h"

#include <QVBoxLayout>

#include "graphics/windows/printer_link.h"
#include "graphics/windows/rtf_editor_frame.h"

namespace fpservice::gfxwin {

FormattedTextWindow::FormattedTextWindow(fp::TFS115& engine, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormattedTextWindow"));
    setWindowTitle(Utf8("Tekst sformatowany"));
    Editor = new TRTFEditorFrame(&engine, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Editor);
    resize(760, 420);
}

}  // namespace fpservice::gfxwin
