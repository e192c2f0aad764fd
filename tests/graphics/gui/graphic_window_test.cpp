// The graphic printouts window against fpsim: a picture programmed and read back bit for bit,
// its checksum read, and nothing sent for a programming without a picture.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>

#include "graphics/windows/printout_graphic_window.h"
#include "tests/graphics/gui/windows_fixture.h"

using fpservice::gfxwin::PrintoutGraphicWindow;

namespace {

// Fixture that opens the graphic printouts window against the simulator.
class GraphicWindow : public gfxtest::GraphicsWindowsTest {
protected:
    void SetUp() override {
        GraphicsWindowsTest::SetUp();
        Start();
        window = OpenWindow<PrintoutGraphicWindow>("GraphicPrintouts");
    }
    // A grey ramp with a dark frame: the threshold gives both colours.
    QString Picture(int width, int height, const char* name) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int x = 0; x < width; ++x) {
            // Red rises across the width, e.g. x = 75 of 150 gives 75*255/150 = 127; green is
            // fixed and blue follows the row.
            for (int y = 0; y < height; ++y) image.setPixel(x, y, qRgb(x * 255 / width, 128, y));
        }
        // The temporary painter draws the frame with the default black pen and ends with the
        // statement, before the image is saved.
        QPainter(&image).drawRect(0, 0, width - 1, height - 1);
        const QString path = QString::fromStdString(dir / name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    PrintoutGraphicWindow* window = nullptr;
};

TEST_F(GraphicWindow, APictureIsProgrammedAndReadBackBitForBit) {
    Press(window->DetectButton);
    EXPECT_EQ(window->Device->currentIndex(), 5);  // TRIVEL ONLINE
    ASSERT_TRUE(window->LoadPicture(Picture(150, 40, "ramp.png")));
    // Converted() is the one-bit bitmap made from the loaded picture; kept to compare with what is
    // read back.
    const fp::gfx::MonoBitmap sent = window->Converted();
    ASSERT_EQ(sent.Width(), 150);
    window->GraphicNumber->setText(QStringLiteral("5"));
    window->Operation->setCurrentIndex(1);  // delete and program
    Press(window->ExecuteButton);
    ExpectNoMessages();

    window->Operation->setCurrentIndex(3);  // read
    window->Contrast->setValue(100);
    Press(window->ExecuteButton);
    ExpectNoMessages();
    // The bitmap read from number 5 replaces Converted() and must equal the one sent, bit for bit.
    EXPECT_EQ(window->Converted(), sent);

    window->Operation->setCurrentIndex(4);  // checksum
    Press(window->ExecuteButton);
    modals->Finish();
    EXPECT_TRUE(window->LastMessage.startsWith(QStringLiteral("Odczytana suma kontrolna: ")));
    // The prefix is 26 characters, so the checksum shown is 8 characters long.
    EXPECT_EQ(window->LastMessage.size(), 26 + 8);
}

TEST_F(GraphicWindow, ReadingANumberThatHoldsNothingSaysItIsEmpty) {
    Press(window->DetectButton);
    // Nothing was programmed under 7 in this run, so the simulator holds no picture there.
    window->GraphicNumber->setText(QStringLiteral("7"));
    window->Operation->setCurrentIndex(3);  // read
    Press(window->ExecuteButton);
    modals->Finish();
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_EQ(modals->messages[0],
              QStringLiteral("Grafika nr 7 jest pusta: urządzenie nie przechowuje pod tym numerem "
                             "żadnego obrazu."));
}

TEST_F(GraphicWindow, NoDailyReportAndNoDeleteWithoutAPicture) {
    // Operation 0 with no picture loaded is refused with a message.
    window->Operation->setCurrentIndex(0);
    Press(window->ExecuteButton);
    modals->Finish();
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages[0].contains(QStringLiteral("Nie wczytano obrazu")));
    // Neither sequence may appear in the simulator's journal, so the refusal came before anything
    // reached the printer.
    for (const std::string& line : sim->Journal()) {
        EXPECT_EQ(line.find("#r"), std::string::npos) << line;
        EXPECT_EQ(line.find("^F"), std::string::npos) << line;
    }
}

TEST_F(GraphicWindow, ALargePictureIsScaledToTheDevice) {
    window->Device->setCurrentIndex(1);
    // Device 1 limits the width to 384; 1000x300 scales to 384 by 300*384/1000 = 115.2, cut to
    // 115.
    ASSERT_TRUE(window->LoadPicture(Picture(1000, 300, "large.bmp")));
    EXPECT_EQ(window->Source().size(), QSize(384, 115));
    // No such .tif file was written, so loading fails and the earlier picture stays.
    EXPECT_FALSE(window->LoadPicture(QString::fromStdString(dir / "large.tif")));
    EXPECT_EQ(window->Source().size(), QSize(384, 115));

    // The preview is saved in the kind its extension names, and only then.
    EXPECT_TRUE(window->SavePreview(QString::fromStdString(dir / "podglad.png")));
    EXPECT_EQ(QImage(QString::fromStdString(dir / "podglad.png")).size(), QSize(384, 115));
    // An unknown extension saves nothing and returns false.
    EXPECT_FALSE(window->SavePreview(QString::fromStdString(dir / "podglad.xyz")));
}

}  // namespace

namespace {

// A simulator model paired with the Device index detection should select.
struct DeviceCase {
    const char* model;
    int device;  // the entry "Wykryj" picks; the one chosen before stays for no match
};

class GraphicDetection : public gfxtest::GraphicsWindowsTest,
                         public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(GraphicDetection, TheDeviceFollowsThePrinter) {
    Start({"--tcp", "0", "--model", GetParam().model});
    auto* window = OpenWindow<PrintoutGraphicWindow>("GraphicPrintouts");
    // Index 3 is set first so the "unknown" case, which expects 3, shows the earlier choice is
    // kept.
    window->Device->setCurrentIndex(3);
    Press(window->DetectButton);
    ExpectNoMessages();
    EXPECT_EQ(window->Device->currentIndex(), GetParam().device);
}

INSTANTIATE_TEST_SUITE_P(Models, GraphicDetection,
                         ::testing::Values(DeviceCase{"orvell", 0}, DeviceCase{"savek", 1},
                                           DeviceCase{"trivele-1.06", 2}, DeviceCase{"trivele", 4},
                                           DeviceCase{"savek-online", 6},
                                           DeviceCase{"trivel-ii-online", 8},
                                           DeviceCase{"unknown", 3}));

}  // namespace
