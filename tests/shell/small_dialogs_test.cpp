// The shell's small dialogs: ZE115 error dialog, message, document types, about, help, and
// the open dialog with its document type question.
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include "core/crc32.h"
#include "core/errors.h"
#include "engine/tfs115.h"
#include "shell/help_browser.h"
#include "shell/main_window.h"
#include "tests/shell/gui_support.h"

namespace shelltest {
namespace {

// Settings text in CRLF lines that names COM7 as the port and Brak for the second one; most tests
// start the program with it.
const std::string kCom7 = "CurrPort=COM7\r\nCurrPC2Port=Brak\r\n";

// Adds nothing, so dir, program and modals used below all come from ShellTest.
class SmallDialogsTest : public ShellTest {};

TEST_F(SmallDialogsTest, ErrorDialogListsTheSentLogAndSavesIt) {
    StartSim();
    // File dialogs start in the folder the settings name.
    const std::string documents = dir / "dokumenty";
    // A file is written under dokumenty so that the folder CurrDir names exists on disk.
    fptest::WriteText(documents + "/x", "");
    StartProgram(kCom7 + "CurrDir=" + documents + "\r\n");
    // Only commands sent while the sent log runs go into the dialog's list; the two clicks below
    // give the two lines asserted next.
    Engine().StartSentLog();
    ClickAction("FPOpenDrawer");
    ClickAction("FPCancel");
    auto& dialog = program->ErrorDialog();
    const QStringList lines = dialog.SentLines();
    ASSERT_EQ(lines.size(), 2);
    // The first line is the drawer command as sent, with its control bytes spelled out as <ESC>.
    EXPECT_TRUE(lines[0].startsWith("<ESC>P1$d <ESC>\\")) << lines[0].toStdString();
    Engine().StopSentLog();

    const std::string path = dir / "log";  // the .ssq suffix is added
    // Each Then handler takes the next modal window in turn; the nested one handles the file
    // dialog that the save button opens from inside the error dialog.
    modals->Then([&](QWidget* window) {
        ASSERT_EQ(window->windowTitle(), "Błąd ZE115");
        // The memo joins the logged lines with LF, while the saved file uses CRLF, as the last
        // check shows.
        EXPECT_EQ(window->findChild<QPlainTextEdit*>("SequencesMem")->toPlainText(),
                  lines.join("\n"));
        modals->Then([&](QWidget* save) {
            ASSERT_EQ(save->windowTitle(), "Zapisz wysłane sekwencje sterujące");
            auto* dialog = qobject_cast<QFileDialog*>(save);
            ASSERT_NE(dialog, nullptr);
            // The file dialog starts in the CurrDir folder from the settings.
            EXPECT_EQ(dialog->directory().absolutePath().toStdString(), documents);
            // Qt's own buttons speak Polish too.
            EXPECT_NE(BoxButton(save, "Anuluj"), nullptr);
            auto* name = save->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            // Typed at once: the completer's pop-up would take the Return key.
            name->setText(QString::fromStdString(path));
            QTest::keyClick(name, Qt::Key_Return);
        });
        Click(window->findChild<QWidget*>("SaveBtn"));
        // Saving leaves the error dialog open, so it still has to be dismissed with Anuluj.
        Click(BoxButton(window, "Anuluj"));
    });
    // The dialog runs modally, so the handlers queued above do the clicking while this call waits.
    program->Host().ShowErrorDialog();
    modals->Finish();
    // The .ssq suffix is added to the typed name, and each sent command becomes one CRLF-ended
    // line.
    EXPECT_EQ(fptest::ReadText(path + ".ssq"),
              (lines[0] + "\r\n" + lines[1] + "\r\n").toStdString());
}

TEST_F(SmallDialogsTest, OperationsWindowOnceItExists) {
    StartSim();
    StartProgram(kCom7);
    // The Sterowanie button in the error dialog stays disabled until an opener for FPOperations is
    // registered.
    QWidget* operations = BoxButton(&program->ErrorDialog(), "Sterowanie");
    ASSERT_NE(operations, nullptr);
    EXPECT_FALSE(operations->isEnabled());
    int opened = 0;
    // The opener counts its calls and throws fp::Error, so the test can see that the error's text
    // becomes a message box and does not escape the dialog.
    program->SetWindowOpener("FPOperations", [&] {
        ++opened;
        throw fp::Error("Nie ma jeszcze okna");
    });
    // Registering the opener enables both the main window's action and the dialog's button.
    EXPECT_TRUE(Main().Action("FPOperations")->isEnabled());
    EXPECT_TRUE(operations->isEnabled());
    modals->Then([&](QWidget* window) {
        Click(BoxButton(window, "Sterowanie"));
        Click(BoxButton(window, "Anuluj"));
    });
    program->Host().ShowErrorDialog();
    modals->Finish();
    EXPECT_EQ(opened, 1);
    // The thrown error's text is the one and only message shown.
    EXPECT_EQ(modals->messages, QStringList{"Nie ma jeszcze okna"});
}

TEST_F(SmallDialogsTest, MessageNeedsConfirmation) {
    fpservice::TMsgDlg dialog;
    modals->Then([](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), "Wiadomość");
        EXPECT_EQ(window->findChild<QLabel*>("MessageLabel")->text(), "Wymień papier");
        auto* ok = window->findChild<QPushButton*>("OkBtn");
        // OK follows the ConfirmCB checkbox on every toggle; the third click leaves it checked so
        // OK can be pressed.
        EXPECT_FALSE(ok->isEnabled());
        Click(window->findChild<QCheckBox*>("ConfirmCB"));
        EXPECT_TRUE(ok->isEnabled());
        Click(window->findChild<QCheckBox*>("ConfirmCB"));
        EXPECT_FALSE(ok->isEnabled());
        Click(window->findChild<QCheckBox*>("ConfirmCB"));
        Click(ok);
    });
    dialog.ShowModal("Wymień papier");
    // Shown again, it asks again.
    modals->Then([](QWidget* window) {
        // The same dialog object starts unchecked on its second showing, so a confirmation does
        // not carry over.
        EXPECT_FALSE(window->findChild<QCheckBox*>("ConfirmCB")->isChecked());
        EXPECT_FALSE(window->findChild<QPushButton*>("OkBtn")->isEnabled());
        // Closing the window instead of pressing OK also ends the modal call.
        window->close();
    });
    dialog.ShowModal("Drugi raz");
    modals->Finish();
}

