#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "demo/command_catalogue.h"
#include "demo/command_runner.h"
#include "demo/demo_output.h"
#include "demo/demo_settings.h"
#include "demo/scenarios.h"
#include "printerlib/fiscal_printer.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace fpdemo {

class CodeView;
class PortConfigCombo;

// The Output pane: each report is a paragraph of the memo, painted at once.
class MemoOutput : public DemoOutput {
public:
    explicit MemoOutput(QPlainTextEdit* memo) : memo_(memo) {}
    void Add(const std::string& text) override;
    void Clear() override;
    void Repaint() override;

private:
    QPlainTextEdit* memo_;
};

// TAXOFiscalPrinterLibTest: the demo's window. It owns the library instance FP, the command
// catalogue and the tree; a press on a command runs it.
class TAXOFiscalPrinterLibTest : public QMainWindow {
    Q_OBJECT

public:
    // `settingsFile` is the window's INI file; `sourceFile` the sample source.
    TAXOFiscalPrinterLibTest(std::unique_ptr<fplib::IAXOFiscalPrinter> fp, std::string settingsFile,
                             std::string sourceFile, std::string portEditorSettingsFile,
                             QWidget* parent = nullptr);
    ~TAXOFiscalPrinterLibTest() override;

    fplib::IAXOFiscalPrinter& Printer() { return *FP; }
    QTreeWidget* Tree() const { return CommandsTree_; }
    QPlainTextEdit* Memo() const { return Memo_; }
    CodeView* MethodSource() const { return MethodSource_; }
    CodeView* FullSource() const { return FullSource_; }
    QPlainTextEdit* TransmissionLog() const { return TransmissionLog_; }
    QComboBox* PrinterDriver() const;
    QComboBox* PortConfigString() const;
    QCheckBox* LogTransmission() const { return LogTransmission_; }
    QLineEdit* LogFolderName() const { return LogFolderName_; }
    QTabWidget* Pages() const { return Pages_; }
    bool Activated() const { return Activated_; }

    // The tree node of a handler name.
    QTreeWidgetItem* FindItem(const std::string& method) const;

    // The editor normally asks the user; tests hand in their own.
    std::function<bool(std::string& config)> editPortConfigString;

    void ApplyControlSettings();
    void ReadControlSettings();
    void RefreshLogClick();
    // First activation: opens the port once, greets on the external display, closes it.
    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A press anywhere on a row of the tree, its expand arrow included, runs the command.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void FillTree();
    void RestoreSettings();
    void StoreAllSettings();
    void Store(const std::string& key, const std::string& value);
    std::string PortTextToStore() const;
    void CommandsTreeMouseDown(QTreeWidgetItem* item);
    void UpdatePrinterDriver();
    void PortConfigStringDropDown();
    void ShowLogClick();
    void ClearTransmissionLogClick();
    void ChooseLogFolder();

    std::unique_ptr<fplib::IAXOFiscalPrinter> FP;
    TCommands Commands;
    bool Activated_ = false;
    bool loading_ = true;
    std::string settingsFile_;
    std::string sourceFile_;
    std::string portEditorSettingsFile_;
    std::vector<std::string> source_;
    // The port text the first activation could not open and cleared from the box.
    std::string unopenedPortText_;

    QComboBox* PrinterDriver_ = nullptr;
    PortConfigCombo* PortConfigString_ = nullptr;
    QCheckBox* LogTransmission_ = nullptr;
    QLineEdit* LogFolderName_ = nullptr;
    QSplitter* Splitter_ = nullptr;
    QTreeWidget* CommandsTree_ = nullptr;
    QTabWidget* Pages_ = nullptr;
    QPlainTextEdit* Memo_ = nullptr;
    CodeView* MethodSource_ = nullptr;
    CodeView* FullSource_ = nullptr;
    QPlainTextEdit* TransmissionLog_ = nullptr;
    QWidget* LogPage_ = nullptr;

    std::unique_ptr<MemoOutput> output_;
    std::unique_ptr<DemoScenarios> scenarios_;
    std::unique_ptr<CommandRunner> runner_;
};

}  // namespace fpdemo
