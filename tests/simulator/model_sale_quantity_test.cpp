// The quantity of a sale line with its unit, written after a blank or right after the number.

#include <gtest/gtest.h>

#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

class SimSaleQuantity : public simtest::ModelTest {};

// Each case starts fresh, opens a receipt and sends one line priced 1.00, so the value must equal
// the quantity. A decimal comma counts: 2,5kg gives 2.50. 1szt against a value of 2.00 is refused
// with 20.
TEST_F(SimSaleQuantity, TakesTheUnitWithOrWithoutABlank) {
    struct Case {
        const char* quantity;
        const char* value;
        int error;
    };
    const Case cases[] = {
        {"1szt", "1.00", 0},  {"1 szt", "1.00", 0}, {"2,5kg", "2.50", 0}, {"1.5 kg", "1.50", 0},
        {"2", "2.00", 0},     {"szt", "1.00", 17},  {" 1", "1.00", 17},   {"1.2.3szt", "1.00", 17},
        {"0szt", "0.00", 17}, {"1szt", "2.00", 20},
    };
    for (const Case& c : cases) {
        Restart();
        model.Execute("0$h");
        // The quantity sits between the name's CR and the rate. The outcome is read from
        // lastError, not from a reply.
        model.Execute(std::string("1$lTowar\r") + c.quantity + "\rA/1.00/" + c.value + "/");
        EXPECT_EQ(model.State().lastError, c.error) << c.quantity << " for " << c.value;
    }
}

// 255 one-unit lines at 1 make a total of 255. The closing must accept that total and leave no
// transaction open.
TEST_F(SimSaleQuantity, ALongReceiptOfOneUnitLinesCloses) {
    model.Execute("1$h");
    for (int i = 1; i <= 255; ++i) {
        model.Execute("1$lTowar " + std::to_string(i) + "\r1szt\rA/1/1/");
        ASSERT_EQ(model.State().lastError, 0) << "line " << i;
    }
    model.Execute("1;0;0;0;0;0$e00A\r255/255/0/");
    EXPECT_EQ(model.State().lastError, 0);
    EXPECT_FALSE(model.State().InTransaction());
}

}  // namespace