TEST_F(SmallDialogsTest, DocumentTypeAnswers) {
    // Ask returns the chosen row counted from 1, and 0 when cancelled or closed: OK on the default
    // first row gives 1, a double click on row index 2 gives 3.
    fpservice::TDocTypesDlg dialog;
    struct {
        const char* name;
        std::function<void(QWidget*)> answer;
        int result;
    } cases[] = {
        {"OK on the first entry", [](QWidget* w) { Click(w->findChild<QWidget*>("OKBtn")); }, 1},
        {"double click",
         [](QWidget* w) {
             auto* list = w->findChild<QListWidget*>("DocTypesLB");
             QListWidgetItem* item = list->item(2);
             const QPoint at = list->visualItemRect(item).center();
             // The single click selects the row first, and the double click then accepts it.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
         },
         3},
        {"Anuluj", [](QWidget* w) { Click(w->findChild<QWidget*>("CancelBtn")); }, 0},
        {"closed", [](QWidget* w) { w->close(); }, 0},
    };
    // One dialog object is asked four times, so each answer must end its modal call before the
    // next handler can run.
    for (const auto& c : cases) {
        modals->Then(c.answer);
        EXPECT_EQ(dialog.Ask(), c.result) << c.name;
    }
    modals->Finish();
}

// A document editor stand-in for the open dialog.
class FakeDocument : public QWidget, public fpservice::DocumentWindow {
public:
    // Only LoadDocument keeps anything: the path the open dialog hands over, for Loaded to check.
    void LoadDocument(const QString& path) override { loaded = path; }
    void SaveDocument() override {}
    void SendDocument() override {}
    QString loaded;
};

