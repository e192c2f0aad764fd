#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace fp {
class TFS115;
}

namespace fpservice {

// What the main window asks of a document editor (receipt, pharmacy receipt, invoice,
// generator). Editors are QWidgets that also implement this.
class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;
    virtual void LoadDocument(const QString& path) = 0;
    virtual void SaveDocument() = 0;
    virtual void SendDocument() = 0;
    // True when the document differs from what was last loaded or saved.
    virtual bool Modified() const { return false; }
};

// Document types of the "Nowy" menu and the open dialog.
enum DocumentType { kReceipt = 1, kPharmacyReceipt = 2, kInvoice = 3, kGenerator = 4 };

// Makes a new editor of one type (a QWidget implementing DocumentWindow).
using DocumentFactory = std::function<QWidget*(fp::TFS115& engine)>;

}  // namespace fpservice
