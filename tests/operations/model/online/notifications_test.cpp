// The notification page's masks both ways; bit 31 is a flag like any other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framing.h"
#include "operations/model/online/notifications.h"

namespace {

namespace online = fp::ops::online;

// The action number comes from the leading digits of the action text, and an empty text or one
// with no number gives 0. Masks go as unsigned decimals, so bit 31 alone is 2147483648 rather than
// a negative number.
TEST(Notifications, BodyCarriesTheActionAndBothMasksUnsigned) {
    const struct {
        std::string action;
        online::FlagMask flags;
        unsigned special;
        std::string body;
    } cases[] = {
        {online::kNotificationActions[1], online::kAllNotificationFlags, 0, "1^e4294967295/0/"},
        {online::kNotificationActions[0], 0, 3, "0^e0/3/"},
        {online::kNotificationActions[3], 0x80000000u, 1, "90^e2147483648/1/"},
        {online::kNotificationActions[4], 0x80000001u, 2, "99^e2147483649/2/"},
        {"", 5, 0, "0^e5/0/"},
        {"x1 - no number", 5, 0, "0^e5/0/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            online::NotificationsBody(online::NotificationAction(c.action), c.flags, c.special),
            c.body)
            << c.action;
    }
}

// Each reply is framed with its checksum, as the frames arrive. A mask outside 0 to 4294967295
// gives no value rather than wrapping, and the special value is decoded on its own.
TEST(Notifications, ReplyMasksReadBackWithoutWrapping) {
    const struct {
        std::string body;
        std::optional<online::FlagMask> flags;
        std::optional<unsigned> special;
    } cases[] = {
        {"^e4294967295/3/", 0xFFFFFFFFu, 3},
        {"^e2147483664/0/", 0x80000010u, 0},
        {"^e0/1/", 0u, 1},
        // Not a 32-bit mask: nothing is ticked from it, never all of it.
        {"^e-1/0/", std::nullopt, 0},
        {"^e4294967296/0/", std::nullopt, 0},
        {"^eabc/x/", std::nullopt, std::nullopt},
        {"^e", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string reply = fp::WrapNative(c.body + fp::NativeChecksum(c.body));
        const online::Notifications read = online::DecodeNotifications(reply);
        EXPECT_EQ(read.flags, c.flags) << c.body;
        EXPECT_EQ(read.special, c.special) << c.body;
    }
}

TEST(Notifications, TextsOfTheSetFlagsLowestFirst) {
    // 0x80000012 sets bits 1, 4 and 31, giving three texts in ascending bit order.
    EXPECT_EQ(online::NotificationTexts(0x80000012u),
              (std::vector<std::string>{"Rozpoczęcie paragonu", "Zakończenie paragonu",
                                        "Rozłączenie połączenia sieciowego na porcie PP5n (ENQ)"}));
    EXPECT_TRUE(online::NotificationTexts(0).empty());
    // Each of the 32 bits has a text of its own.
    EXPECT_EQ(online::NotificationTexts(online::kAllNotificationFlags).size(), 32u);
}

TEST(Notifications, QueuesAreClearedForDataOnThePorts) {
    using Bodies = std::vector<std::string>;
    // Bit 5 yields the clearing of queue 2 and bit 8 that of queue 3; other bits yield nothing.
    // With both set, both bodies come in that order, and bit 0 adds nothing.
    EXPECT_EQ(online::QueueClearings(1u << 5), Bodies{"0;2;1^x0//\r"});
    EXPECT_EQ(online::QueueClearings(1u << 8), Bodies{"0;3;1^x0//\r"});
    EXPECT_EQ(online::QueueClearings((1u << 5) | (1u << 8) | 1u),
              (Bodies{"0;2;1^x0//\r", "0;3;1^x0//\r"}));
    EXPECT_TRUE(online::QueueClearings(~((1u << 5) | (1u << 8))).empty());
}

}  // namespace
