// The printout header and printout graphics as the printer keeps them, and the printers
// fpsim can pose as.

#include <gtest/gtest.h>

#include "core/crc32.h"
#include "simulator/control_protocol.h"
#include "simulator/device_info.h"
#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

// Mazovia: "Ł" 0x9C, "ó" 0xA2.
const std::string kHeaderBody =
    "3;1;2;2#a1/0/1/SKLEP \x9C"
    "AD\r1/1/7/4/ul. Kr\xA2tka\r5\r0/8/2/3/00-950\rWarszawa\r";

// Three empty fixtures, each getting a fresh model from the constructor.
class SimDeviceModels : public simtest::ModelTest {};
class SimGraphics : public simtest::ModelTest {};
class SimHeader : public simtest::ModelTest {};

TEST_F(SimHeader, AProgrammedHeaderReadsBackInTheSameForm) {
    // The header is sent in the Mazovia code page with three lines, the second split over two
    // fields.
    model.Execute(kHeaderBody);
    ASSERT_EQ(model.State().lastError, 0);
    // "^h" answers with exactly the bytes that programmed the header.
    EXPECT_EQ(Reply("^h"), kHeaderBody);
    // Documents from now on carry it.
    ASSERT_EQ(model.State().header.size(), 3u);
    // The kept header is text: the Mazovia bytes become "Ł" and "ó", and the street's two fields
    // join with a space into "ul. Krótka 5".
    EXPECT_EQ(model.State().header[0], "SKLEP ŁAD");
    EXPECT_EQ(model.State().header[1], "ul. Krótka 5");
}

TEST_F(SimHeader, TheDefaultHeaderIsAValidOne) {
    // A fresh model's header reads back in the same form and passes the same checks as a
    // programmed one.
    EXPECT_EQ(Reply("^h"),
              "3;1;4;1#a1/0/1/SKLEP TESTOWY\r1/0/7/4/2/3/ul. Testowa\r1,\r00-001\rWarszawa\r"
              "1/0/8/NIP 123-456-32-18\r");
}

TEST_F(SimHeader, TheWindowsCodePagePrintersAnswerInIt) {
    // This model answers in the Windows code page, so the programmed "Ł" comes back as 0xA3
    // instead of 0x9C.
    fpsim::ApplyDeviceModel(model.State(), *fpsim::FindDeviceModel("darven"));
    model.Execute(kHeaderBody);
    ASSERT_EQ(model.State().lastError, 0);
    EXPECT_NE(Reply("^h").find("SKLEP \xA3"
                               "AD\r"),
              std::string::npos);
}

TEST_F(SimHeader, BadHeadersAreRefusedAndTheOldOneStays) {
    struct Case {
        const char* body;
        int error;
    };
    const Case cases[] = {
        // No lines; a bare "0#a" is the non-fiscal printout option.
        {"0#a1/0/A\r", 3},
        {"9;1;1;1;1;1;1;1;1;1#a", 3},                       // nine lines
        {"2;1#a1/0/1/X\r", 3},                              // a count missing
        {"1;8#a1/0/1/1/1/1/1/1/1/1/A\r\r\r\r\r\r\r\r", 4},  // eight fields
        {"1;3#a3/0/1/2/3/A\r00-001\rB\r", 4},               // alignment 3
        {"1;3#a1/64/1/2/3/A\r00-001\rB\r", 4},              // attributes beyond 63
        {"1;3#a1/0/1/2/9/A\r00-001\rB\r", 4},               // kind 9
        {"1;3#a1/0/1/2/3/A\r00-001\r", 3},                  // a text missing
        {"1;2#a1/0/2/3/00-001\rB\r", 12},                   // no taxpayer name
        {"1;3#a1/0/1/2/3/ \r00-001\rB\r", 12},              // a blank one
        {"2;1;2#a1/0/1/A\r1/0/3/8/B\rC\r", 12},             // no postal code
        {"1;3#a1/0/1/2/3/A\r00-001\rB\r1/0/8/", 0},         // what follows is ignored
    };
    for (const Case& c : cases) {
        Restart();
        // The header before each case, so a refusal is seen to leave it unchanged; the last case
        // is taken and only its error is checked.
        const std::string before = Reply("^h");
        model.Execute(c.body);
        EXPECT_EQ(model.State().lastError, c.error) << c.body;
        if (c.error != 0) {
            EXPECT_EQ(Reply("^h"), before) << c.body;
        }
    }

    // A header line that is too long is refused with 12, as a missing or blank taxpayer name and a
    // missing postal code are.
    const std::string tooLong = "1;3#a1/0/1/2/3/" + std::string(50, 'A') + "\r00-001\r" +
                                std::string(7, 'B') + "\r";  // 65 characters
    Restart();
    model.Execute(tooLong);
    EXPECT_EQ(model.State().lastError, 12);
    // With a receipt opened by "1$h" a valid header is refused with 95.
    model.Execute("1$h");
    model.Execute(kHeaderBody);
    EXPECT_EQ(model.State().lastError, 95);  // not during a receipt
}

