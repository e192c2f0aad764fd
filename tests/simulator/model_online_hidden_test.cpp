// The online printer's tasks beyond its visible pages: update steps, forced tasks, the
// e-receipt queue, initial data, kept printout texts, copies by range and the logs.

#include <gtest/gtest.h>

#include "core/cp1250.h"
#include "simulator/device_info.h"
#include "tests/simulator/model_fixture.h"
#include "tests/simulator/sample_receipt.h"

namespace {

constexpr int kBadParameter = 4;
constexpr int kNotNow = 82;
constexpr int kWrongMode = 1031;
constexpr int kNoData = 1046;
constexpr int kUnknownCommand = 1022;

// A read range from 2000 to 2099, so every module log entry falls inside it; ModuleLog adds the
// module and text filters after it.
const std::string kAllTime = "@LOG2000-01-01 00:00:00\r2099-12-31 23:59:59\r";

class SimOnlineHidden : public simtest::ModelTest {
protected:
    // Every line (UTF-8) of a log read begun by `first` and continued by `next`, up to its end
    // line.
    std::vector<std::string> ReadLog(const std::string& first, const std::string& next,
                                     const std::string& code) {
        std::vector<std::string> lines;
        std::string reply = Reply(first);
        // Capped at 1000 replies, so a log that never sends its end line fails the test instead of
        // looping forever.
        for (int i = 0; i < 1000; ++i) {
            EXPECT_EQ(reply.substr(0, code.size()), code) << reply;
            EXPECT_EQ(reply.back(), '\r') << reply;
            // Strips the command code in front and the closing carriage return: reply "@LOGabc\r"
            // with code "@LOG" gives "abc".
            const std::string line = reply.substr(code.size(), reply.size() - code.size() - 1);
            // The end line is returned before it is added, so callers count only real entries.
            if (line == "--- KONIEC ODCZYTU ---") return lines;
            // Lines arrive in CP1250 and are converted so that tests can search them with UTF-8
            // Polish literals.
            lines.push_back(fp::Cp1250ToUtf8(line));
            reply = Reply(next);
        }
        ADD_FAILURE() << "no end line";
        return lines;
    }
    std::vector<std::string> ModuleLog(const std::string& module = "",
                                       const std::string& text = "") {
        // Module and text each end with a carriage return, and an empty one filters nothing; the
        // read continues with "@LOG0/".
        return ReadLog(kAllTime + module + '\r' + text + '\r', "@LOG0/", "@LOG");
    }
    void Sell() { Ok(simtest::kSampleReceipt); }
};

TEST_F(SimOnlineHidden, OtherModelsRefuseTheHiddenCommands) {
    // With another device model set, each hidden command must be unknown rather than refused for
    // its arguments.
    fpsim::ApplyDeviceModel(state, *fpsim::FindDeviceModel("savek"));
    for (const char* command : {"#FWUPD0/", "1?EPa", "1$DRep", "0$DLOG", "#XD1234563218\rA\r0/",
                                "@SPRN1/", "0@PR1/2/0\r0\r", "#LOG1/", "@LOG0/"})
        EXPECT_EQ(Run(command), kUnknownCommand) << command;
}

// The update goes check, download, install; each step out of turn is refused and changes
// nothing.
TEST_F(SimOnlineHidden, UpdateStepsGoInTurn) {
    // Each row gives the command, the error it must return and the update status afterwards; the
    // status is also checked after refusals, which shows that a refused step changes nothing.
    const struct {
        const char* command;
        int error;
        long status;
    } steps[] = {
        {"#FWUPD1/", kNotNow, 0}, {"#FWUPD2/", kNotNow, 0}, {"#FWUPD3/", kNotNow, 0},
        {"#FWUPD0/", 0, 2},       {"#FWUPD2/", kNotNow, 2}, {"#FWUPD1/", 0, 6},
        {"#FWUPD0/", 0, 6},       {"#FWUPD2/", 0, 0},       {"#FWUPD4/", kBadParameter, 0},
        {"#FWUPD0/1/", 3, 0},     {"#FWUPD0/", 0, 0},  // the installed version is the one offered:
                                                       // nothing new
    };
    // The rows run in order on one state: 0 checks (status 2 once something is offered), 1
    // downloads (6), a check after the download keeps 6, 2 installs (back to 0), and 1, 2 and 3
    // are refused before a check has found anything.
    for (const auto& s : steps) {
        EXPECT_EQ(Run(s.command), s.error) << s.command;
        EXPECT_EQ(state.onlineSettings.update.status, s.status) << s.command;
    }
    EXPECT_EQ(state.programVersion, "4.31");
    // The update log is read with #LOG1/ and continued with #LOG2/; of its six lines, the second,
    // fifth and sixth report the offer, the install and the later check that found nothing.
    const auto lines = ReadLog("#LOG1/", "#LOG2/", "#LOG");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[1].find("dostępna wersja 4.31"), std::string::npos) << lines[1];
    EXPECT_NE(lines[4].find("Zainstalowano wersję 4.31"), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find("brak aktualizacji"), std::string::npos) << lines[5];

