#include "operations/model/control/database_replies.h"

#include <gtest/gtest.h>

#include "core/framing.h"

namespace {

namespace control = fp::ops::control;

// A reply with its checksum, as the frames get it after the frame check.
std::string Checked(const std::string& body) {
    return fp::WrapNative(body + fp::NativeChecksum(body));
}

TEST(DatabaseReplies, GoodsRecords) {
    const auto record = control::DecodeDatabaseRecord(Checked("1$dbChleb\rA/"));
    EXPECT_TRUE(record.more);
    EXPECT_EQ(record.lines, std::vector<std::string>{"Nazwa: \"Chleb\", Stawka: A"});
    // The end, and anything else, show nothing and stop.
    for (const char* other : {"0$db", "2$db", "$db", ""}) {
        const auto step = control::DecodeDatabaseRecord(Checked(other));
        EXPECT_FALSE(step.more) << other;
        EXPECT_TRUE(step.lines.empty()) << other;
    }
}

TEST(DatabaseReplies, ConfigurationChanges) {
    EXPECT_EQ(control::ConfigChangesRequest({2024, 1, 2, 3, 4, 5}, {2025, 12, 31, 23, 59, 59}),
              "0;24;01;02;03;04;05;25;12;31;23;59;59?rc");
    const auto change = control::DecodeConfigChange(
        Checked("@rc1/5/27/2025-01-02 10:00\rZmiana daty i czasu\rprzed 2025-01-01 09:00\r"));
    EXPECT_TRUE(change.more);
    EXPECT_FALSE(change.unexpected);
    EXPECT_EQ(change.lines,
              (std::vector<std::string>{"Numer: 5, Typ: 27, Data: 2025-01-02 10:00",
                                        "Opis: Zmiana daty i czasu", "przed 2025-01-01 09:00"}));
    const auto end = control::DecodeConfigChange(Checked("@rc0/"));
    EXPECT_FALSE(end.more);
    EXPECT_FALSE(end.unexpected);
    // Any flag but "1" stops the read; only "0" is the plain end.
    for (const char* other : {"@rc2/", "@rc/", "junk", ""}) {
        const auto step = control::DecodeConfigChange(Checked(other));
        EXPECT_FALSE(step.more) << other;
        EXPECT_TRUE(step.unexpected) << other;
    }
}

}  // namespace
