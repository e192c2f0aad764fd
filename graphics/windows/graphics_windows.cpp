/*
 * Registers one opener per named action with the service program, each building a graphics window,
 * parented to the main window, on its first call, then showing, raising and activating it. The
 * window is held by a QPointer, which becomes null once the window is destroyed, so the next call
 * after a close that deletes it builds a fresh window instead of touching a dead one.
 */
#include "graphics/windows/graphics_windows.h"

#include <QPointer>

#include "graphics/windows/advert_editor_window.h"
#include "graphics/windows/formatted_text_window.h"
#include "graphics/windows/printout_graphic_window.h"
#include "graphics/windows/printout_header_window.h"
#include "graphics/windows/qr_code_window.h"
#include "shell/main_window.h"
#include "shell/service_program.h"

namespace fpservice {

namespace {

template <typename Make>
void Opener(ServiceProgram& program, const char* action, Make make) {
    // The shared_ptr makes every copy of the opener lambda see one and the same pointer, so the
    // built window is remembered between calls.
    auto window = std::make_shared<QPointer<QWidget>>();
    program.SetWindowOpener(QString::fromLatin1(action), [window, make] {
        if (!*window) *window = make();
        (*window)->show();
        (*window)->raise();
        (*window)->activateWindow();
    });
}

}  // namespace

void InstallGraphicsWindows(ServiceProgram& program) {
    ServiceProgram* p = &program;
    Opener(program, "HeaderEditor", [p]() -> QWidget* {
        return new gfxwin::PrintoutHeaderWindow(p->Engine(), p->Settings(), &p->MainWindow());
    });
    Opener(program, "GraphicPrintouts", [p]() -> QWidget* {
        return new gfxwin::PrintoutGraphicWindow(p->Engine(), &p->MainWindow());
    });
    Opener(program, "QRCode", [p]() -> QWidget* {
        auto* form = new gfxwin::TQRCodeForm(&p->Engine(), &p->MainWindow());
        // Start runs once, right after the form is built, and not again each time the existing
        // form is reopened.
        form->Start();
        return form;
    });
    Opener(program, "FormattedText", [p]() -> QWidget* {
        return new gfxwin::FormattedTextWindow(p->Engine(), &p->MainWindow());
    });
    Opener(program, "AdvEditor", [p]() -> QWidget* {
        return new gfxwin::TCommercialEditorForm(p->Engine(), &p->MainWindow());
    });
}

}  // namespace fpservice
