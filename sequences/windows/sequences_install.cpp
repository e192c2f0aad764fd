#include "sequences/windows/sequences_install.h"

#include <QPointer>

#include "operations/operations_dialog.h"
#include "sequences/windows/sequence_list_window.h"
#include "sequences/windows/sequences_window.h"
#include "shell/main_window.h"
#include "shell/service_program.h"

namespace fpservice {

void InstallSequenceWindows(ServiceProgram& program, TOperationsDlg& operations) {
    // One window, made with the program; each showing starts from a fresh copy.
    QPointer<TSequencesForm> form = new TSequencesForm(operations, &operations);
    auto edit = [form](fp::Sequence& steps, bool withCancel) {
        return form && form->Edit(steps, withCancel);
    };
    operations.SetSequencesWindow(edit);
    TSequetionForm::Services services{.engine = &program.Engine(),
                                      .messages = &program.MessageDialog(),
                                      .editSteps = edit,
                                      .runGenerator = {}};
    QPointer<TMainForm> main = &program.MainWindow();
    program.SetWindowOpener(QStringLiteral("Seqac"), [main, services] {
        // A new list window each time.
        auto* window = new TSequetionForm(services, main);
        window->show();
        window->raise();
        window->activateWindow();
    });
}

}  // namespace fpservice