// 10 x 2 pixels: two bytes a row, the low six bits of each second byte set.
const std::string kGraphic =
    "000A0002"
    "003F"
    "FFFF";

// For example Classic(0, 7, "0/16/0/16/") gives "0;0;7^f0/16/0/16/\r": kind, a 0, the number, the
// code, the fields.
std::string Classic(int kind, long number, const std::string& fields) {
    return std::to_string(kind) + ";0;" + std::to_string(number) + "^f" + fields + "\r";
}
// The online form puts the number last: Online(0, 7, "x") gives "0^Fx\r7/".
std::string Online(int kind, long number, const std::string& fields) {
    return std::to_string(kind) + "^F" + fields + "\r" + std::to_string(number) + "/";
}

// Pairs a form's builder with its code, so each test runs once per form.
struct Form {
    const char* name;
    std::string (*build)(int, long, const std::string&);
    const char* code;
};
const Form kForms[] = {{"classic", Classic, "^f"}, {"online", Online, "^F"}};

TEST_F(SimGraphics, AGraphicInPiecesIsReadBackPieceByPieceWithItsChecksum) {
    for (const Form& form : kForms) {
        Restart();
        const std::string total = std::to_string(kGraphic.size());
        // The 16 hex characters go in two pieces, 10 at offset 0 and 6 at offset 10, each giving
        // the total.
        model.Execute(form.build(0, 7, "0/" + total + "/0/10/" + kGraphic.substr(0, 10)));
        EXPECT_EQ(model.State().lastError, 0) << form.name;
        model.Execute(form.build(0, 7, "0/" + total + "/10/6/" + kGraphic.substr(10)));
        EXPECT_EQ(model.State().lastError, 0) << form.name;

        const std::string code = form.code;
        // A read of kind 11 from offset 0 returns all 16 characters; only the classic reply
        // repeats ";0;7" after the kind.
        EXPECT_EQ(Reply(form.build(11, 7, "0/0/0/0/")),
                  "11" + std::string(form.build == Classic ? ";0;7" : "") + code + "0/16/0/16/" +
                      kGraphic + "\r")
            << form.name;
        // A read from offset 16 returns an empty piece, the end of the graphic.
        EXPECT_NE(Reply(form.build(11, 7, "0/0/16/0/")).find(code + "0/16/16/0/\r"),
                  std::string::npos);
        // Kind 10 returns the graphic's CRC-32 in the printer's text form.
        EXPECT_NE(Reply(form.build(10, 7, "0/0/0/0/"))
                      .find(code + "0/0/0/0/" + fp::Crc32Text(fp::Crc32(kGraphic)) + "\r"),
                  std::string::npos)
            << form.name;

        // Programmed once it stays until deleted.
        model.Execute(form.build(0, 7, "0/" + total + "/0/16/" + kGraphic));
        // Programming number 7 again is refused with 1076 until kind 1 deletes it, after which
        // reads come back empty and programming is taken.
        EXPECT_EQ(model.State().lastError, 1076) << form.name;
        model.Execute(form.build(1, 7, "0/0/0/0/"));
        EXPECT_EQ(model.State().lastError, 0) << form.name;
        EXPECT_NE(Reply(form.build(11, 7, "0/0/0/0/")).find(code + "0/0/0/0/\r"),
                  std::string::npos);
        model.Execute(form.build(0, 7, "0/" + total + "/0/16/" + kGraphic));
        EXPECT_EQ(model.State().lastError, 0) << form.name;
    }
}

