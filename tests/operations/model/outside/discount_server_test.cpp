// The discount server's replies as the frames show them.
#include <gtest/gtest.h>

#include "operations/model/outside/discount_server.h"
#include "tests/operations/model/replies/canned_replies.h"

namespace {

using replies_test::Checked;

// A rule reply whose first field is 1 counts as found and exposes price, promotionId and limit as
// text. A 0 flag, a short reply, an empty reply and another command's reply all show no promotion.
// Goods work the same way: 1 means found with its price, and 0 means not in the base.
TEST(DiscountServerReplies, RuleAndGoods) {
    const auto rule = fp::ops::DecodeDiscountRule(Checked("?dg1/999/7/100/"));
    EXPECT_EQ(fp::ops::DiscountRuleState(rule), "Promocja znaleziona");
    EXPECT_EQ(rule.price, "999");
    EXPECT_EQ(rule.promotionId, "7");
    EXPECT_EQ(rule.limit, "100");
    for (const char* other : {"?dg0/0/0/0/", "?dg2/", "", "?a1/5/"})
        EXPECT_EQ(fp::ops::DiscountRuleState(fp::ops::DecodeDiscountRule(Checked(other))),
                  "Brak promocji")
            << other;
    const auto goods = fp::ops::DecodeGoods(Checked("?a1/250/"));
    EXPECT_EQ(fp::ops::GoodsState(goods), "Towar znaleziony");
    EXPECT_EQ(goods.price, "250");
    EXPECT_EQ(fp::ops::GoodsState(fp::ops::DecodeGoods(Checked("?a0/0/"))), "Brak towaru w bazie");
}

}  // namespace