class OpenDialogTest : public SmallDialogsTest {
protected:
    // The program with stand-in editors for the three document types.
    void Start(const std::string& configuration = kCom7) {
        StartSim();
        StartProgram(configuration);
        // FileOpen is disabled until a document type is registered.
        EXPECT_FALSE(Main().Action("FileOpen")->isEnabled()) << "no editors yet";
        for (int type : {1, 2, 3})
            Main().RegisterDocumentType(type, [this, type](fp::TFS115&) {
                made << type;
                return new FakeDocument;
            });
        EXPECT_TRUE(Main().Action("FileOpen")->isEnabled());
    }
    // "Otwórz": the file typed into the dialog, then `type` answers a type question if one
    // comes. The dialog's start folder and filters are kept in `folder` and `filters`.
    void Open(const std::string& path, std::function<void(QWidget*)> type = {}) {
        modals->Then([this, path](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            // Folder and filters are read before a name is typed, so they show the dialog as it
            // opened.
            folder = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->setText(QString::fromStdString(path));
            QTest::keyClick(name, Qt::Key_Return);
        });
        // A type question comes only for some files, so its handler is queued only when one is
        // given.
        if (type) modals->Then(type);
        ClickAction("FileOpen");
        modals->Finish();
    }
    // Returns the editor of the given document subwindow, or nullptr when there are fewer windows
    // or the widget is not a FakeDocument.
    FakeDocument* Loaded(qsizetype window) {
        const auto windows = Main().DocumentArea()->subWindowList();
        return window < windows.size() ? dynamic_cast<FakeDocument*>(windows[window]->widget())
                                       : nullptr;
    }

    QList<int> made;
    QString folder;
    QStringList filters;
};

TEST_F(OpenDialogTest, AnotherExtensionAsksTheTypeAndCancelOpensNothing) {
    Start();
    fptest::WriteText(dir / "dokument.txt", "x");
    // The .txt extension names no document type, so the type question appears; Anuluj there makes
    // no editor and no window.
    Open(dir / "dokument.txt", [](QWidget* w) { Click(w->findChild<QWidget*>("CancelBtn")); });
    EXPECT_TRUE(made.isEmpty());
    EXPECT_TRUE(Main().DocumentArea()->subWindowList().isEmpty());

    Open(dir / "dokument.txt", [](QWidget* w) {
        // Row 2 is the third entry, so the factory for type 3 is called.
        w->findChild<QListWidget*>("DocTypesLB")->setCurrentRow(2);
        Click(w->findChild<QWidget*>("OKBtn"));
    });
    EXPECT_EQ(made, QList<int>{3});
    ASSERT_NE(Loaded(0), nullptr);
    EXPECT_EQ(Loaded(0)->loaded, QString::fromStdString(dir / "dokument.txt"));
    // An open document enables FileSave.
    EXPECT_TRUE(Main().Action("FileSave")->isEnabled());

    // The folder of the opened file is written back to the settings as CurrDir once the program
    // stops.
    StopProgram();
    EXPECT_NE(SettingsText().find("CurrDir=" + dir.Path() + "\r\n"), std::string::npos)
        << SettingsText();
}

TEST_F(OpenDialogTest, EveryDocumentTypeIsOfferedAndTakenFromTheExtension) {
    Start();
    for (const char* file : {"paragon.par", "apteka.apt", "faktura.fv"})
        fptest::WriteText(dir / (std::string("docs/") + file), "x");
    for (const char* file : {"paragon.par", "apteka.apt", "faktura.fv"})
        Open(dir / (std::string("docs/") + file));
    // Each extension picks its type with no question asked: .par gives 1, .apt gives 2, .fv gives
    // 3.
    EXPECT_EQ(made, (QList<int>{1, 2, 3}));
    // The first filter joins all three extensions and the last takes any file.
    EXPECT_EQ(filters, (QStringList{"Dokumenty (*.par *.apt *.fv)", "Pliki paragonów (*.par)",
                                    "Pliki paragonów aptecznych (*.apt)", "Pliki faktur (*.fv)",
                                    "Wszystkie pliki (*)"}));
}

TEST_F(OpenDialogTest, TheChosenFolderIsKeptForTheNextDialogAtOnce) {
    // The first session: no folder in the settings yet.
    Start(kCom7);
    fptest::WriteText(dir / "docs/paragon.par", "x");
    fptest::WriteText(dir / "docs/drugi.par", "x");
    Open(dir / "docs/paragon.par");
    Open(dir / "docs/drugi.par");
    // The second dialog already starts in docs, so the folder chosen first is used within the same
    // session, before any settings are written.
    EXPECT_EQ(folder, QString::fromStdString(dir / "docs"));
    EXPECT_EQ(made.size(), 2);
}

