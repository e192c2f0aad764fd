#pragma once

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <chrono>
#include <functional>

#include "shell/document_window.h"

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace fp {
class IniFile;
class PortRegistry;
class TFS115;
}  // namespace fp

namespace fpservice {

class QtEngineHost;
class TDocTypesDlg;
class HelpBrowser;
class TOptionsDlg;

// The program's main window: a document area, the tool bar of direct printer actions and
// ports, the menus and the status line.
class TMainForm : public QMainWindow {
public:
    TMainForm(fp::IniFile& settings, fp::PortRegistry& registry, QtEngineHost& host);
    ~TMainForm() override;

    void SetEngine(fp::TFS115* engine) { engine_ = engine; }
    void SetOptionsDialog(TOptionsDlg* dialog);
    void SetDocTypesDialog(TDocTypesDlg* dialog);
    // The window behind an action that comes from elsewhere (operations dialog, sequences,
    // advertisement editor); without one the action stays visible but disabled.
    void SetWindowOpener(const QString& actionName, std::function<void()> open);
    // A document editor type; its "new" actions and the open dialog become available.
    void RegisterDocumentType(int type, DocumentFactory factory);
    QWidget* NewDocument(int type);

    QAction* Action(const QString& name) const;
    QMenu* PortMenu() const { return comMenu_; }
    QTimer* BeepTimer() const { return beepTimer_; }
    // The pause between the three beeps (a test takes a shorter one than the real 750 ms).
    std::chrono::milliseconds BeepGap() const { return beepGap_; }
    void SetBeepGap(std::chrono::milliseconds gap) { beepGap_ = gap; }
    QToolBar* ToolBar() const { return toolBar_; }
    QMdiArea* DocumentArea() const { return mdi_; }
    bool InHelpMode() const { return helpMode_; }

    // What the engine shows of its links.
    void ShowPortOpened(const QString& name, bool hubLink, bool serial);
    void ShowPortClosed(const QString& name);
    void SetProgress(int percent);
    void SetStatusText(const QString& text);
    // Checks the printer version the engine holds (Polish or Macedonian).
    void ApplyPrinterVersion();
    // Runs one user action: Esc from before does not count, failures are shown.
    void RunAction(const std::function<void()>& action);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Asks to save a document window's unsaved edits; false when it is to stay open.
    bool MayCloseDocument(QMdiSubWindow* window);
    bool answered_ = false;  // the program is ending: its documents were asked about

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusLine();
    QAction* AddAction(const char* name, const QString& caption, const QString& hint = {});
    void UpdateDocumentActions();
    void UpdateWindowMenu();
    void TileChildren(Qt::Orientation orientation);
    void ArrangeIcons();

    // Ports.
    void PopupPortMenu();
    void FillPortMenu();
    void PortMenuItemClick(QAction* item);

    // Direct printer actions and other handlers.
    void ConnectActions();
    void FileNewClick();
    void FileOpenClick();
    void SetPrinterVersion(int version);
    void StartHelpMode();
    void EndHelpMode(bool showTopic, const QPoint& globalPos);
    void ToolBarMouseDown(QMouseEvent* event);
    void BeepTimerTimer();
    void BeepThreeTimes(int left);
    void ShowHelpTopic(int topic);

    fp::IniFile& settings_;
    fp::PortRegistry& registry_;
    QtEngineHost& host_;
    fp::TFS115* engine_ = nullptr;
    QPointer<TOptionsDlg> options_;
    QPointer<TDocTypesDlg> docTypes_;
    QPointer<HelpBrowser> help_;

    QMap<QString, QAction*> actions_;
    QMap<QString, std::function<void()>> openers_;
    QMap<int, DocumentFactory> documentTypes_;
    QMdiArea* mdi_;
    QToolBar* toolBar_ = nullptr;
    QMenu* comMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QActionGroup* versionGroup_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* statusPanel_ = nullptr;
    QTimer* beepTimer_ = nullptr;
    bool beepArmed_ = false;
    std::chrono::milliseconds beepGap_{750};
    bool helpMode_ = false;
    QMetaObject::Connection appStateConnection_;
};

// The "Ustawienia..." hint shown from the window's creation on.
QString SettingsHint();

}  // namespace fpservice
