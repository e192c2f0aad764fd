// The sent and received views' packet lists against fpsim: times, decodings, ".log" files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "core/ini_file.h"
#include "core/traffic_decoder.h"
#include "operations/frames/online/transmission_log_frame.h"
#include "operations/frames/sequences/read_sequence_frame.h"
#include "operations/model/online/transmission_log.h"
#include "operations/pages/sent_sequence_page.h"
#include "operations/pages/traffic_view.h"
#include "tests/operations/gui/operations_fixture.h"

using shelltest::Click;
using shelltest::Settle;

namespace {

namespace online = fp::ops::online;
using fp::traffic::Direction;

class TrafficViews : public optest::OperationsTest {
protected:
    // The bytes of the series' packets in one direction.
    std::vector<std::string> Packets(Direction direction) {
        std::vector<std::string> out;
        for (const auto& entry : Engine().Traffic().Entries())
            if (entry.direction == direction) out.push_back(entry.bytes);
        return out;
    }
};

// A packet's line: the ms since the series began, the clock time, the bytes.
const QRegularExpression kPacketLine(
    QStringLiteral("^\\+(\\d+) ms  \\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d  (.*)$"));

// The first line of the decoding of a frame, as the view shows it under its packet.
QString DecodingHead(const std::string& frame, Direction direction) {
    const std::string text = fp::traffic::ExplainText(
        fp::traffic::DecodeFrame(frame, direction, fp::ProtocolKind::Native));
    return QStringLiteral("    ") + QString::fromUtf8(text.substr(0, text.find('\n')));
}

TEST_F(TrafficViews, PacketsShowWithTimesAndDecodingsAndSaveAsALog) {
    ASSERT_TRUE(ClickNode(47));
    auto* page = dialog->Page(47)->findChild<fpservice::SentSequencePage*>();
    ASSERT_NE(page, nullptr);
    fpservice::TrafficView* sent = page->Traffic;
    Click(sent->ClearTrafficBT);
    EXPECT_TRUE(sent->TrafficME->toPlainText().isEmpty());

    // A clock read sent from the page, its reply read on "Sekwencja odebrana".
    page->SendSequenceME->setPlainText(QStringLiteral("<ESC>P#c<ESC>\\"));
    Click(page->WriteSequenceBT);
    Settle();
    auto* reader = Open<fpservice::TReadSequenceFrame>(57);
    ASSERT_NE(reader, nullptr);
    shelltest::ChooseItem(*modals, reader->EndType,
                          QStringLiteral("Znak, po odebraniu którego odczyt jest kończony"));
    Press(reader->ButtonRead);
    ASSERT_TRUE(modals->messages.isEmpty()) << modals->messages.join('\n').toStdString();
    fpservice::TrafficView* received = reader->Traffic;

    const std::vector<std::string> out = Packets(Direction::ToPrinter);
    const std::vector<std::string> in = Packets(Direction::FromPrinter);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(out[0], std::string("\x1bP#c\x1b\\"));
    EXPECT_TRUE(in[0].starts_with("\x1bP")) << in[0];
    const QStringList receivedLines = received->TrafficME->toPlainText().split('\n');
    ASSERT_EQ(receivedLines.size(), 1) << receivedLines.join('\n').toStdString();
    const auto replyLine = kPacketLine.match(receivedLines[0]);
    ASSERT_TRUE(replyLine.hasMatch()) << receivedLines[0].toStdString();
    EXPECT_EQ(replyLine.captured(2), reader->Sequence->toPlainText());

    // The sent page shows the send alone, with its times; "Dekoduj" adds the decoding under
    // it, and taking the tick away takes it away again.
    ASSERT_TRUE(ClickNode(47));
    const QString plain = sent->TrafficME->toPlainText();
    const auto sendLine = kPacketLine.match(plain);
    ASSERT_TRUE(sendLine.hasMatch()) << plain.toStdString();
    EXPECT_EQ(sendLine.captured(1), QStringLiteral("0"));
    EXPECT_EQ(sendLine.captured(2), QStringLiteral("<ESC>P#c<ESC>\\"));
    EXPECT_GE(replyLine.captured(1).toLongLong(), 0);
    Click(sent->DecodeCB);
    QStringList lines = sent->TrafficME->toPlainText().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], plain);
    EXPECT_EQ(lines[1], DecodingHead(out[0], Direction::ToPrinter));
    Click(sent->DecodeCB);
    EXPECT_EQ(sent->TrafficME->toPlainText(), plain);

    // The reply's decoding is that of a reply.
    ASSERT_TRUE(ClickNode(57));
    Click(received->DecodeCB);
    lines = received->TrafficME->toPlainText().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1], DecodingHead(in[0], Direction::FromPrinter));

    // Saved through the file dialog as a ".log" of both directions...
    const std::string path = dir / "traffic.log";
    modals->Then([&](QWidget* save) {
        EXPECT_EQ(save->windowTitle(), QStringLiteral("Zapisz log"));
        auto* edit = save->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromStdString(path));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    Click(received->SaveTrafficBT);
    modals->Finish();
    ASSERT_TRUE(modals->messages.isEmpty()) << modals->messages.join('\n').toStdString();
    const online::Log log = online::LogOfTraffic(Engine().Traffic().Entries());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].port, "COM7");
    EXPECT_EQ(log[0].direction, 0);
    EXPECT_EQ(log[1].direction, 1);
    fp::IniFile file;
    file.Parse(fptest::ReadText(path));
    ASSERT_EQ(online::LogSections(file), std::vector<std::string>{online::LogSectionName(log)});
    EXPECT_EQ(online::ReadLog(file, online::LogSectionName(log)), log);

    // ... that the device log page opens as its own.
    auto* device = Open<fpservice::TTransmissionLogFrame>(176);
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->LoadFrom(QString::fromStdString(path)));
    EXPECT_EQ(device->CurrentLog(), log);
    EXPECT_TRUE(device->Data->toPlainText().contains(QStringLiteral(" COM7 W Size=6\n")))
        << device->Data->toPlainText().toStdString();

    // A folder is no file to write, and a cleared series is no log.
    EXPECT_FALSE(received->SaveTo(QString::fromStdString(dir.Path())));
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages[0].startsWith(
        QStringLiteral("Nie można odczytać pliku %1: ").arg(QString::fromStdString(dir.Path()))))
        << modals->messages[0].toStdString();
    // A pipe in the log's place would wait for a writer for ever: refused at once.
    const std::string pipe = dir / "potok.log";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(received->SaveTo(QString::fromStdString(pipe)));
    ASSERT_EQ(modals->messages.size(), 2);
    EXPECT_TRUE(modals->messages[1].endsWith(QStringLiteral("to potok lub gniazdo, nie plik")))
        << modals->messages[1].toStdString();
    Click(received->ClearTrafficBT);
    EXPECT_TRUE(received->TrafficME->toPlainText().isEmpty());
    EXPECT_FALSE(received->SaveTo(QString::fromStdString(dir / "empty.log")));
    ASSERT_EQ(modals->messages.size(), 3);
    EXPECT_EQ(modals->messages[2], QStringLiteral("Log jest pusty"));
    // The other view starts the new series too.
    ASSERT_TRUE(ClickNode(47));
    EXPECT_TRUE(sent->TrafficME->toPlainText().isEmpty());
    modals->messages.clear();
}

}  // namespace
