// What the hidden online pages send, as the dry run prints it.
#include "tests/operations/packets/transactions_packets_fixture.h"

namespace {

// This empty subclass only gives these cases their own suite name.
class OnlineHiddenPackets : public optest::TransactionsPackets {};

// Page 150's date range is reordered to day-month-year, while page 143 keeps its dates as typed.
// Page 187 with Operation=1 drops the data, and page 179's Task changes both the parameter and the
// command's ending.
TEST_F(OnlineHiddenPackets, FirstPacketOfEachPage) {
    Check({
        {123, {}, "3\t0;0@PMI1/1/\n"},
        {123, {"FromJPK=3", "ToJPK=8", "Content=1"}, "3\t0;1@PMI3/8/\n"},
        {143,
         {"FromDateAndTime=2025-01-02 10:00:05", "ToDateAndTime=2025-01-03 23:59:59",
          "Module=system", "Text=start"},
         "3\t@LOG2025-01-02 10:00:05<CR>2025-01-03 23:59:59<CR>system<CR>start<CR>\n"},
        {144, {}, "3\t#LOG1/\n"},
        {150, {"FromNumber=4", "ToNumber=9"}, "3\t0@PR4/9/0<CR>0<CR>\n"},
        {150,
         {"RangeType=1", "FromDateAndTime=2025-01-02 10:00", "ToDateAndTime=2025-01-03 23:59"},
         "3\t1@PR0/0/02-01-2025 10:00<CR>03-01-2025 23:59<CR>\n"},
        {151,
         {"Nip=5260250274", "RegistrationNumber=XYZ7654321", "DeviceCategory=2"},
         "3\t#XD5260250274<CR>XYZ7654321<CR>2/\n"},
        {153, {}, "3\t#FWUPD0/\n"},
        {153, {"Action=2"}, "3\t#FWUPD2/\n"},
        {179, {}, "3\t1$DRep\n"},
        {179, {"Task=4"}, "3\t5$DRep\n"},
        {179, {"Task=7"}, "3\t2$DLOG\n"},
        {184, {}, "3\t2?EPa\n"},
        {184, {"Task=1"}, "3\t3?EPa\n"},
        {187, {"Number=2", "Data=Linia"}, "3\t@SPRN2/Linia<CR>\n"},
        {187, {"Number=10", "Operation=1", "Data=Linia"}, "3\t@SPRN10/\n"},
    });
}

// Number=10 is accepted in the first test, while 11 and an empty number are refused. The two NIPs
// differ only in their last digit. A passing NIP with no registration number is refused as well.
TEST_F(OnlineHiddenPackets, MalformedInputIsRefusedWithAMessage) {
    const struct {
        int page;
        std::vector<std::string> sets;
        const char* message;
    } cases[] = {
        {151, {"Nip=5260250275", "RegistrationNumber=X"}, "Nieprawidłowy NIP"},
        {151, {"Nip=5260250274"}, "Podaj numer ewidencyjny"},
        {187, {"Number=11"}, "Numer miejsca wydruku"},
        {187, {"Number=", "Operation=1"}, "Numer miejsca wydruku"},
    };
    // Each refusal leaves stdout empty, so nothing is planned, and stderr must contain the case's
    // message.
    for (const auto& c : cases) {
        const auto r = Run(c.page, c.sets);
        EXPECT_NE(r.exitCode, 0) << c.page;
        EXPECT_EQ(r.out, "") << c.page;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
