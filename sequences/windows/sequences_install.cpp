#include "sequences/windows/sequences_install.h"

#include <QMdiSubWindow>
#include <QPointer>

#include "core/errors.h"
#include "core/scope_guard.h"
#include "sequences/windows/sequence_list_window.h"
#include "sequences/windows/sequences_window.h"
#include "shell/document_window.h"
#include "shell/main_window.h"
#include "shell/service_program.h"

namespace fpservice {

StepsWindow InstallSequenceWindows(ServiceProgram& program, fp::StepEditor& editor,
                                   QWidget* owner) {
    // One window, made with the program; each showing starts from a fresh copy.
    QPointer<SequencesForm> form = new SequencesForm(editor, owner);
    auto edit = [form](fp::Sequence& steps, bool withCancel) {
        return form && form->Edit(steps, withCancel);
    };
    QPointer<TMainForm> main = &program.MainWindow();
    // A generator window on the file, or the reason there is none.
    auto openGenerator = [main](const std::string& path) -> QWidget* {
        QWidget* editor = main ? main->NewDocument(kGenerator) : nullptr;
        auto* document = dynamic_cast<DocumentWindow*>(editor);
        if (!document)
            throw fp::Error("Generator paragonów nie jest dostępny w tej wersji programu.");
        try {
            document->LoadDocument(QString::fromStdString(path));
        } catch (...) {
            editor->parentWidget()->close();
            throw;
        }
        return editor;
    };
    // A list's generator step: load, generate, close, whatever happens on the way.
    auto runGenerator = [openGenerator](const std::string& path) {
        QPointer<QWidget> editor = openGenerator(path);
        const fp::ScopeGuard close([&] {
            if (editor) editor->parentWidget()->close();
        });
        dynamic_cast<DocumentWindow&>(*editor).SendDocument();
    };
    TSequetionForm::Services services{
        .engine = &program.Engine(),
        .messages = &program.MessageDialog(),
        .editSteps = edit,
        .runGenerator = runGenerator,
        .openGenerator = [openGenerator](const std::string& path) { openGenerator(path); }};
    program.SetWindowOpener(QStringLiteral("Seqac"), [main, services] {
        // A new list window each time.
        auto* window = new TSequetionForm(services, main);
        window->show();
        window->raise();
        window->activateWindow();
    });
    return edit;
}

}  // namespace fpservice
