// fpsim-view against a real fpsim: a receipt and a styled non-fiscal printout appear as the
// paper file has them, the buttons change the printer, and a vanished fpsim is said so until
// one is back.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "core/framing.h"
#include "simview/windows/viewer_window.h"
#include "tests/simulator/sim_harness.h"

namespace {

using fp::ProtocolKind;
using simtest::AsGiven;
using simtest::Port;
using simtest::ReplyBody;
using simtest::SimProcess;
using simtest::TempDir;

// Upper bound in milliseconds for every wait on the window or on fpsim; the QTRY macros keep
// running the Qt event loop and rechecking the condition until it holds or this time passes.
constexpr int kWaitMs = 10000;

// Reads a barcode or QR code back from a rendered image, giving the empty string when ZXing finds
// none, so a comparison with the expected text fails instead of throwing.
std::string Decoded(const QImage& image) {
    // 8-bit grey pixels match the Lum format handed to ZXing, one byte per pixel; bytesPerLine is
    // passed as the row stride because Qt pads each scanline to a multiple of four bytes.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::Result result =
        ZXing::ReadBarcode({grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                            static_cast<int>(grey.bytesPerLine())});
    return result.isValid() ? result.text() : std::string();
}

// Each test gets its own temporary folder, an fpsim writing its paper file and control socket
// there, a pty port to it, and a viewer window that follows it through the control socket.
class SimViewWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        // The first command must get the success report, so each test starts with fpsim answering
        // on the pty; an ASSERT in SetUp ends the test before its body runs.
        ASSERT_EQ(Run("2#e"), "0#Z  ");
    }

    // A checked native command over the pty; its error report (error mode 2).
    std::string Run(const std::string& body) {
        port.Send(body, fp::opt::Checksum | fp::opt::Wrap, ProtocolKind::Native);
        return ReplyBody(ProtocolKind::Native, port.ReadFrame(ProtocolKind::Native));
    }
    // The paper file's lines.
    QStringList FileLines() const {
        QStringList lines =
            QString::fromStdString(simtest::ReadFile(dir / "paper.txt")).split('\n');
        // split leaves an empty last element when the file ends with a line break; dropping it
        // makes the list match the view's lines one for one.
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        return lines;
    }
    void Click(const char* name) {
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        // The button may still be disabled right after a state change, so the click waits for it
        // to be enabled.
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), kWaitMs);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The line of the view with this text, trimmed.
    std::size_t Find(const QString& text) const {
        const QStringList texts = window.Paper()->Texts();
        for (int i = 0; i < texts.size(); ++i) {
            if (texts[i].trimmed() == text) return static_cast<std::size_t>(i);
        }
        // Count() when no line matches, so callers test for a match with < Count().
        return window.Paper()->Count();
    }

    // Members are built in declaration order: the folder first, then fpsim with paths inside it,
    // then the pty opened on the path fpsim reported, and last the window on the control socket
    // fpsim serves.
    TempDir dir;
    std::unique_ptr<SimProcess> sim =
        std::make_unique<SimProcess>(std::vector<std::string>{"--no-tcp", "--control", dir / "ctl",
                                                              "--paper", dir / "paper.txt"},
                                     AsGiven());
    Port port = Port::OpenPty(sim->PtyPath());
    fpview::ViewerWindow window{QString::fromStdString(dir / "ctl")};
};

TEST_F(SimViewWindow, ShowsWhatIsPrintedAsThePaperFileHasIt) {
    // Each command must succeed; streaming the body into the assertion names the one that failed.
    for (const char* body : {"0$h", "1$lChleb\r1\rA/3.50/3.50/", "1;0$e00A\r3.50/3.50/",
                             "0;200;1$w", "200;0;1;0;0;1;2$wPROMOCJA\r",
                             "200;249$wwww.example.com/paragon\r", "254;0$w5901234\r", "1;200$w"})
        ASSERT_EQ(Run(body), "0#Z  ") << body;

    // The view fills asynchronously; once the NIEFISKALNY line has reached it, the whole view is
    // compared with the paper file line by line.
    QTRY_VERIFY_WITH_TIMEOUT(Find(QStringLiteral("NIEFISKALNY")) < window.Paper()->Count(),
                             kWaitMs);
    EXPECT_EQ(window.Paper()->Texts(), FileLines());

    const fpview::LineStyle& big = window.Paper()->Line(Find(QStringLiteral("PROMOCJA"))).style;
    EXPECT_TRUE(big.headerFont && big.doubleHeight);
    EXPECT_EQ(big.align, fpview::LineStyle::Align::Centre);
    // Code lines show a bracketed caption; ASSERT_LT stops the test before Code() is asked for a
    // line that was not found.
    const std::size_t qr = Find(QStringLiteral("[kod QR: www.example.com/paragon...]"));
    ASSERT_LT(qr, window.Paper()->Count());
    // The image drawn for the line must decode to the payload the command carried.
    EXPECT_EQ(Decoded(window.Paper()->Code(qr)), "www.example.com/paragon");
    const std::size_t bars = Find(QStringLiteral("[kod kreskowy: 5901234]"));
    ASSERT_LT(bars, window.Paper()->Count());
    EXPECT_EQ(Decoded(window.Paper()->Code(bars)), "5901234");
    EXPECT_EQ(window.StateValue(QStringLiteral("receipts")), QStringLiteral("1"));
}

