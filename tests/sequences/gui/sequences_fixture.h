#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "sequences/windows/sequences_install.h"
#include "sequences/windows/sequences_window.h"
#include "tests/operations/gui/operations_fixture.h"

namespace seqtest {

// The operations dialog on fpsim with the sequences windows installed.
class SequencesTest : public optest::OperationsTest {
protected:
    void SetUp() override {
        OperationsTest::SetUp();
        dialog->Recorder().SetSequencesWindow(
            fpservice::InstallSequenceWindows(*program, dialog->Recorder(), dialog));
        form = dialog->findChild<fpservice::SequencesForm*>();
        ASSERT_NE(form, nullptr);
    }

    // The frames fpsim received (journal lines of ESC "P" frames) from line `from` on, once
    // at least `expected` of them are there (the journal may lag behind the replies).
    std::vector<std::string> FramesSince(std::size_t from, std::size_t expected = 0) const {
        if (expected > 0) {
            const std::vector<std::string> lines = sim->Journal();
            int before = 0;
            for (std::size_t i = 0; i < from && i < lines.size(); ++i)
                before += lines[i].starts_with("<ESC>P");
            sim->JournalCount("<ESC>P", before + int(expected));
        }
        std::vector<std::string> frames;
        const std::vector<std::string> lines = sim->Journal();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].starts_with("<ESC>P")) frames.push_back(lines[i]);
        return frames;
    }

    static void TypeFileName(QWidget* window, const std::string& name) {
        auto* edit = window->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromStdString(name));
        QTest::keyClick(edit, Qt::Key_Return);
    }

    static void ClickChild(QWidget* window, const char* name) {
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        shelltest::Click(button);
    }

    // A click on a tool bar button of the dialog, modal windows answered by the script.
    void Toolbar(QWidget* button) {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        shelltest::Click(button);
        modals->Finish();
        shelltest::Settle();
    }

    fpservice::SequencesForm* form = nullptr;
};

}  // namespace seqtest