    // A rejected update is gone until the next check finds it again.
    state.onlineHidden.offeredVersion = "4.32";
    // A newer offer is found and then rejected with 3, which leaves status 0, so a download is
    // refused and the installed version stays.
    Ok({"#FWUPD0/", "#FWUPD3/"});
    EXPECT_EQ(state.onlineSettings.update.status, 0);
    EXPECT_EQ(Run("#FWUPD1/"), kNotNow);
    EXPECT_EQ(state.programVersion, "4.31");
}

TEST_F(SimOnlineHidden, EReceiptQueueSendsWhatWaitsAndCountsRepeats) {
    // With nothing queued, mode 1 reports five zero fields; modes 2 and 3 have nothing to act on.
    EXPECT_EQ(Reply("1?EPa"), "$EPa0/0/0/0/0/");
    EXPECT_EQ(Run("2?EPa"), kNoData);
    EXPECT_EQ(Run("3?EPa"), kNoData);
    Sell();
    Sell();
    const std::string last = std::to_string(state.stored.lastJpkId);
    const std::string printout = std::to_string(state.stored.documents.back().number);
    // After two sales, the last two fields name the last JPK id and printout number, and the first
    // three fields stay zero.
    EXPECT_EQ(Reply("1?EPa"), "$EPa0/0/0/" + last + '/' + printout + '/');
    Ok({"2?EPa"});
    // After 2?EPa, the first field reads 2 and the sent range repeats the same id and number; a
    // second 2?EPa finds nothing left.
    EXPECT_EQ(Reply("1?EPa"), "$EPa2/" + last + '/' + printout + '/' + last + '/' + printout + '/');
    EXPECT_EQ(Run("2?EPa"), kNoData);
    Ok({"3?EPa"});
    EXPECT_EQ(Reply("1?EPa").substr(0, 6), "$EPa3/");
    // The mode must be 1 to 3, given alone, with no argument after the command.
    for (const char* bad : {"4?EPa", "?EPa", "1;1?EPa", "1?EPax/"}) EXPECT_NE(Run(bad), 0) << bad;
}

TEST_F(SimOnlineHidden, ForcedTasksChangeWhatTheyConcern) {
    Sell();
    // Before any forced shipping, the ?PROC reply holds an empty field between two carriage
    // returns.
    EXPECT_NE(Reply("?PROC").find("\r\r"), std::string::npos);  // never shipped
    Ok({"1$DRep"});
    const std::string proc = Reply("?PROC");
    // After 1$DRep, the reply ends with "\r0/" and the last JPK id plus a slash; for id 1 that is
    // "\r0/1/", so the tail is 4 characters plus the digits of the id.
    EXPECT_EQ(proc.substr(proc.size() - 4 - std::to_string(state.stored.lastJpkId).size()),
              "\r0/" + std::to_string(state.stored.lastJpkId) + '/')
        << proc;
    Ok({"3$DRep"});
    // 3$DRep forces an update check and leaves status 2, as #FWUPD0/ does.
    EXPECT_EQ(state.onlineSettings.update.status, 2);
    Ok({"5$DRep"});
    // 5$DRep marks the e-receipt queue as sent up to the last JPK id.
    EXPECT_EQ(state.onlineHidden.eReceipts.lastJpkId, state.stored.lastJpkId);
    Ok({"2$DRep", "4$DRep"});
    EXPECT_EQ(ModuleLog("repozytorium").size(), 2u);

    // 2$DLOG deletes logs already sent, so it has nothing to do before 0$DLOG.
    EXPECT_EQ(Run("2$DLOG"), kNoData);  // nothing sent yet
    Ok({"0$DLOG"});
    const std::size_t sent = state.onlineHidden.moduleLogSent;
    Ok({"2$DLOG"});
    // After the send and the delete, only the two lines recording them remain; the sent count is
    // printed only on failure.
    const auto left = ModuleLog();
    ASSERT_EQ(left.size(), 2u) << sent;
    EXPECT_NE(left[0].find("Wysłano logi modułów"), std::string::npos);
    EXPECT_NE(left[1].find("Usunięto wysłane logi"), std::string::npos);
    for (const char* bad : {"0$DRep", "6$DRep", "3$DLOG", "$DRep", "1$DRep1/"})
        EXPECT_NE(Run(bad), 0) << bad;
}

