// The roll of printed lines a viewer reads: each command's lines with the styles it asked for,
// the same lines as the paper file, the last of them kept, and the cover and paper of the
// control socket.
#include <gtest/gtest.h>

#include "simulator/control_protocol.h"
#include "simulator/printed_roll.h"
#include "simulator/printout.h"
#include "tests/simulator/model_fixture.h"

namespace {

using fpsim::LineStyle;
using Kind = LineStyle::Kind;
using Align = LineStyle::Align;
using fpsim::Centred;

// Adds two helpers: lookups in the fixture state's printed roll, and control-socket answers
// computed from that same state.
class SimPrintedRoll : public simtest::ModelTest {
protected:
    // The last line printed with this text.
    const fpsim::PrintedLine* Line(const std::string& text) const {
        // Scans from the newest line, so a text printed more than once gives its latest line.
        // Returns nullptr when no line matches.
        const auto& lines = state.printed.Lines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            if (line->text == text) return &*line;
        }
        return nullptr;
    }
    std::string Control(const std::string& line) {
        // Passes this fixture's faults and state to the same answer function that a control line
        // goes through.
        return fpsim::ControlAnswer(line, faults, state);
    }
    // Given to every Control call; no test here changes it.
    fpsim::FaultSet faults;
};

// Lets a case name only the fields that differ from a default LineStyle. Captureless lambdas
// convert to this plain function pointer.
LineStyle Style(void (*set)(LineStyle&)) {
    LineStyle style;
    set(style);
    return style;
}

