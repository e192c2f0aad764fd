// What the parameter table page sends, as the dry run prints it.
#include <QImage>

#include "operations/frames/params/printer_settings_frame.h"
#include "tests/operations/packets/transactions_packets_fixture.h"

namespace {

using optest::TransactionsPackets;

// A cell of the parameter grid as --set names it: the title row is row 0.
std::string Cell(int number, int column) {
    return "Parameters[" + std::to_string(fpservice::TPrinterSettingsFrame::Row(number) + 1) + "," +
           std::to_string(column) + "]";
}

TEST_F(TransactionsPackets, PrinterParameters) {
    Check({
        // Nothing ticked: the page reads.
        {74, {}, "3\t^c\n"},
        {74, {"CommandVersion=1", "FromParameter=10", "ToParameter=20"}, "3\t0;1^c10/20/\n"},
        {74, {Cell(9, 2) + "=Kasa 7"}, "3\t^c\n"},
        {74, {Cell(9, 1) + "=1", Cell(9, 2) + "=Kasa 7"}, "3\t1^c9<CR>Kasa 7<CR>\n"},
        // Rows go in the table's order; a value out of range goes as the printer sent it.
        {74,
         {Cell(138, 1) + "=1", Cell(138, 2) + "=5 - < poza zakresem >", Cell(0, 1) + "=1"},
         "3\t2^c0<CR><CR>138<CR>5<CR>\n"},
        // A password given here goes as given; free texts in the printer's letters.
        {74, {Cell(75, 1) + "=1", Cell(75, 2) + "=ąb"}, "3\t1^c75<CR><#$B9>b<CR>\n"},
        {74, {Cell(9, 1) + "=1", Cell(9, 2) + "=Ł"}, "3\t1^c9<CR><#$9C><CR>\n"},
    });
}

// An empty header is nothing to program: the header page reads.
TEST_F(TransactionsPackets, PrintoutHeader) {
    Check({{145, {}, "3\t^h\n"}});
}

}  // namespace

namespace {

// A picture of 10 x 2 white pixels: two bytes a row, the bits beyond the last pixel set.
TEST_F(TransactionsPackets, PrintoutGraphic) {
    QImage image(10, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    const std::string path = config_.Path() + "/white.png";
    ASSERT_TRUE(image.save(QString::fromStdString(path)));
    Check({
        {125, {"Operation=5", "GraphicNumber=7"}, "3\t1;0;7^f0/0/0/0/<CR>\n"},
        {125, {"Operation=4", "GraphicNumber=7"}, "3\t10;0;7^f0/0/0/0/<CR>\n"},
        // The read goes on as the replies come: the first request.
        {125, {"Operation=3", "GraphicNumber=7", "Device=5"}, "3\t11^F0/0/0/0/<CR>7/\n"},
        {125,
         {"Operation=2", "GraphicNumber=3", "PictureFile=" + path},
         "3\t0;0;3^f0/16/0/16/000A0002FFFFFFFF<CR>\n"},
        {125,
         {"Operation=1", "GraphicNumber=3", "PictureFile=" + path},
         "3\t1;0;3^f0/0/0/0/<CR>\n3\t0;0;3^f0/16/0/16/000A0002FFFFFFFF<CR>\n"},
    });
    // Nothing to program without a picture.
    const auto r = Run(125, {"Operation=2"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Nie wczytano obrazu do zaprogramowania."), std::string::npos) << r.err;
}

}  // namespace
