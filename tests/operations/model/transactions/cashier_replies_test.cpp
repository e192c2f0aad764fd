/*
 * Checks how cashier replies are decoded once wrapped by Framed. Each decoder returns an empty
 * optional rather than a partial result when the command letter differs, a field is cut short, or
 * the input is not framed at all.
 */
#include "operations/model/transactions/cashier_replies.h"

#include <gtest/gtest.h>

#include "frameio/packet_checks.h"

using namespace fp::ops;

namespace {

// Puts the body between ESC P and ESC backslash, with the text from ChecksumText after it, so the
// decoders receive a complete framed reply.
std::string Framed(const std::string& body) {
    return "\x1bP" + body + ChecksumText(body) + "\x1b\\";
}

TEST(CashierReplies, Status) {
    const auto in = DecodeCashierStatus(Framed("1#POla\rK1\r1/"));
    ASSERT_TRUE(in);
    EXPECT_EQ(in->cashier, "Ola");
    EXPECT_EQ(in->cashDesk, "K1");
    EXPECT_EQ(in->status, 1);
    const auto odd = DecodeCashierStatus(Framed("1#P\r\rx/"));
    ASSERT_TRUE(odd);
    // A status that is not a number decodes as zero instead of failing the whole reply.
    EXPECT_FALSE(odd->status);
    // Cut short: the missing fields are not taken for empty ones.
    EXPECT_FALSE(DecodeCashierStatus(Framed("1#POla\rK1")));
    // Same fields, but a different command letter, so no status is returned.
    EXPECT_FALSE(DecodeCashierStatus(Framed("1#XOla\rK1\r1/")));
}

TEST(CashierReplies, ListEntries) {
    struct Case {
        std::string reply;
        bool valid;
        std::string name, number;
        bool available;
    };
    // Availability 1 reads as true and 0 as false; an empty name still decodes, but a missing
    // availability field, unframed text or an empty string gives no entry.
    const Case cases[] = {
        {Framed("7#POla\r3/1/"), true, "Ola", "3", true},
        {Framed("7#POla\r3/0/"), true, "Ola", "3", false},
        {Framed("7#P\r0/0/"), true, "", "0", false},
        {Framed("7#POla\r3/"), false, "", "", false},
        {Framed("garbage"), false, "", "", false},
        {"", false, "", "", false},
    };
    for (const auto& c : cases) {
        const auto entry = DecodeCashierListEntry(c.reply);
        ASSERT_EQ(entry.has_value(), c.valid) << c.reply;
        if (!entry) continue;
        EXPECT_EQ(entry->name, c.name);
        EXPECT_EQ(entry->number, c.number);
        EXPECT_EQ(entry->available, c.available);
    }
}

}  // namespace