TEST_F(SimGraphics, TheControlChannelListsAProgrammedGraphic) {
    for (const Form& form : kForms) {
        Restart();
        fpsim::FaultSet faults;
        // The control channel lists a graphic by its number, its length in characters and its
        // CRC-32, or "none".
        EXPECT_EQ(fpsim::ControlAnswer("slots", faults, model.State()), "slots: none");
        const std::string total = std::to_string(kGraphic.size());
        model.Execute(form.build(0, 7, "0/" + total + "/0/16/" + kGraphic));
        ASSERT_EQ(model.State().lastError, 0) << form.name;
        EXPECT_EQ(fpsim::ControlAnswer("slots", faults, model.State()),
                  "slots: printout graphic 7 16 crc=" + fp::Crc32Text(fp::Crc32(kGraphic)))
            << form.name;
    }
}

TEST_F(SimGraphics, PiecesThatDoNotFitAreRefused) {
    struct Case {
        const char* what;
        std::vector<std::string> bodies;
        int error;
    };
    // Numbers 256 in the classic form and 1024 in the online form are refused, so the two forms
    // take different ranges of numbers.
    const Case cases[] = {
        {"lower-case hex", {Classic(0, 1, "0/16/0/16/000a0002003FFFFF")}, 4},
        {"length not the piece's", {Classic(0, 1, "0/16/0/15/" + kGraphic)}, 4},
        {"piece past the total", {Classic(0, 1, "0/8/0/16/" + kGraphic)}, 4},
        {"a gap", {Classic(0, 1, "0/16/0/8/000A0002"), Classic(0, 1, "0/16/12/4/FFFF")}, 4},
        {"another number",
         {Classic(0, 1, "0/16/0/8/000A0002"), Classic(0, 2, "0/16/8/8/003FFFFF")},
         4},
        {"rows missing", {Classic(0, 1, "0/12/0/12/000A0002003F")}, 1075},
        {"too wide", {Classic(0, 1, "0/12/0/12/024100010000")}, 1075},
        {"number 256 classic", {Classic(0, 256, "0/16/0/16/" + kGraphic)}, 4},
        {"number 1024 online", {Online(0, 1024, "0/16/0/16/" + kGraphic)}, 4},
        {"unknown kind", {Classic(5, 1, "0/0/0/0/")}, 4},
    };
    // A fresh model per case, and after any refusal nothing is stored, not even an earlier
    // accepted piece.
    for (const Case& c : cases) {
        Restart();
        for (const std::string& body : c.bodies) model.Execute(body);
        EXPECT_EQ(model.State().lastError, c.error) << c.what;
        EXPECT_TRUE(model.State().printoutGraphics.stored.empty()) << c.what;
    }
}

TEST_F(SimGraphics, TheAdvertisementsAreStillClearedThroughTheClassicCode) {
    // The advertisements are cleared by kind 2 of the classic code, with its fields all zero.
    model.State().services.adverts[0] = {1};
    model.Execute("2^f0/0/0/0/\r");
    EXPECT_EQ(model.State().lastError, 0);
    EXPECT_TRUE(model.State().services.adverts.empty());
}

TEST_F(SimDeviceModels, EachModelNamesItselfAndItsVersionAndWidth) {
    struct Case {
        const char* key;
        const char* name;
        const char* version;
        const char* width;
    };
    const Case cases[] = {
        {"trivel-online-44", "1#RTRIVEL ONLINE", "1#V4.30/1875/", "44"},
        {"mirtel-4", "1#RMIRTEL E/4.00", "1#V4.00/400/", "42"},
        {"dp614", "1#RDRUKARKA FISKALNA", "1#VDP614 1.00/100/", "40"},
    };
    // Each device model found by its key sets the name "#v" answers, the version "1$v" answers and
    // the line width that "3$i" reports after its first field.
    for (const Case& c : cases) {
        Restart();
        fpsim::ApplyDeviceModel(model.State(), *fpsim::FindDeviceModel(c.key));
        EXPECT_EQ(Reply("#v"), c.name);
        EXPECT_EQ(Reply("1$v"), c.version);
        EXPECT_TRUE(Reply("3$i").starts_with("3$I1.00\r" + std::string(c.width) + "\r"));
    }
    // An unknown key finds no model and returns null.
    EXPECT_EQ(fpsim::FindDeviceModel("nothing"), nullptr);
}

}  // namespace