TEST_F(SmallDialogsTest, AboutBoxShowsVersionAndChecksumOfTheProgram) {
    StartSim();
    StartProgram(kCom7);
    // The expected checksum is computed from the running test binary itself, in the same text form
    // the label shows.
    const std::string crc =
        fp::Crc32Text(fp::FileCrc32(QCoreApplication::applicationFilePath().toStdString()));
    ASSERT_NE(crc, "00000000");
    modals->Then([&](QWidget* about) {
        EXPECT_EQ(about->windowTitle(), "O programie");
        EXPECT_EQ(about->findChild<QLabel*>("Checksum")->text(),
                  "Suma kontrolna " + QString::fromStdString(crc));
        EXPECT_TRUE(about->findChild<QLabel*>("Version")->text().startsWith("Wersja "));
        EXPECT_EQ(about->findChild<QLabel*>("ProductName")->text(),
                  "Program serwisowy do drukarek fiskalnych");
        Click(about->findChild<QWidget*>("OKButton"));
    });
    ClickAction("HelpAbout");
    modals->Finish();
}

TEST_F(SmallDialogsTest, HelpContentsAndContextHelp) {
    StartSim();
    StartProgram(kCom7);
    // HelpContents opens the help text in its own window, which the test closes again.
    ClickAction("HelpContents");
    auto* browser = Main().findChild<QTextBrowser*>("HelpText");
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_TRUE(browser->toPlainText().contains("Wybierz port..."))
        << browser->toPlainText().toStdString();
    browser->window()->close();

    // Context help: the next click names the control; a topic below 100 opens its page.
    auto* target = new QLabel("pole", Main().DocumentArea());
    // Topic 7 is below 100, so the help click opens a browser page for it, and that page is the
    // one saying no page exists.
    target->setProperty("helpContext", 7);
    target->setGeometry(10, 10, 80, 20);
    target->show();
    ClickAction("HelpOn");
    EXPECT_TRUE(Main().InHelpMode());
    QWidget* help = Main().ToolBar()->findChild<QToolButton*>("HelpOnTB");
    // The click goes to the HelpOn tool button, at the target's centre mapped into the button's
    // coordinates.
    const QPoint at = help->mapFromGlobal(target->mapToGlobal(target->rect().center()));
    QTest::mouseClick(help, Qt::LeftButton, {}, at);
    // One help click ends help mode.
    EXPECT_FALSE(Main().InHelpMode());
    EXPECT_TRUE(browser->isVisible());
    EXPECT_TRUE(browser->toPlainText().contains("Brak strony pomocy dla tematu 7."));
    browser->window()->close();

    // Every button on the bar has a topic of its own, and its page is there.
    QSet<int> topics;
    for (QToolButton* button : Main().ToolBar()->findChildren<QToolButton*>()) {
        // Only buttons backed by an action are checked; each needs a topic of at least 100 and a
        // real help page.
        if (!button->defaultAction()) continue;
        const int topic = button->property("helpContext").toInt();
        EXPECT_GE(topic, 100) << button->objectName().toStdString() << " shows a pop-up topic";
        EXPECT_FALSE(fpservice::HelpPageHtml(topic).contains("Brak strony pomocy"))
            << button->objectName().toStdString();
        topics << topic;
    }
    // The set counts distinct topics, so at least eight different ones must be in use.
    EXPECT_GE(topics.size(), 8);

    // Over a button, the help click shows that button's topic as a pop-up.
    QString popupClass;
    modals->Then([&](QWidget* popup) {
        // The class name is taken before closing; QWhatsThat is the class of Qt's What's This
        // pop-up.
        popupClass = QString::fromLatin1(popup->metaObject()->className());
        popup->close();
    });
    ClickAction("HelpOn");
    QWidget* settings = ToolButton("Settings");
    QTest::mouseClick(help, Qt::LeftButton, {},
                      help->mapFromGlobal(settings->mapToGlobal(settings->rect().center())));
    modals->Finish();
    EXPECT_EQ(popupClass, "QWhatsThat");
    EXPECT_FALSE(Main().InHelpMode());
}

}  // namespace
}  // namespace shelltest
