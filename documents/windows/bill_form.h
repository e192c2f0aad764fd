#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "documents/model/receipt.h"
#include "documents/model/send_plan.h"
#include "documents/windows/document_editor.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace fp {
class TFS115;
}

namespace fpdocs {

// What an editor needs of the program around it.
struct EditorContext {
    fp::TFS115* engine = nullptr;
    // The engine's printer version changed (a file named another one).
    std::function<void()> versionChanged;
    // "Otwórz...": the main window's open command.
    std::function<void()> openFile;
};

// The program's document settings as the engine holds them.
fp::doc::DocumentSettings DocumentSettingsOf(const fp::TFS115& engine);

// The receipt editor: sale lines, deposits, a whole-receipt discount, payments and closing
// options, kept in ".par" files and sent to the printer.
class TBillForm : public QWidget, public DocumentEditor {
public:
    explicit TBillForm(EditorContext context, QWidget* parent = nullptr);

    void LoadDocument(const QString& path) override;
    void SendDocument() override;

    // The receipt as the controls hold it, and back.
    fp::doc::Receipt Collect() const;
    void Show(const fp::doc::Receipt& receipt);
    fp::doc::PrinterVersion LayoutVersion() const { return version_; }

    // "Podlicz", "Wstaw linię", "Usun linię", "Kontrola bazy danych", "Anuluj paragon".
    void CalculateClick();
    void InsertLineClick();
    void DeleteLineClick();
    void DatabaseCheckClick();
    void CancelReceiptClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // What an invoice does differently.
    QString NewName() const override;
    QString FileFilter() const override;
    QString DefaultSuffix() const override;
    // The file's text into the controls; the version it names is returned.
    virtual fp::doc::PrinterVersion ReadDocument(const std::string& bytes);
    std::string WriteDocument(const std::string& existing) const override;
    virtual fp::doc::SendPlan BuildPlan() const;

    bool Cyrillic() const { return version_ == fp::doc::PrinterVersion::Macedonian; }
    // Lays the lists and the payment grid out for a printer version.
    void LayOut(fp::doc::PrinterVersion version);
    // Runs a user action of the window: its failure is shown, the window stays usable.
    void Run(const std::function<void()>& action);
    fp::doc::SendOutcome SendPlan(const fp::doc::SendPlan& plan);
    fp::TFS115& Engine() const { return *context_.engine; }
    // A caption the program keeps in Windows-1250.
    QString ProgramText(const std::string& cp1250) const;

    EditorContext context_;
    fp::doc::PrinterVersion version_ = fp::doc::PrinterVersion::Polish;
    QVBoxLayout* extraArea_ = nullptr;  // an invoice's own fields
    QMenu* fileMenu_ = nullptr;

    QComboBox* receiptType_ = nullptr;
    QTableWidget* lines_ = nullptr;
    QPlainTextEdit* footer_ = nullptr;
    QLineEdit* discount_ = nullptr;
    QLabel* total_ = nullptr;
    QTableWidget* payments_ = nullptr;
    QLineEdit* cashier_ = nullptr;
    QLineEdit* copies_ = nullptr;
    QCheckBox* shortEnd_ = nullptr;
    QComboBox* endType_ = nullptr;
    QComboBox* closeMode_ = nullptr;
    QCheckBox* printNip_ = nullptr;
    QLineEdit* nip_ = nullptr;
    QPushButton* stop_ = nullptr;
    QProgressBar* progress_ = nullptr;

private:
    void Build();
    void ShowPayments(const fp::doc::Receipt& receipt);
};

}  // namespace fpdocs