TEST_F(SimOnlineHidden, ModuleLogReadChoosesByRangeModuleAndText) {
    // The startup line plus the entries from these two forced tasks make three lines; a module
    // filter or a text filter picks out one.
    Ok({"1$DRep", "4$DRep"});
    EXPECT_EQ(ModuleLog().size(), 3u);
    EXPECT_EQ(ModuleLog("czas").size(), 1u);
    ASSERT_EQ(ModuleLog("", "Uruchomienie").size(), 1u);
    EXPECT_EQ(ModuleLog("", "Uruchomienie")[0],
              "2025-01-02 10:00:00 [system] Uruchomienie urządzenia");
    // A range starting one second after the startup time on the same day holds none of the
    // entries.
    EXPECT_EQ(
        ReadLog("@LOG2025-01-02 10:00:01\r2025-01-02 23:00:00\r\r\r", "@LOG0/", "@LOG").size(), 0u);

    // A read may be ended early; without one under way the next line is refused.
    EXPECT_EQ(Reply(kAllTime + "\r\r").substr(0, 4), "@LOG");
    EXPECT_EQ(Reply("@LOG1/"), "(none)");
    EXPECT_EQ(Run("@LOG0/"), kBadParameter);
    EXPECT_EQ(Run("#LOG2/"), kBadParameter);
    // Refused: a time without seconds, an end before the start, the 30th of February, and a
    // missing end time.
    for (const char* bad :
         {"@LOG2025-01-02 10:00\r2025-01-03 10:00:00\r\r\r",
          "@LOG2025-01-03 10:00:00\r2025-01-02 10:00:00\r\r\r",
          "@LOG2025-02-30 10:00:00\r2025-03-01 10:00:00\r\r\r", "@LOG2025-01-02 10:00:00\r"})
        EXPECT_NE(Run(bad), 0) << bad;
}

TEST_F(SimOnlineHidden, InitialDataOnlyBeforeTheFiscalMode) {
    // With the fiscal flag set, initial data is refused with kWrongMode whatever its content.
    EXPECT_EQ(Run("#XD5260250274\rXYZ7654321\r2/"), kWrongMode);
    state.fiscal = false;
    const struct {
        const char* command;
        bool taken;
    } cases[] = {
        {"#XD5260250275\rXYZ7654321\r2/", false},  // check digit
        {"#XD526025027\rXYZ7654321\r2/", false},  {"#XD526-025-02\rXYZ7654321\r2/", false},
        {"#XD5260250274\r\r2/", false},           {"#XD5260250274\rXYZ7654321\r6/", false},
        {"#XD5260250274\rXYZ7654321\r", false},   {"#XD5260250274\rXYZ7654321\r2/", true},
    };
    // Each refused row must leave the fixture's NIP in place; only the last row sets the NIP, the
    // registration number and device type 2.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.command) == 0, c.taken) << c.command;
        EXPECT_EQ(state.device.nip, c.taken ? "5260250274" : "1234563218") << c.command;
    }
    EXPECT_EQ(state.device.registrationNumber, "XYZ7654321");
    EXPECT_EQ(state.device.deviceType, 2);
}

TEST_F(SimOnlineHidden, PrintoutTextsAreKeptByPlaceAndPrinted) {
    // Place 3 with no text kept gives kNoData; the command with text keeps it, split into lines at
    // "\n", and the command with only the place prints it.
    EXPECT_EQ(Run("@SPRN3/"), kNoData);
    Ok({"@SPRN3/Pierwsza linia\nDruga\r"});
    Ok({"@SPRN3/"});
    EXPECT_TRUE(Printed("Pierwsza linia")) << Paper();
    EXPECT_TRUE(Printed("Druga")) << Paper();
    // Refused: places 0 and 11, an empty text, a place that is not a number, and a 41-character
    // line.
    for (const char* bad : {"@SPRN0/x\r", "@SPRN11/x\r", "@SPRN1/\r", "@SPRNa/",
                            "@SPRN1/0123456789012345678901234567890123456789X\r"})
        EXPECT_NE(Run(bad), 0) << bad;
}

TEST_F(SimOnlineHidden, CopiesByPrintoutNumbersOrDateTimes) {
    Sell();
    const std::string n = std::to_string(state.stored.documents.back().number);
    // Mode 0 takes a from/to printout range, here the sale's own number at both ends.
    Ok({"0@PR" + n + '/' + n + "/0\r0\r"});
    EXPECT_NE(LastPrintout().find("KOPIA WYDRUKU"), std::string::npos) << LastPrintout();
    EXPECT_NE(LastPrintout().find("Chleb"), std::string::npos) << LastPrintout();
    // Mode 1 takes a DD-MM-YYYY HH:MM range, here covering every date.
    Ok({"1@PR0/0/01-01-2000 00:00\r31-12-2099 23:59\r"});
    EXPECT_NE(LastPrintout().find("Chleb"), std::string::npos);
    // Refused: a reversed number range, dates in number mode, numbers in date mode, modes 2 and
    // none, and a reversed date range.
    for (const char* bad :
         {"0@PR5/4/0\r0\r", "0@PR1/2/01-01-2000 00:00\r0\r", "1@PR0/0/1\r2\r", "2@PR1/2/0\r0\r",
          "@PR1/2/0\r0\r", "1@PR0/0/31-12-2099 23:59\r01-01-2000 00:00\r"})
        EXPECT_NE(Run(bad), 0) << bad;
}

}  // namespace
