// What the online pages send, as the dry run prints it.
#include "tests/operations/packets/transactions_packets_fixture.h"

namespace {

// This empty subclass only gives these cases their own suite name.
class OnlinePackets : public optest::TransactionsPackets {};

// Page 155 sends 2047 with every document type set. Clearing types 0 and 2 gives 2047-1-4=2042,
// and clearing type 10 gives 2047-1024=1023.
TEST_F(OnlinePackets, ServerAddressesUpdateStateAndProtectedMemory) {
    Check({
        {140, {}, "3\t@SERWhttps://cpd.repozytorium.example.pl<CR>0/\n"},
        {140, {"Kind=3", "Address=https://czas.pl"}, "3\t@SERWhttps://czas.pl<CR>3/\n"},
        {152, {}, "3\t?FWUPD\n"},
        {154, {}, "3\t?PROC\n"},
        {188, {}, "3\t@RUN252/\n"},
        {155, {}, "3\t@PMR0/2047/0<CR>10000<CR>\n"},
        {155,
         {"RangeType=1", "FromDateAndTime=2025-01-02 10:00", "ToDateAndTime=2025-01-03 23:59",
          "DocumentType.0=0", "DocumentType.2=0"},
         "3\t@PMR1/2042/02-01-2025 10:00<CR>03-01-2025 23:59<CR>\n"},
        {155,
         {"RangeType=2", "FromJPK=5", "ToJPK=9", "DocumentType.10=0"},
         "3\t@PMR2/1023/5<CR>9<CR>\n"},
    });
}

// SettingsType sets the leading parameter and which fields follow. Type 1 sends only the server
// address; type 2 sends an empty address, then the key fields and a second group of settings.
TEST_F(OnlinePackets, EReceiptPages) {
    Check({
        {159, {"Key=abc"}, "3\t@EPAR<CR>0/1/0/abc<CR>\n"},
        {159, {"SettingsType=1", "ServerAddress=https://e.pl"}, "3\t1@EPARhttps://e.pl<CR>\n"},
        {159,
         {"SettingsType=2", "Encryption=1", "DataFormat=1", "Protocol=1", "Key=k", "Mode=2",
          "InternetChecking=1"},
         "3\t2@EPAR<CR>1/2/1/k<CR>2/3000/2000/1/\n"},
    });
}

}  // namespace

namespace {

// SendDateAndTime=1 puts Date and Time ahead of the command as two-digit fields.
TEST_F(OnlinePackets, CertificatesAndKeys) {
    Check({
        {141, {"Data=MIIB"}, "3\t@SCERMIIB<CR>\n"},
        {141,
         {"Data=C", "SendDateAndTime=1", "Date=2025-03-04", "Time=05:06:07"},
         "3\t25;03;04;05;06;07@SCERXC<CR>\n"},
        // The dry run sends without asking: nothing is made.
        {142, {}, "3\t@GKEY\n"},
        {157, {"CertificateType=2", "Data=0A1B"}, "3\t@CERT3/2/0/0A1B<CR>\n"},
    });
}

}  // namespace

namespace {

TEST_F(OnlinePackets, UsbSettings) {
    Check({
        {156, {}, "3\t@usbinternet<CR><CR>0<CR><CR>1/\n"},
        {156,
         {"Apn=apn.pl", "Pin=1234", "Device=2", "Mode=lte", "Flags=3"},
         "3\t@usbapn.pl<CR>1234<CR>2<CR>lte<CR>3/\n"},
    });
}

// Six colon-separated hex pairs pass, and lower case goes as typed.
TEST_F(OnlinePackets, MacAddressIsCheckedBeforeItGoes) {
    Check({
        {158, {}, "3\t$u00:1A:2B:3C:4D:5E/\n"},
        {158, {"Address=aa:bb:cc:dd:ee:0f"}, "3\t$uaa:bb:cc:dd:ee:0f/\n"},
    });
    // Five groups, dashes, a non-hex digit and an empty address are each refused with nothing
    // printed.
    for (const char* bad : {"00:1A:2B:3C:4D", "00-1A-2B-3C-4D-5E", "00:1A:2B:3C:4D:5G", ""}) {
        const auto r = Run(158, {std::string("Address=") + bad});
        EXPECT_NE(r.exitCode, 0) << bad;
        EXPECT_EQ(r.out, "") << bad;
        EXPECT_NE(r.err.find("Nieprawidłowy adres MAC"), std::string::npos) << r.err;
    }
}

// LoggedPort=2 changes the second parameter from 1 to 3.
TEST_F(OnlinePackets, TransmissionLogReadStartsWithTheFirstRecord) {
    Check({
        {176, {}, "3\t0;1?m\n"},
        {176, {"LoggedPort=2"}, "3\t0;3?m\n"},
    });
}

}  // namespace

namespace {

// All 32 flags set print as 4294967295. Clearing flags 0 and 1 gives 4294967292, and clearing flag
// 31 gives 2147483647, with no minus sign anywhere. Action sets the leading parameter, which is 1,
// 2, 90 or 99 in these cases.
TEST_F(OnlinePackets, NotificationMasksStayUnsigned) {
    Check({
        {80, {}, "3\t1^e4294967295/0/\n"},
        {80, {"Flags.0=0", "Flags.1=0", "SpecialFlag0=1"}, "3\t1^e4294967292/1/\n"},
        {80, {"Flags.31=0", "SpecialFlag1=1", "Action=2"}, "3\t2^e2147483647/2/\n"},
        {80, {"Action=3", "SpecialFlag0=1", "SpecialFlag1=1"}, "3\t90^e4294967295/3/\n"},
        {80, {"Action=4"}, "3\t99^e4294967295/0/\n"},
    });
}

}  // namespace
