// The header and QR code windows' file dialogs: a name typed without an extension gets the
// filter's, so the file is listed when it is opened again.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>

#include "graphics/windows/printout_header_window.h"
#include "graphics/windows/qr_code_window.h"
#include "tests/graphics/gui/windows_fixture.h"

using fpservice::gfxwin::PrintoutHeaderWindow;
using fpservice::gfxwin::TQRCodeForm;

namespace {

// Fixture whose Type helper answers the next file dialog by typing a name, and records the file
// names the dialog listed.
class FileDialogs : public gfxtest::GraphicsWindowsTest {
protected:
    void SetUp() override {
        GraphicsWindowsTest::SetUp();
        Start();
    }
    // Types `name` into the next file dialog; what it listed is kept in `listed`.
    void Type(const std::string& name) {
        modals->Then([this, name](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            // Pointing the dialog at the test folder makes its listing show the files the test
            // wrote.
            dialog->setDirectory(QString::fromStdString(dir.Path()));
            listed.clear();
            auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            // The folder is read in the background.
            if (view)
                static_cast<void>(QTest::qWaitFor(
                    [view] { return view->model()->rowCount(view->rootIndex()) > 0; }));
            // The view can be absent; then nothing is listed and listed stays empty.
            for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row)
                listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            edit->setText(QString::fromStdString(name));
            // Return accepts the typed name and closes the dialog with it.
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }
    QStringList listed;
};

TEST_F(FileDialogs, TheHeaderIsSavedWithItsExtensionAndListedWhenOpened) {
    auto* window = OpenWindow<PrintoutHeaderWindow>("HeaderEditor");
    Press(window->Example);
    // Example fills the header and shows a note; the note is cleared so the check after saving
    // sees only save messages.
    modals->Finish();
    modals->messages.clear();
    Type("naglowek");
    Press(window->Save);
    modals->Finish();
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    // The name typed without an extension gets the filter's ".txt", and no file with the bare name
    // is written.
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dir / "naglowek.txt")));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir / "naglowek")));

    Press(window->Clear);
    Type("naglowek.txt");
    Press(window->Open);
    modals->Finish();
    // The open dialog's filter listed the saved file, and the five lines of Example come back.
    EXPECT_TRUE(listed.contains(QStringLiteral("naglowek.txt"))) << listed.join(' ').toStdString();
    EXPECT_EQ(window->Header().LastUsedLine(), 5);
}

TEST_F(FileDialogs, TheQrCodeIsSavedAsABitmapFile) {
    auto* window = OpenWindow<TQRCodeForm>("QRCode");
    window->ServicemanSurname->setText(QStringLiteral("Kowalski"));
    Press(window->GenerateButton);
    Type("kod");
    Press(window->SaveButton);
    modals->Finish();
    // The typed "kod" is saved as kod.bmp.
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dir / "kod.bmp")));
}

}  // namespace
