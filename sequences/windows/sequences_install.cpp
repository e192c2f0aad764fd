#include "sequences/windows/sequences_install.h"

#include <QPointer>

#include "operations/operations_dialog.h"
#include "sequences/windows/sequences_window.h"
#include "shell/main_window.h"
#include "shell/service_program.h"

namespace fpservice {

void InstallSequenceWindows(ServiceProgram& program, TOperationsDlg& operations) {
    // One window, made with the program; each showing starts from a fresh copy.
    QPointer<TSequencesForm> form = new TSequencesForm(operations, &operations);
    operations.SetSequencesWindow([form](fp::Sequence& steps, bool withCancel) {
        return form && form->Edit(steps, withCancel);
    });
    (void)program;
}

}  // namespace fpservice
