/*
 * Saving and change tracking shared by the editors. The subclass's WriteDocument turns the
 * controls into file bytes, and WriteTo lays them over the file's current bytes. saved_ keeps the
 * same text written over nothing, so Modified can compare the controls against it. SetFileName
 * must follow a load or a save-as, so that the baseline and the title match the file.
 */
#include "documents/windows/document_editor.h"

#include <QAction>
#include <QFileInfo>
#include <QTableWidget>
#include <QWidget>

#include "documents/model/receipt_file.h"
#include "documents/windows/editor_support.h"

namespace fpdocs {

void DocumentEditor::SaveDocument() {
    // A document still under its new-document name has no file yet, so saving goes through the
    // save-as dialog instead.
    if (fileName_ == NewName()) return SaveDocumentAs();
    WriteTo(fileName_);
    saved_ = WriteDocument({});
}

void DocumentEditor::SaveDocumentAs() {
    const QString path = AskSavePath(&window_, FileFilter(), DefaultSuffix(), fileName_);
    if (path.isEmpty()) return;
    WriteTo(path);
    SetFileName(path);
}

bool DocumentEditor::Modified() const {
    // Both sides are written over empty bytes, so only the document's own keys take part in the
    // comparison.
    return WriteDocument({}) != saved_;
}

void DocumentEditor::WriteTo(const QString& path) const {
    fp::doc::WriteFileBytes(NativePath(path), WriteDocument(ExistingBytes(path)));
}

void DocumentEditor::SetFileName(const QString& name) {
    fileName_ = name;
    saved_ = WriteDocument({});
    window_.setWindowTitle(name == NewName() ? name : QFileInfo(name).fileName());
}

void DocumentEditor::AddLinesMenu(QTableWidget* lines, const QString& sendCaption,
                                  const std::function<void()>& send,
                                  const std::function<void()>& cancel) {
    lines->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* popupSend = new QAction(sendCaption, lines);
    popupSend->setObjectName(QStringLiteral("PopupSendItem"));
    QObject::connect(popupSend, &QAction::triggered, lines, send);
    auto* popupCancel = new QAction(QStringLiteral("Anuluj paragon"), lines);
    popupCancel->setObjectName(QStringLiteral("CancelReceiptItem"));
    QObject::connect(popupCancel, &QAction::triggered, lines, cancel);
    lines->addAction(popupSend);
    lines->addAction(popupCancel);
}

}  // namespace fpdocs