TEST_F(SimPrintedRoll, EachCommandGivesItsLinesTheirStyle) {
    // A receipt whose fiscal part is closed, open for its non-fiscal lines.
    const std::string kClosedReceipt[] = {
        "0$h", "1$lChleb\r1\rA/3.50/3.50/",
        "0;3;0;0;0;0;0;1;0;0;0;0$yKasa 1\rJ.Demo\rFaktura 1\r3.50/3.50/0.00/0.00/0.00/"};
    struct Case {
        const char* what;
        std::vector<std::string> commands;
        std::string text;  // of the line looked at
        LineStyle style;
    };
    const std::vector<std::string> freeForm = {"0;200;1$w"};
    // Copies the prefix and appends one command, so each case gets its own list.
    auto with = [](std::vector<std::string> first, std::string then) {
        first.push_back(std::move(then));
        return first;
    };
    const std::vector<std::string> receiptPart(std::begin(kClosedReceipt),
                                               std::end(kClosedReceipt));
    const Case cases[] = {
        {"a plain line", with(freeForm, "200;0$wzwykly\r"), "zwykly", {}},
        {"big and centred", with(freeForm, "200;0;1;0;0;1$wDUZY\r"), Centred("DUZY"),
         Style([](LineStyle& s) { s.headerFont = true, s.align = Align::Centre; })},
        {"inverse in the thin font", with(freeForm, "200;0;0;1;1$wnegatyw\r"), "negatyw",
         Style([](LineStyle& s) { s.inverse = true, s.thin = true; })},
        {"the small font", with(freeForm, "200;0;0;0;2$wmala\r"), "mala",
         Style([](LineStyle& s) { s.small = true; })},
        {"size bits: double height and width", with(freeForm, "200;0;0;0;0;0;6$wdwa\r"), "dwa",
         Style([](LineStyle& s) { s.doubleHeight = true, s.doubleWidth = true; })},
        {"size bits: header font four times higher and wider, inverse",
         with(freeForm, "200;0;0;0;0;0;57$wM 1234\r"), "M 1234",
         Style([](LineStyle& s) { s.headerFont = s.quadHeight = s.quadWidth = s.inverse = true; })},
        {"a QR code", with(freeForm, "200;249$whttps://example.com/drukarka/fiskalna\r"),
         Centred("[kod QR: https://example.com/druk...]"), Style([](LineStyle& s) {
             // The comma operator chains the assignments left to right inside one statement.
             s.kind = Kind::QrCode, s.align = Align::Centre,
             s.code = "https://example.com/drukarka/fiskalna";
         })},
        {"a bar code", with(freeForm, "254;0$w123456789012\r"),
         Centred("[kod kreskowy: 123456789012]"), Style([](LineStyle& s) {
             s.kind = Kind::BarCode, s.align = Align::Centre, s.code = "123456789012";
         })},
        {"a template line with attributes",
         {"0;4;0$w", "4;1;0;1;0;0;2$w1\r2\r"},
         "1 2",
         Style([](LineStyle& s) { s.inverse = true, s.doubleHeight = true; })},
        {"the receipt's non-fiscal part: a styled line",
         with(receiptPart, "200;0;1;0;0;1;2$wPROMOCJA\r"), Centred("PROMOCJA"),
         Style(
             [](LineStyle& s) { s.headerFont = s.doubleHeight = true, s.align = Align::Centre; })},
        {"the receipt's non-fiscal part: a bar code",
         with(receiptPart, "254;0;0;0;0;0;0$w1174926\r"), Centred("[kod kreskowy: 1174926]"),
         Style([](LineStyle& s) {
             s.kind = Kind::BarCode, s.align = Align::Centre, s.code = "1174926";
         })},
        {"the receipt's non-fiscal part: a QR code",
         with(receiptPart, "200;249;0;0;0;0;0$wwww.x.pl\r"), Centred("[kod QR: www.x.pl]"),
         Style([](LineStyle& s) {
             s.kind = Kind::QrCode, s.align = Align::Centre, s.code = "www.x.pl";
         })},
        {"a receipt's system number as a QR code",
         {"0$h", "1$lChleb\r1\rA/3.50/3.50/",
          "0;0;0;0;0;0;0;1;0;0;1;0$yKasa 1\rJ.Demo\r@ABC123\r3.50/3.50/0.00/3.50/0.00/"},
         Centred("[kod QR: ABC123]"),
         Style([](LineStyle& s) {
             s.kind = Kind::QrCode, s.align = Align::Centre, s.code = "ABC123";
         })},
        {"a header line programmed in the header font, double height",
         {"3;1;4;1#a1/3/1/SKLEP\r1/0/7/4/2/3/ul. Polna\r1\r00-001\rWarszawa\r1/8/8/NIP 1\r",
          "0;200;1$w"},
         Centred("SKLEP"),
         Style(
             [](LineStyle& s) { s.headerFont = s.doubleHeight = true, s.align = Align::Centre; })},
        {"a header line programmed in negative", {}, Centred("NIP 1"), Style([](LineStyle& s) {
             s.inverse = true, s.align = Align::Centre;
         })},
        {"a header text line in bold",
         {"0;0;0;1$f\x1B+\x1B|Bar Mleczny\nul. Polna 1\xFF", "0;200;1$w"},
         Centred("Bar Mleczny"),
         Style([](LineStyle& s) { s.headerFont = true, s.align = Align::Centre; })},
        {"the plain line below it", {}, Centred("ul. Polna 1"), Style([](LineStyle& s) {
             s.align = Align::Centre;
         })},
    };
    for (const Case& c : cases) {
        // A line is on the roll as soon as it prints; an empty list looks at what the case
        // before it printed.
        if (!c.commands.empty()) {
            // Gives each case a fresh printer, so lines from earlier cases cannot be matched.
            Restart();
            Ok(c.commands);
        }
        const fpsim::PrintedLine* line = Line(c.text);
        ASSERT_NE(line, nullptr) << c.what << ": no line \"" << c.text << "\" in\n" << Paper();
        // LineStyle equality compares the whole style, so a stray extra attribute fails the case.
        EXPECT_EQ(line->style, c.style) << c.what;
    }
}

