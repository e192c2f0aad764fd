// The taxi receipt: opening, fares, closing with its discount kinds, cancelling.

#include <gtest/gtest.h>

#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

class SimTaxi : public simtest::ModelTest {
protected:
    // Only the discount kind and the amounts vary between closings. Cashier, system number, ride
    // times and the last field are fixed, which is why the paper checks can look for "Nr
    // systemowy: S7" and the times.
    static std::string Close(const std::string& params, const std::string& amounts) {
        return "1;0;1;" + params + "xeKasjer\r1\rS7\r" + amounts +
               "2026-01-02 10:00\r2026-01-02 10:32\r12.5/";
    }
};

// The opening carries a description, an identifier type with the buyer's number, a registration
// and a taxi number. Two fares of 30.00 and 10.00 follow, then a closing with discount kind 1.
TEST_F(SimTaxi, AReceiptOpensTakesFaresAndCloses) {
    Ok({"0;2;1;1;1xhKurs nocny\rLotnisko\r1234563218\rWX 12345\r77\r", "0xlA/30.00/", "0xlA/10.00/",
        Close("1", "50/36.00/10/")});
    const std::string paper = Paper();
    for (const char* text : {"PARAGON FISKALNY TAXI", "Kurs nocny", "NIP nabywcy: 1234563218",
                             "Nr rejestracyjny: WX 12345", "Nr taxi: 77", "CENA UMOWNA",
                             "Kurs: 2026-01-02 10:00 - 2026-01-02 10:32", "Nr systemowy: S7"})
        EXPECT_NE(paper.find(text), std::string::npos) << text << "\n" << paper;
    EXPECT_FALSE(state.taxi.open);
}

TEST_F(SimTaxi, RefusesWhatAPrinterRefuses) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::string command;
        int error;
    };
    const Case cases[] = {
        {"a fare without a receipt", {}, "0xlA/1.00/", 21},
        {"a second opening", {"0;0;1;0;0xh\r\r\r"}, "0;0;1;0;0xh\r\r\r", 1002},
        {"an identifier type without the identifier", {}, "0;0;1;2;0xh\r\r\r", 4},
        {"four additional lines", {}, "0;4;1;0;0xha\rb\rc\rd\r\r\r\r", 15},
        {"a service that is not there", {"0;0;1;0;0xh\r\r\r"}, "1xlA/1.00/", 4},
        {"a total that is not the fares'",
         {"0;0;1;0;0xh\r\r\r", "0xlA/10.00/"},
         Close("0", "10/9.00/0/"),
         27},
        {"too little paid", {"0;0;1;0;0xh\r\r\r", "0xlA/10.00/"}, Close("0", "5/10.00/0/"), 26},
        {"an empty receipt closed", {"0;0;1;0;0xh\r\r\r"}, Close("0", "0/0/0/"), 27},
        {"an amount discount as large as the fare",
         {"0;0;1;0;0xh\r\r\r", "0xlA/10.00/"},
         Close("3", "10/0/10/"),
         1004},
    };
    // Each case starts from a fresh model, and its setup commands go through Ok. Only the last
    // command's error is compared, so a setup failure is reported apart from the case.
    for (const auto& c : cases) {
        Restart();
        Ok(c.before);
        EXPECT_EQ(Run(c.command), c.error) << c.what;
    }
    // Each discount kind on a fare of 10.00.
    const std::pair<std::string, std::string> discounts[] = {
        {"2", "20/11.00/10/"}, {"3", "20/8.50/1.50/"}, {"4", "20/11.50/1.50/"}};
    for (const auto& [type, amounts] : discounts) {
        Restart();
        Ok({"0;0;1;0;0xh\r\r\r", "0xlA/10.00/", Close(type, amounts)});
    }
}

// After the cancel, a fare is refused with 21, as it is when no receipt was ever opened.
TEST_F(SimTaxi, CancelPrintsAndEndsTheReceipt) {
    Ok({"3;0;1;0;0xh\r\r\r", "0xlB/8.00/", "0xeKasjer\r1\r\r600/4/"});
    EXPECT_NE(Paper().find("PARAGON ANULOWANY"), std::string::npos) << Paper();
    EXPECT_FALSE(state.taxi.open);
    EXPECT_EQ(Run("0xlA/1.00/"), 21);
}

}  // namespace
