#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/ini_file.h"
#include "shell/doc_types_dialog.h"
#include "shell/error_dialog.h"
#include "shell/hub_properties_dialog.h"
#include "shell/msg_dialog.h"
#include "shell/options_dialog.h"
#include "shell/qt_engine_host.h"

namespace fp {
class PortRegistry;
class TFS115;
}  // namespace fp

namespace fpservice {

class TMainForm;

struct ServiceOptions {
    QString settingsFile;                  // empty: ZE115Dg.Ini in the settings folder
    fp::PortRegistry* registry = nullptr;  // null: the default port registry
    QString port;                          // the main link to open instead of the saved one
    bool splash = true;
};

// The running program: the settings file, the engine and the windows, created in the
// program's start-up order and taken down in reverse, the settings saved last.
class ServiceProgram {
public:
    explicit ServiceProgram(ServiceOptions options = {});
    ~ServiceProgram();
    ServiceProgram(const ServiceProgram&) = delete;
    ServiceProgram& operator=(const ServiceProgram&) = delete;

    // Windows the program registers on top of the shell: "FPOperations" (also the error dialog's
    // "Sterowanie"), "Seqac", "AdvEditor".
    void SetWindowOpener(const QString& actionName, std::function<void()> open);
    // Shows the main window and lets go of the splash.
    void Show();
    // Closes the main window, writes the engine's settings and saves the file (once).
    void Shutdown();

    TMainForm& MainWindow() { return *main_; }
    fp::TFS115& Engine() { return *engine_; }
    QtEngineHost& Host() { return host_; }
    fp::IniFile& Settings() { return settings_; }
    TOptionsDlg& Options() { return *options_; }
    TZe115ErrorDlg& ErrorDialog() { return *errorDialog_; }
    TMsgDlg& MessageDialog() { return *messageDialog_; }
    TAXOCommHubPropForm& HubDialog() { return *hubDialog_; }
    TDocTypesDlg& DocTypesDialog() { return *docTypes_; }

private:
    fp::IniFile settings_;
    bool settingsRead_ = true;
    struct FailedOverride {
        std::optional<std::string> saved;  // the settings' port before the run
        std::string after;                 // the link the failure left
    };
    std::optional<FailedOverride> failedOverride_;
    std::unique_ptr<fp::IniSettingsStore> store_;
    QtEngineHost host_;
    std::unique_ptr<TMainForm> main_;
    std::unique_ptr<fp::TFS115> engine_;
    QPointer<TMsgDlg> messageDialog_;
    QPointer<TZe115ErrorDlg> errorDialog_;
    QPointer<TAXOCommHubPropForm> hubDialog_;
    QPointer<TDocTypesDlg> docTypes_;
    QPointer<TOptionsDlg> options_;
    std::unique_ptr<QWidget> splash_;
    bool shutDown_ = false;
};

}  // namespace fpservice