TEST_F(SimPrintedRoll, HoldsTheLinesOfThePaperFileAndOnlyTheLastOnes) {
    Ok({"0$h", "1$lChleb\r1\rA/3.50/3.50/", "1;0$e00A\r3.50/3.50/", "2#l", "3;1#l", "0;200;1$w",
        "200;0;1;0;0;1$wDUZY\r", "254;0$w12345\r", "1;255$w"});
    std::string roll;
    for (const fpsim::PrintedLine& line : state.printed.Lines()) roll += line.text + '\n';
    // The roll's texts, joined with '\n', must equal the paper file byte for byte.
    EXPECT_EQ(roll, Paper());
    EXPECT_EQ(state.printed.First(), 0);

    fpsim::PrintedRoll kept;
    // Adding kKept + 25 lines pushes out the oldest 25: First() becomes 25, Next() becomes the
    // total, and the front text is "linia 25".
    const long total = static_cast<long>(fpsim::PrintedRoll::kKept) + 25;
    for (long i = 0; i < total; ++i) kept.Add("linia " + std::to_string(i), {});
    EXPECT_EQ(kept.First(), 25);
    EXPECT_EQ(kept.Next(), total);
    EXPECT_EQ(kept.Lines().front().text, "linia 25");
    // A reader behind the kept lines gets the oldest kept, and no more than fits one answer.
    const std::string answer = fpsim::RollAnswer(kept, 3);
    EXPECT_TRUE(answer.starts_with("roll: first=25 next=")) << answer.substr(0, 60);
    // Entries have the form "index:kind:text" with the text percent-escaped, so "linia 25" becomes
    // "linia%2025".
    EXPECT_NE(answer.find(" 25:plain:linia%2025 26:plain:"), std::string::npos);
    EXPECT_LT(answer.size(), 20'000u);
    // Asking from Next() gives only the header, with end equal to next.
    EXPECT_EQ(fpsim::RollAnswer(kept, total),
              "roll: first=25 next=" + std::to_string(total) + " end=" + std::to_string(total));
}

TEST_F(SimPrintedRoll, TextsCannotBreakTheAnswerLine) {
    fpsim::PrintedRoll roll;
    LineStyle qr;
    qr.kind = Kind::QrCode;
    qr.code = "a:b,c%d e\r\x7f";
    roll.Add("Żółw 10% taniej: 1,50\tzł", {});
    roll.Add("[kod QR]", qr);
    // A space becomes %20, '%' %25, ':' %3A, ',' %2C, a tab %09, CR %0D and DEL %7F, while the
    // UTF-8 letters of "Żółw" pass unchanged. A QR entry adds ":code" after its text.
    EXPECT_EQ(fpsim::RollAnswer(roll, 0),
              "roll: first=0 next=2 end=2 0:plain:Żółw%2010%25%20taniej%3A%201%2C50%09zł "
              "1:qr:[kod%20QR]:a%3Ab%2Cc%25d%20e%0D%7F");
}

TEST_F(SimPrintedRoll, TheCoverAndThePaperStopWhatWouldPrint) {
    const struct {
        std::string verb;
        std::string answer;
        int dleBit;
        std::string extendedBits;
    } cases[] = {
        {"cover open", "cover: open", 0x01, "1"},
        {"paper end", "paper: out", 0x02, "4"},
    };
    for (const auto& c : cases) {
        Restart();
        EXPECT_EQ(Control(c.verb), c.answer);
        // Only the two low DLE status bits are checked: 0x01 for the open cover and 0x02 for the
        // paper end.
        EXPECT_EQ(model.DleStatus() & 0x03, c.dleBit) << c.verb;
        EXPECT_TRUE(model.ExtendedStatus().body.ends_with(";" + c.extendedBits + ";"))
            << c.verb << ": " << model.ExtendedStatus().body;
        // Both printing commands below are refused with 1037, and the roll's Next() must not move,
        // so nothing printed.
        const long printed = state.printed.Next();
        EXPECT_EQ(Run("0$h"), 1037) << c.verb;
        EXPECT_EQ(Run("0;200;1$w"), 1037) << c.verb;
        EXPECT_EQ(state.printed.Next(), printed) << c.verb;
        EXPECT_NE(Reply("#v"), "(none)") << c.verb << ": questions are still answered";
        EXPECT_NE(Control("state").find(c.verb == "cover open" ? " cover=open" : " paper=out"),
                  std::string::npos);
        // Undoes the fault, after which a receipt can be opened again with error 0.
        Control(c.verb == "cover open" ? "cover close" : "paper load");
        EXPECT_EQ(Run("0$h"), 0) << c.verb;
    }
    EXPECT_EQ(Control("cover shut"), "error: usage: cover [open|close]");
    // A negative start line is refused with the usage text, the same way as an unknown verb.
    EXPECT_EQ(Control("roll -1"), "error: usage: roll FROM");
}

TEST_F(SimPrintedRoll, TheDisplayAnswerCarriesItsTextsAndPicture) {
    // A fresh display is in cash mode with eight empty text lines (seven commas) and no picture
    // ("-").
    EXPECT_EQ(Control("display"),
              "display: mode=cash negative=0 operator= lines=,,,,,,, picture=-");
    Ok({"2;5$dCena: 3,50\rChleb\r\r\r"});
    EXPECT_EQ(Control("display"),
              "display: mode=text negative=5 operator= lines=Cena%3A%203%2C50,Chleb,,,,,, "
              "picture=-");
    // The picture is 1008 hex characters, 1006 zeros and then "A5". The answer must repeat it
    // unchanged after "picture=".
    Ok({"99$d" + std::string(126 * 4 * 2 - 2, '0') + "A5\r"});
    const std::string picture = Control("display");
    EXPECT_TRUE(picture.starts_with("display: mode=picture ")) << picture;
    EXPECT_TRUE(picture.ends_with(" picture=" + std::string(126 * 4 * 2 - 2, '0') + "A5"));
}

}  // namespace