TEST_F(SimViewWindow, TheButtonsChangeThePrinterAndTheDisplayShows) {
    ASSERT_EQ(Run("2;2$dCena 3,50\rChleb\r\r\r"), "0#Z  ");
    QTRY_COMPARE_WITH_TIMEOUT(window.Display()->Lines(),
                              QStringList({QStringLiteral("Cena 3,50"), QStringLiteral("Chleb")}),
                              kWaitMs);

    // After each click the state panel is awaited before fpsim gets a command, so the command
    // reaches the printer in its changed state.
    Click("openCover");
    QTRY_COMPARE_WITH_TIMEOUT(window.StateValue(QStringLiteral("cover")), QStringLiteral("open"),
                              kWaitMs);
    // With the cover open, the command that succeeded in SetUp gets a different report instead of
    // the success one.
    EXPECT_EQ(Run("0$h"), "1037#Z$h");
    Click("closeCover");
    QTRY_COMPARE_WITH_TIMEOUT(window.StateValue(QStringLiteral("cover")), QStringLiteral("closed"),
                              kWaitMs);
    EXPECT_EQ(Run("0$h"), "0#Z  ");
    QTRY_COMPARE_WITH_TIMEOUT(window.StateValue(QStringLiteral("receipt")), QStringLiteral("yes"),
                              kWaitMs);

    Click("endPaper");
    QTRY_COMPARE_WITH_TIMEOUT(window.StateValue(QStringLiteral("paper")), QStringLiteral("out"),
                              kWaitMs);
    // With the paper out, the same item command that succeeds in the first test is refused.
    EXPECT_EQ(Run("1$lChleb\r1\rA/3.50/3.50/"), "1037#Z$l");
    Click("loadPaper");
    QTRY_COMPARE_WITH_TIMEOUT(window.StateValue(QStringLiteral("paper")), QStringLiteral("in"),
                              kWaitMs);

    Click("fault_noreply");
    // The fault is checked in fpsim's own status answer over its control socket, not in the
    // window.
    QTRY_VERIFY_WITH_TIMEOUT(sim->Control("status").find("noreply") != std::string::npos, kWaitMs);
    Click("clearFaults");
    QTRY_COMPARE_WITH_TIMEOUT(sim->Control("status"), std::string("faults: none"), kWaitMs);
}

TEST_F(SimViewWindow, AVanishedFpsimIsSaidAndTheViewFollowsTheNextOne) {
    ASSERT_EQ(Run("0;200;1$w"), "0#Z  ");
    QTRY_VERIFY_WITH_TIMEOUT(Find(QStringLiteral("WYDRUK NIEFISKALNY")) < window.Paper()->Count(),
                             kWaitMs);
    // Stop ends fpsim and waits for it; the window must then say so in its connection label.
    sim->Stop();
    QTRY_VERIFY_WITH_TIMEOUT(window.Connection()->text().contains(QStringLiteral("not answering")),
                             kWaitMs);

    // The new fpsim serves the same control path but has no paper file, and the window has to find
    // it there by itself.
    sim = std::make_unique<SimProcess>(
        std::vector<std::string>{"--no-tcp", "--control", dir / "ctl"}, AsGiven());
    QTRY_VERIFY_WITH_TIMEOUT(!window.Connection()->text().contains(QStringLiteral("not answering")),
                             kWaitMs);
    // Nothing printed on the new one yet: the old roll is gone.
    QTRY_COMPARE_WITH_TIMEOUT(window.Paper()->Count(), std::size_t(0), kWaitMs);
}

}  // namespace
