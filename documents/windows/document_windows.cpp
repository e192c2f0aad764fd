/*
 * Connects the four document editors to the main window. Each document type registers a factory,
 * and each factory builds an EditorContext bound to the engine it is handed. The context's
 * version-changed and open-file callbacks lead back to the main window.
 */
#include "documents/windows/document_windows.h"

#include <QAction>

#include "documents/windows/bgen_form.h"
#include "documents/windows/bill_form.h"
#include "documents/windows/invoice_form.h"
#include "documents/windows/pharm_receipt_form.h"
#include "shell/main_window.h"
#include "shell/service_program.h"

namespace fpdocs {

void InstallDocumentWindows(fpservice::ServiceProgram& program) {
    fpservice::TMainForm& main = program.MainWindow();
    // main is captured by reference, so every callback built here refers to the main window and is
    // valid only while that window exists.
    auto context = [&main](fp::TFS115& engine) {
        EditorContext c;
        c.engine = &engine;
        c.versionChanged = [&main] { main.ApplyPrinterVersion(); };
        // The editor's open command triggers the main window's FileOpen action, so it takes the
        // same path as the menu item.
        c.openFile = [&main] { main.Action(QStringLiteral("FileOpen"))->trigger(); };
        return c;
    };
    main.RegisterDocumentType(fpservice::kReceipt, [context](fp::TFS115& engine) -> QWidget* {
        return new TBillForm(context(engine));
    });
    main.RegisterDocumentType(fpservice::kInvoice, [context](fp::TFS115& engine) -> QWidget* {
        return new TInvoiceForm(context(engine));
    });
    main.RegisterDocumentType(fpservice::kPharmacyReceipt,
                              [context](fp::TFS115& engine) -> QWidget* {
                                  return new TPharmReceiptForm(context(engine));
                              });
    main.RegisterDocumentType(fpservice::kGenerator, [context](fp::TFS115& engine) -> QWidget* {
        return new TBGenForm(context(engine));
    });
    // One receipt window is open from the start.
    main.NewDocument(fpservice::kReceipt);
}

}  // namespace fpdocs
