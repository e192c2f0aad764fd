// The advertisement editor against fpsim: a clip made with the mouse is sent and fpsim holds
// its pictures and processes; a project saved and opened again keeps its slots; a refused
// picture piece ends the send with the editor's message.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QSpinBox>

#include "graphics/windows/advert_editor_window.h"
#include "tests/graphics/gui/windows_fixture.h"

using fpservice::gfxwin::TCommercialEditorForm;

namespace {

class AdvertEditorWindow : public gfxtest::GraphicsWindowsTest {
protected:
    void SetUp() override {
        GraphicsWindowsTest::SetUp();
        Start();
        window = OpenWindow<TCommercialEditorForm>("AdvEditor");
    }
    // A colour picture with a black frame: only the frame is black for the display.
    QString Picture(int width, int height, const char* name) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(qRgb(200, 30, 30));
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, width - 1, height - 1);
        painter.end();
        const QString path = QString::fromStdString(dir / name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    void AddPicture(const QString& path) {
        AnswerFileDialog(path);
        Press(window->AddPictureBT);
        modals->Finish();
    }
    void AddText(const QString& text) {
        modals->Then([text](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Dodaj tekst"));
            dialog->setTextValue(text);
            dialog->accept();
        });
        Press(window->AddTextBT);
        modals->Finish();
    }
    // Drags a part with the mouse so that its top left lands at `to` before rounding.
    void Drag(QWidget* part, QPoint to) {
        const QPoint grab(5, 5);
        QTest::mousePress(part, Qt::LeftButton, {}, grab);
        QTest::mouseMove(part, to - part->pos() + grab);
        QTest::mouseRelease(part, Qt::LeftButton, {}, to - part->pos() + grab);
        shelltest::Settle();
    }
    TCommercialEditorForm* window = nullptr;
};

TEST_F(AdvertEditorWindow, AClipMadeWithTheMouseIsSentAndKeptByThePrinter) {
    AddPicture(Picture(133, 64, "szeroki.png"));
    ASSERT_EQ(modals->messages, QStringList{QStringLiteral("Maksymalne wymiary to 132x64")});
    modals->messages.clear();
    AddText(QStringLiteral("Promocja"));  // slot 1: stays in the editor
    // A text alone is nothing a printer takes.
    Press(window->SendBT);
    modals->Finish();
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages.front().startsWith(QStringLiteral("Nie ma czego wysłać")))
        << modals->messages.front().toStdString();
    modals->messages.clear();
    AddPicture(Picture(132, 64, "pelny.png"));
    ExpectNoMessages();
    ASSERT_EQ(window->ItemsListView->count(), 2);
    EXPECT_FALSE(window->ItemsListView->item(1)->icon().isNull());

    Drag(window->Part(2, false), {37, 10});
    EXPECT_EQ(window->Part(2, false)->pos(), QPoint(36, 8));
    EXPECT_EQ(window->MoveFromEd->text(), QStringLiteral("(9,2)"));
    EXPECT_EQ(window->SelectShape->geometry(), QRect(34, 6, 528 + 4, 256 + 4));
    window->StartEd->setText(QStringLiteral("5"));
    window->StopEd->setText(QStringLiteral("50"));
    window->LayerEd->setText(QStringLiteral("3"));  // not sent
    window->ProcessNoCB->setCurrentIndex(1);
    EXPECT_EQ(window->StartEd->text(), QStringLiteral("0"));
    window->ProcessNoCB->setCurrentIndex(0);
    EXPECT_EQ(window->StartEd->text(), QStringLiteral("5"));
    window->UpDownClipNo->setValue(2);

