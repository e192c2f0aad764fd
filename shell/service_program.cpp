#include "shell/service_program.h"

#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSplashScreen>
#include <QStatusBar>

#include "engine/tfs115.h"
#include "links/port_list.h"
#include "links/port_registry.h"
#include "shell/doc_types_dialog.h"
#include "shell/error_dialog.h"
#include "shell/hub_properties_dialog.h"
#include "shell/logo_picture.h"
#include "shell/main_window.h"
#include "shell/msg_dialog.h"
#include "shell/options_dialog.h"
#include "shell/program_title.h"
#include "shell/qt_polish_texts.h"
#include "shell/qt_text.h"
#include "shell/settings_paths.h"
#include "shell/wheel_guard.h"

namespace fpservice {

ServiceProgram::ServiceProgram(ServiceOptions options) {
    InstallQtPolishTexts();
    InstallWheelGuard();
    if (options.splash) {
        auto* splash = new QSplashScreen(LogoPicture(480, 240, true));
        splash_.reset(splash);
        splash->show();
        QCoreApplication::processEvents();
    }
    fp::PortRegistry& registry = options.registry ? *options.registry : fp::PortRegistry::Default();
    const QString path = options.settingsFile.isEmpty() ? SettingsFilePath() : options.settingsFile;
    const bool firstStart = !QFileInfo::exists(path);
    try {
        // The settings may hold what a technician typed for a printer: private from the start.
        settings_ = fp::IniFile(path.toStdString(), fp::NewFileMode::Private);
    } catch (const std::exception&) {
        // The defaults apply; a file that could not be read is not overwritten at exit.
        settings_ = fp::IniFile();
        settingsRead_ = false;
    }
    const std::optional<std::string> savedPort =
        settings_.ValueExists(kConfigurationSection, "CurrPort")
            ? std::optional(settings_.ReadString(kConfigurationSection, "CurrPort", ""))
            : std::nullopt;
    if (!options.port.isEmpty())
        settings_.WriteString(kConfigurationSection, "CurrPort", options.port.toStdString());
    // Most machines have no second serial port: on the first start a default one that is not
    // there is no choice to report in a box at every start.
    bool secondPortMissing = false;
    if (firstStart && !settings_.ValueExists(kConfigurationSection, "CurrPC2Port")) {
        const std::optional<std::string> com2 = registry.Resolve("COM2");
        if (!com2 || ::access(com2->c_str(), R_OK | W_OK) != 0) {
            settings_.WriteString(kConfigurationSection, "CurrPC2Port", "Brak");
            secondPortMissing = true;
        }
    }
    store_ = std::make_unique<fp::IniSettingsStore>(settings_, kConfigurationSection);

    main_ = std::make_unique<TMainForm>(settings_, registry, host_);
    host_.SetMainWindow(main_.get());
    engine_ = std::make_unique<fp::TFS115>(host_, *store_, &registry);
    main_->SetEngine(engine_.get());
    // A port given for this run that could not be opened is no choice to keep: unless another
    // is chosen meanwhile, the saved one stays.
    if (!options.port.isEmpty() && engine_->Settings().portName != options.port.toStdString())
        failedOverride_ = FailedOverride{savedPort, engine_->Settings().portName};
    // A saved TCP/IP link whose host did not answer stays the chosen link, closed: the
    // next "Otwórz port" tries again and the setting survives the run.
    const std::string saved = store_->ReadString("CurrPort", "COM1");
    if (saved == "TCP/IP" && engine_->Settings().portName != saved) {
        fp::EngineSettings chosen = engine_->Settings();
        chosen.portName = saved;
        engine_->ApplySettings(chosen);
        host_.PortClosed(saved);
    }

    messageDialog_ = new TMsgDlg(main_.get());
    errorDialog_ = new TZe115ErrorDlg(main_.get());
    host_.SetErrorDialog(errorDialog_);
    hubDialog_ = new TAXOCommHubPropForm(main_.get());
    docTypes_ = new TDocTypesDlg(main_.get());
    main_->SetDocTypesDialog(docTypes_);
    options_ = new TOptionsDlg(
        *engine_, [ports = &registry] { return fp::SerialPortNames(*ports); }, *hubDialog_,
        main_.get());
    main_->SetOptionsDialog(options_);
    // The same failure as the engine's own start is reported once.
    options_->Initialize([this](const QString& text) {
        if (text != host_.LastMessage()) ShowActionError(main_.get(), text);
    });
    main_->ApplyPrinterVersion();
    if (secondPortMissing) {
        const QString note = QStringLiteral(
            "Drugi port (PC2) COM2 nie istnieje: ustawiono \"Brak\" (zmiana w \"Ustawienia...\").");
        const QString shown = main_->statusBar()->currentMessage();
        main_->statusBar()->showMessage(shown.isEmpty() ? note
                                                        : shown + QStringLiteral("  ") + note);
    }
}

void ServiceProgram::SetWindowOpener(const QString& actionName, std::function<void()> open) {
    main_->SetWindowOpener(actionName, open);
    if (actionName != QLatin1String("FPOperations")) return;
    if (!open) return errorDialog_->SetOperationsOpener({});
    errorDialog_->SetOperationsOpener([this, open] {
        // A failure inside is shown; the error dialog stays usable.
        try {
            open();
        } catch (const std::exception& e) {
            ShowActionError(errorDialog_, FromEngine(e.what()));
        }
    });
}

void ServiceProgram::Show() {
    main_->show();
    if (auto* splash = static_cast<QSplashScreen*>(splash_.get())) splash->finish(main_.get());
    splash_.reset();
}

void ServiceProgram::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    if (main_->isVisible()) main_->close();
    const bool keepSavedPort =
        failedOverride_ && engine_ && engine_->Settings().portName == failedOverride_->after;
    engine_.reset();
    if (keepSavedPort) {
        if (failedOverride_->saved)
            settings_.WriteString(kConfigurationSection, "CurrPort", *failedOverride_->saved);
        else
            settings_.DeleteKey(kConfigurationSection, "CurrPort");
    }
    if (!settingsRead_) return;
    try {
        settings_.Save();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, ProgramTitle(), FromEngine(e.what()));
    }
}

ServiceProgram::~ServiceProgram() {
    Shutdown();
    host_.SetMainWindow(nullptr);
    host_.SetErrorDialog(nullptr);
    main_.reset();
}

}  // namespace fpservice
