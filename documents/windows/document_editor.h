#pragma once

#include <QString>
#include <functional>
#include <string>

#include "shell/document_window.h"

class QTableWidget;
class QWidget;

namespace fpdocs {

// What the document editors share: the file a document is kept in, whether it changed since
// it was loaded or saved, saving it (under a name asked for while it has none), and the pop-up
// menu of its lines.
class DocumentEditor : public fpservice::DocumentWindow {
public:
    void SaveDocument() override;
    void SaveDocumentAs();
    bool Modified() const override;
    const QString& FileName() const { return fileName_; }

protected:
    explicit DocumentEditor(QWidget& window) : window_(window) {}

    // The document as its file keeps it, written over `existing` (the bytes of the file it
    // replaces, whose keys it does not know are kept).
    virtual std::string WriteDocument(const std::string& existing) const = 0;
    // The name of a document never saved, the open dialog's filter and the default suffix.
    virtual QString NewName() const = 0;
    virtual QString FileFilter() const = 0;
    virtual QString DefaultSuffix() const = 0;

    // The document now is what `name` holds; the window's title shows the file's name.
    void SetFileName(const QString& name);
    // The lines' pop-up menu: send the document, cancel the receipt.
    static void AddLinesMenu(QTableWidget* lines, const QString& sendCaption,
                             const std::function<void()>& send,
                             const std::function<void()>& cancel);

private:
    // Keys of the file that the document does not know are kept.
    void WriteTo(const QString& path) const;

    QWidget& window_;
    QString fileName_;
    std::string saved_;  // the document as last loaded or saved
};

}  // namespace fpdocs