    // Before anything is sent the editor says what stays behind; "Nie" sends nothing.
    QString asked;
    auto answer = [&](const QString& button) {
        modals->Then([&asked, button](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            asked = box->text();
            shelltest::Click(shelltest::BoxButton(w, button));
        });
    };
    answer(QStringLiteral("Nie"));
    Press(window->SendBT);
    modals->Finish();
    modals->messages.removeAll(asked);
    EXPECT_TRUE(asked.contains(QStringLiteral("Tekst \"Promocja\""))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("warstwa procesu 1 (3)"))) << asked.toStdString();
    EXPECT_EQ(sim->Control("adverts"), "adverts: none");
    answer(QStringLiteral("Tak"));
    Press(window->SendBT);
    modals->Finish();
    modals->messages.removeAll(asked);
    ExpectNoMessages();
    EXPECT_EQ(sim->Control("adverts"),
              "adverts: picture 1 132x64; process 0 0/0/2/5/50/0/0/9000/2000/0/0/0/1/0");

    Press(window->RemoveProcessesBT);
    EXPECT_EQ(sim->Control("adverts"), "adverts: picture 1 132x64");
    Press(window->ClearBT);
    ExpectNoMessages();
    EXPECT_EQ(sim->Control("adverts"), "adverts: none");
}

TEST_F(AdvertEditorWindow, AProjectSavedAndOpenedAgainKeepsItsSlots) {
    AddPicture(Picture(20, 10, "a.png"));
    window->StartEd->setText(QStringLiteral("7"));
    AddText(QStringLiteral("Tekst"));
    AddPicture(Picture(30, 12, "b.jpg"));
    window->StartEd->setText(QStringLiteral("8"));
    const QString folder = QString::fromStdString(dir / "projekt");
    QDir().mkpath(folder);  // made in the folder dialog by the user
    AnswerFileDialog(folder);
    Press(window->SaveBT);
    modals->Finish();
    ExpectNoMessages();

    AnswerFileDialog(folder);
    Press(window->LoadBT);
    modals->Finish();
    ExpectNoMessages();
    EXPECT_EQ(window->Model().UsedSlots(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(window->Model().Slot(1)->processes[0].showTime, 7);
    EXPECT_EQ(window->Model().Slot(3)->processes[0].showTime, 8);
    EXPECT_EQ(window->Model().Slot(3)->picture.Width(), 30);
    ASSERT_EQ(window->ItemsListView->count(), 3);
    EXPECT_EQ(window->ItemsListView->item(1)->text(), QStringLiteral("Tekst"));
    // A picture made from a JPEG is a real bitmap in the project.
    QImageReader reader(folder + QStringLiteral("/Picture3.BMP"));
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
}

// A process file edited by hand into what cannot be sent: named with its field, and the
// editor keeps what it held.
TEST_F(AdvertEditorWindow, ABadProcessFileIsNamedAndTheEditorKeepsItsWork) {
    const QString folder = QString::fromStdString(dir / "zly");
    QDir().mkpath(folder);
    AddPicture(Picture(20, 10, "a.png"));
    AnswerFileDialog(folder);
    Press(window->SaveBT);
    modals->Finish();
    fptest::WriteText(dir / "zly/Process1.xml", R"(<Data ShowTime1="5" EndPosX1="99999"/>)");

    AnswerFileDialog(folder);
    Press(window->LoadBT);
    modals->Finish();
    ASSERT_FALSE(modals->messages.isEmpty());
    const QString said = modals->messages.back();
    EXPECT_TRUE(said.contains(QStringLiteral("Process1.xml")) &&
                said.contains(QStringLiteral("pole EndPosX1")))
        << said.toStdString();
    EXPECT_EQ(window->Model().UsedSlots(), std::vector<int>{1});
    EXPECT_EQ(window->ItemsListView->count(), 1);
}

TEST_F(AdvertEditorWindow, ARefusedPieceEndsTheSendWithTheEditorsMessage) {
    AddPicture(Picture(132, 64, "pelny.png"));
    window->StartEd->setText(QStringLiteral("5"));
    ASSERT_EQ(sim->Control("fault refuse 1"), "ok");
    Press(window->SendBT);
    modals->Finish();
    ASSERT_FALSE(modals->messages.isEmpty());
    // The editor's own words first, then the printer's error.
    const QString said = modals->messages.back();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Błąd podczas programowania grafiki")) &&
                said.contains(QStringLiteral("Drukarka odrzuciła rozkaz: błąd 82 ")))
        << said.toStdString();
    EXPECT_EQ(sim->Control("adverts"), "adverts: none");
}

}  // namespace
