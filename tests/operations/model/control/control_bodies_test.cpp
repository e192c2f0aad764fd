/*
 * Checks the control page's body builders against exact strings: discounts, buyer identifiers,
 * display modes with their option bits, paper feed, database check sequences and the graphic
 * display text.
 */
#include "operations/model/control/control_bodies.h"

#include <gtest/gtest.h>

namespace {

namespace control = fp::ops::control;

TEST(ControlBodies, Discounts) {
    EXPECT_EQ(control::DiscountInTransaction(0, "Promocja", "10"), "0$nPromocja\r10/");
    EXPECT_EQ(control::DiscountInTransaction(8, "X", "1.5"), "8$nX\r1.5/");
    // Rate C, "Narzut kwotowy", "okazja": no name line.
    EXPECT_EQ(control::DiscountInTaxGroup(2, 3, 3, "100", "10", "Nazwa"), "2;4;3$L100/10/");
    EXPECT_EQ(control::DiscountInTaxGroup(0, 0, 16, "100", "10", "Nazwa"),
              "0;1;16$L100/10/Nazwa\r");
    EXPECT_EQ(control::SubtotalDiscount(0, 16, "100", "10", "Zniżka"), "0;16$Y100/10/Zniżka\r");
    EXPECT_EQ(control::SubtotalDiscount(4, 15, "100", "10", "Zniżka"), "4;15$Y100/10/");
}

TEST(ControlBodies, BuyerId) {
    // Types 0 and 2 go as "100;" followed by the type plus one, while type 3 goes as "101" with no
    // second field.
    EXPECT_EQ(control::BuyerId(0, "5260001246"), "100;1$z5260001246\r");
    EXPECT_EQ(control::BuyerId(2, "90010112345"), "100;3$z90010112345\r");
    EXPECT_EQ(control::BuyerId(3, "IDZ1"), "101$zIDZ1\r");
}

TEST(ControlBodies, DisplayModes) {
    const struct {
        int mode;
        std::string body;
        unsigned options;
    } cases[] = {
        {0, "2$d\f", 2},    {1, "3$d", 2},       {2, "4$d", 2},          {3, "8$d", 2},
        {4, "9$d", 2},      {5, "2$d\fABC", 2},  {6, "5$d\fABC", 2},     {7, "101$dABC", 2},
        {9, "103$dABC", 2}, {14, "108$dABC", 2}, {15, "0!dL1\rL2\r", 3}, {16, "1!d", 3},
    };
    for (const auto& c : cases) {
        const auto out = control::DisplayCommand(c.mode, "ABC", {"L1", "L2"});
        EXPECT_EQ(out.body, c.body) << c.mode;
        EXPECT_EQ(out.options, c.options) << c.mode;
    }
}

TEST(ControlBodies, PaperFeedAndDatabaseCheck) {
    EXPECT_EQ(control::PaperFeed("7", false), "7#l");
    EXPECT_EQ(control::PaperFeed("3", true), "3;1#l");
    // A check is a sequence of bodies: "0#b" opens it, each record with a name gets a "1#b" (the
    // nameless one is skipped), and "2#b" closes it. With the first flag set, the sequence opens
    // with "4#b" and closes with the cash name.
    EXPECT_EQ(control::DatabaseCheck(false, {{"Chleb", "A"}, {"", "B"}, {"Mleko", "B"}}, "", ""),
              (std::vector<std::string>{"0#b", "1#bChleb\rA/", "1#bMleko\rB/", "2#b"}));
    EXPECT_EQ(control::DatabaseCheck(true, {}, "Kasa 1", ""),
              (std::vector<std::string>{"4#b", "2#bKasa 1\r\r"}));
}

TEST(ControlBodies, GraphicDisplayText) {
    // Options two and four: bits 1 and 3; a memo of two lines leaves two empty lines.
    EXPECT_EQ(control::GraphicDisplayText(10, {"Pierwsza", "Druga"}),
              "2;10$dPierwsza\rDruga\r\r\r");
}

}  // namespace
