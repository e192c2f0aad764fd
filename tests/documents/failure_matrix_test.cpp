// Every face of the program that sends to the printer, against every fault fpsim can put on
// the answer that tells whether a command was done, in the error modes that read it: what the
// user is told, that the dialog's panel never says "OK" for a failure, and that no document is
// left open on the printer unless the printer cannot be reached to cancel it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "documents/windows/bgen_form.h"
#include "engine/engine_errors.h"
#include "operations/frames/cash/cash_frames.h"
#include "operations/operations_dialog.h"
#include "operations/operations_window.h"
#include "operations/pages/control_read_pages.h"
#include "shell/error_dialog.h"
#include "tests/documents/editor_fixture.h"
#include "tests/support/sim_faults.h"
#include "tests/support/temp_dir.h"

namespace doctest {
namespace {

using fp::ErrorHandlingMode;

enum class Face {
    ReadPage,   // "Zegar": a query read with its own reply
    SendPage,   // "Stan gotówki": a command with no reply
    Receipt,    // the receipt editor's send of a two-line receipt
    Generator,  // the generator window's run of one two-line receipt
};

// Gone: the printer answers no question any more, the ones after the failure included.
using fptest::Fault;
using fptest::FaultName;

// What the user is told of a fault.
enum class Told {
    Refusal,    // the printer's error: code 82 in the engine's words, or the error dialog
    Silence,    // the printer stopped answering
    LineFault,  // something that is no answer came
    LinkLost,   // the link went down (and came back)
    // Noise before a framed answer: passed over (the command was done, nothing is said), or
    // taken for a line fault (said, and the document closed); never a half of each.
    Noise,
};

struct Row {
    Face face;
    ErrorHandlingMode mode;
    Fault fault;
    Told told;
};

const char* FaceName(Face face) {
    switch (face) {
        case Face::ReadPage: return "ReadPage";
        case Face::SendPage: return "SendPage";
        case Face::Receipt: return "Receipt";
        case Face::Generator: return "Generator";
    }
    return "";
}

// The command the face sends, as fpsim names it, and how many of its kind go before the one
// struck: the receipt editor's plan begins with a cancel, the generator's receipt with its
// begin, each command followed by the mode's question.
struct Aim {
    std::string command;
    int before = 0;  // answers of the mode's question before the struck command's
};

Aim AimOf(Face face) {
    switch (face) {
        case Face::ReadPage: return {"#c", 0};
        case Face::SendPage: return {"#t", 0};
        case Face::Receipt: return {"$l", 2};    // 0$e, $h, then the first line
        case Face::Generator: return {"$l", 1};  // $h, then the first line
    }
    return {};
}

// The answer that tells whether the face's command was done: its own reply for a query; for
// a command without one the "#Z" report (mode 3), the ENQ answer (mode 0) or the full status
// (mode 1).
std::string StruckAnswer(const Row& row) {
    const Aim aim = AimOf(row.face);
    if (row.face == Face::ReadPage || row.mode == ErrorHandlingMode::DisplayAndCode)
        return "on=" + aim.command;
    const std::string question = row.mode == ErrorHandlingMode::Display ? "ENQ" : "#s";
    return "on=" + question + " after=" + std::to_string(aim.before);
}

std::string FaultCommand(const Row& row) {
    switch (row.fault) {
        case Fault::Refuse: return "fault refuse 1 82 on=" + AimOf(row.face).command;
        case Fault::NoReply: return "fault noreply 1 " + StruckAnswer(row);
        case Fault::Garbage: return "fault garbage 1 1 " + StruckAnswer(row);
        case Fault::Checksum: return "fault checksum 1 " + StruckAnswer(row);
        case Fault::Drop: return "fault drop 1 1 " + StruckAnswer(row);
        case Fault::Delay: return "fault delay 1 700 " + StruckAnswer(row);
        case Fault::Disconnect: return "fault disconnect 1 " + StruckAnswer(row);
        case Fault::Gone: return "fault noreply 100 " + StruckAnswer(row);
    }
    return {};
}

bool IsDocument(Face face) {
    return face == Face::Receipt || face == Face::Generator;
}

const char* const kPrinterError = "Kod błędu: 82";
const char* const kCancelled = "Dokument rozpoczęty na drukarce został anulowany.";
const char* const kMayBeOpen =
    "Drukarka nie odpowiada: dokument może pozostać otwarty na drukarce.";

std::string Receipt() {
    return "[Type]\r\nONLINE=1\r\nRETURN=0\r\nPRINTERVERSION=0\r\n\r\n"
           "[Bill lines]\r\n10=Chleb\r\n11=2\r\n12=A\r\n13=3.50\r\n14=\r\n"
           "20=Mleko\r\n21=1\r\n22=B\r\n23=2.99\r\n24=\r\n\r\n"
           "[Ending]\r\nCash=20\r\nBonus=0\r\nCashier=00A\r\nCopyCount=1\r\nShortEnd=1\r\n";
}

std::string GeneratorFile() {
    return "[Section]\r\nOption=0\r\n\r\n[Lines]\r\nOption=0\r\nLines=2\r\n\r\n"
           "[Sending]\r\nCopies=1\r\n\r\n[Calculations]\r\nCheck=0\r\n\r\n"
           "[Database]\r\n11=Chleb\r\n12=A\r\n13=3.50\r\n21=Mleko\r\n22=B\r\n23=2.99\r\n"
           "LinesCount=2\r\n";
}

class FailureMatrix : public EditorTest, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Start();
        const Row& row = GetParam();
        if (row.face == Face::ReadPage || row.face == Face::SendPage) {
            dialog = fpservice::InstallOperationsDialog(*program);
            ClickAction("FPOperations");
        }
        Engine().SetErrorHandlingMode(row.mode);
        // Short enough to keep the matrix quick, long enough for fpsim on a busy machine.
        Engine().SetReplyTimeout(500);
        // Every window that comes up is seen: a printer error's question is answered OK (stop),
        // the error dialog gives up its sent list.
        modals->Otherwise([this](QWidget* window) {
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                QAbstractButton* button = box->defaultButton();
                if (!button) button = box->buttons().value(0);
                if (box->text().startsWith("Drukarka zgłosiła błąd!"))
                    button = box->button(QMessageBox::Ok);
                Click(button);
                return;
            }
            if (auto* errors = dynamic_cast<fpservice::TZe115ErrorDlg*>(window))
                errorDialogSent = errors->SentLines();
            windows << window->objectName();
            window->close();
        });
    }

    // Sends what the face sends, with the row's fault armed just before.
    void Act() {
        const Row& row = GetParam();
        switch (row.face) {
            case Face::ReadPage: {
                ASSERT_TRUE(dialog->SelectOperation(23));
                Settle();
                auto* page = dynamic_cast<fpservice::ClockPage*>(dialog->Frame(23));
                ASSERT_NE(page, nullptr);
                Arm();
                Click(page->ActionButton);
                break;
            }
            case Face::SendPage: {
                ASSERT_TRUE(dialog->SelectOperation(14));
                Settle();
                auto* page = dynamic_cast<fpservice::TCashFrame*>(dialog->Frame(14));
                ASSERT_NE(page, nullptr);
                Arm();
                Click(page->ButtonSend);
                break;
            }
            case Face::Receipt: {
                const std::string path = dir / "matrix.par";
                fptest::WriteText(path, Receipt());
                OpenFile(path);
                Arm();
                ClickAction("FPSend");
                break;
            }
            case Face::Generator: {
                const std::string path = dir / "matrix.pgr";
                fptest::WriteText(path, GeneratorFile());
                auto* form =
                    dynamic_cast<fpdocs::TBGenForm*>(Main().NewDocument(fpservice::kGenerator));
                ASSERT_NE(form, nullptr);
                Settle();
                ChooseFile(path);
                shelltest::ClickMenuItem(*modals, form->findChild<QMenuBar*>(),
                                         form->findChild<QAction*>("FileOpenItem"));
                modals->Finish();
                Settle();
                Arm();
                ClickAction("FPSend");
                break;
            }
        }
        Settle();
    }

    void Arm() {
        ASSERT_EQ(sim->Control(FaultCommand(GetParam())), "ok");
        modals->messages.clear();
    }

    QString Said() const { return modals->messages.join(" | "); }

    fpservice::TOperationsDlg* dialog = nullptr;
    QStringList errorDialogSent;
    QStringList windows;  // windows other than message boxes, by name
};

TEST_P(FailureMatrix, TheUserIsToldAndNoDocumentIsLeftOpenUnsaid) {
    const Row& row = GetParam();
    Act();
    const QString said = Said();
    SCOPED_TRACE(FaultCommand(row) + " said: " + said.toStdString() +
                 " windows: " + windows.join(",").toStdString());
    // The fault was met: nothing of it is left armed.
    if (row.fault != Fault::Gone) {
        EXPECT_EQ(sim->Control("status"), "faults: none");
    }

    switch (row.told) {
        case Told::Refusal:
            // The status modes show the printer's status in the error dialog, with every
            // command the document sent listed there.
            if (IsDocument(row.face) && row.mode == ErrorHandlingMode::FullInfo) {
                EXPECT_TRUE(windows.contains("Ze115ErrorDlg"));
                if (row.face == Face::Receipt) {
                    EXPECT_FALSE(errorDialogSent.filter("$h").isEmpty())
                        << errorDialogSent.join(",").toStdString();
                    EXPECT_FALSE(errorDialogSent.filter("$l").isEmpty())
                        << errorDialogSent.join(",").toStdString();
                }
            } else {
                EXPECT_TRUE(said.contains(kPrinterError));
            }
            break;
        case Told::Silence:
            EXPECT_TRUE(said.contains(QString::fromUtf8(fp::kPrinterSilentMessage)));
            break;
        case Told::LineFault:
        case Told::LinkLost:
            EXPECT_FALSE(said.isEmpty());
            EXPECT_FALSE(said.contains(QString::fromUtf8(fp::kPrinterSilentMessage)));
            break;
        case Told::Noise: break;
    }
    const bool passedOver = row.told == Told::Noise && said.isEmpty();
    if (dialog && !passedOver) {
        const QString panel = dialog->StatusPanel->text();
        EXPECT_FALSE(panel.isEmpty());
        EXPECT_FALSE(panel.startsWith("OK")) << panel.toStdString();
    }

    const std::string state = sim->Control("state");
    if (!IsDocument(row.face)) {
        EXPECT_NE(state.find("mode=idle"), std::string::npos) << state;
    } else if (row.fault == Fault::Gone) {
        // Nobody can reach the printer to cancel: the user is told it may still be open.
        EXPECT_TRUE(said.contains(kMayBeOpen));
        EXPECT_NE(state.find("mode=receipt"), std::string::npos) << state;
    } else if (passedOver) {
        EXPECT_NE(state.find("mode=idle error=0 receipts=1 "), std::string::npos) << state;
    } else {
        EXPECT_TRUE(said.contains(kCancelled));
        EXPECT_NE(state.find("mode=idle"), std::string::npos) << state;
        EXPECT_NE(state.find("cancelled=1"), std::string::npos) << state;
    }
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const Face face : {Face::ReadPage, Face::SendPage, Face::Receipt, Face::Generator}) {
        for (const ErrorHandlingMode mode :
             {ErrorHandlingMode::Display, ErrorHandlingMode::FullInfo,
              ErrorHandlingMode::DisplayAndCode}) {
            const bool query = face == Face::ReadPage;
            const bool display = mode == ErrorHandlingMode::Display;
            // The struck answer is a status byte, or a frame: the "#Z" report, the full
            // status, the clock's reply (which carries no checksum).
            const bool frame = query || !display;
            rows.push_back({face, mode, Fault::Refuse, Told::Refusal});
            rows.push_back({face, mode, Fault::NoReply, Told::Silence});
            rows.push_back({face, mode, Fault::Delay, Told::Silence});
            // Noise before a frame may be passed over; a status byte must be one. The ENQ
            // question after a query in modes 0 and 1 meets the noise kept with the reply.
            rows.push_back({face, mode, Fault::Garbage,
                            frame && !(query && mode != ErrorHandlingMode::DisplayAndCode)
                                ? Told::Noise
                                : Told::LineFault});
            // One byte less: a status byte is gone, a framed answer is spoilt. (The clock's
            // reply behind a "#Z" report has no checksum to show a lost byte: left out.)
            if (!(query && mode == ErrorHandlingMode::DisplayAndCode))
                rows.push_back({face, mode, Fault::Drop, frame ? Told::LineFault : Told::Silence});
            // Only the full status carries a checksum among the struck answers.
            if (!query && mode == ErrorHandlingMode::FullInfo)
                rows.push_back({face, mode, Fault::Checksum, Told::LineFault});
            rows.push_back({face, mode, Fault::Disconnect, Told::LinkLost});
            if (IsDocument(face) && display)
                rows.push_back({face, mode, Fault::Gone, Told::Silence});
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Faces, FailureMatrix, ::testing::ValuesIn(Rows()), [](const auto& info) {
    const Row& row = info.param;
    return std::string(FaceName(row.face)) + "_mode" + std::to_string(static_cast<int>(row.mode)) +
           "_" + FaultName(row.fault);
});

}  // namespace
}  // namespace doctest
