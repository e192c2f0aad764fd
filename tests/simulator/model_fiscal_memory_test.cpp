// fpsim's fiscal memory: what daily reports, rate changes and events write, read back record by
// record in every format through the reader's own decoding.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/framing.h"
#include "operations/model/fiscal_memory/read_commands.h"
#include "operations/model/fiscal_memory/record_decoder.h"
#include "simulator/fiscal_memory.h"
#include "simulator/printer_model.h"
#include "simulator/refusal.h"
#include "tests/simulator/model_fixture.h"
#include "tests/simulator/sample_receipt.h"

namespace {

using fp::ops::fm::FiscalRecord;
using fp::ops::fm::RecordDecoder;

// Adds helpers that fill the memory with a known set of records and read it back through the
// reader's own command builders and decoder.
class SimFiscalMemory : public simtest::ModelTest {
protected:
    // One receipt and a daily report, a rate change, a service event, another report.
    void Fill() {
        // The receipt gives the first daily report its sales; the second report follows with none.
        Ok(simtest::kSampleReceipt);
        Ok({"#r", "4$p22.00/8.00/5.00/0.00/"});
        // The service event goes straight into the state, not through a printer command.
        fpsim::WriteServiceEventRecord(state, fpsim::reason::ServiceLock);
        Ok({"#r"});
    }

    // The reader's whole read: the start (no reply), then next-record commands until the end.
    std::vector<FiscalRecord> ReadAll(const std::string& start, const std::string& next) {
        // Each read starts with a command that gets no reply and must leave no error.
        EXPECT_FALSE(model.Execute(start)) << start;
        EXPECT_EQ(state.lastError, 0) << start;
        RecordDecoder decoder;
        std::vector<FiscalRecord> records;
        // At most 100 next-record commands, so a reader that never sees a last record stops;
        // `Fill` writes four records plus the end record.
        for (int i = 0; i < 100; ++i) {
            const std::optional<fpsim::Reply> reply = model.Execute(next);
            if (!reply) {
                ADD_FAILURE() << "no reply to " << next;
                break;
            }
            EXPECT_TRUE(reply->checksum);
            // The reply body gets its native checksum back and is wrapped as a native frame, the
            // form the decoder reads and checks.
            const std::string body = reply->body + fp::NativeChecksum(reply->body);
            records.push_back(decoder.Decode(fp::WrapNative(body)));
            EXPECT_TRUE(records.back().checksumOk);
            // The end record is kept in the result, so every read ends with it.
            if (records.back().last) break;
        }
        return records;
    }

    // The kind of each record in order, for comparing a whole read at once.
    static std::vector<int> Kinds(const std::vector<FiscalRecord>& records) {
        std::vector<int> kinds;
        for (const FiscalRecord& record : records) kinds.push_back(record.kind);
        return kinds;
    }

    // Whether a decoded record has the exact line among its lines.
    static bool Has(const FiscalRecord& record, const std::string& line) {
        return std::find(record.lines.begin(), record.lines.end(), line) != record.lines.end();
    }
};

TEST_F(SimFiscalMemory, EmptyMemoryEndsAtOnce) {
    // An empty memory answers the first next-record command with the end record, kind 25.
    const auto records = ReadAll("25;00;01;01;00;00;00#s", "27#s");
    ASSERT_EQ(Kinds(records), (std::vector<int>{25}));
    EXPECT_EQ(records[0].lines[1], "Rodzaj rekordu: Koniec rekordów w pamięci fiskalnej");
}

// Each version reads the same four records plus the end in its own record kinds; version 6 reads
// like version 0, and the hexadecimal form gives kind 40 for every record.
TEST_F(SimFiscalMemory, EveryVersionReadsTheSameRecordsInItsOwnKinds) {
    Fill();
    const struct {
        int version;
        bool hexadecimal;
        std::vector<int> kinds;
        std::string lastLineOfReport;  // its start
    } cases[] = {
        {0, false, {10, 11, 15, 10, 25}, "Wartość sprzedaży w stawce G: 0.00"},
        {1, false, {20, 21, 15, 20, 25}, "Ilość faktur: 0"},
        {2, false, {32, 21, 15, 32, 25}, "Nazwa waluty: PLN"},
        {3, false, {34, 21, 15, 34, 25}, "Skrót kryptograficzny: "},
        {4, false, {37, 21, 15, 37, 25}, "Data i czas zakończenia sprzedaży: "},
        {5, false, {39, 21, 15, 39, 25}, "Data i czas zakończenia sprzedaży: "},
        {6, false, {10, 11, 15, 10, 25}, "Wartość sprzedaży w stawce G: 0.00"},
        {0, true, {40, 40, 40, 40, 40}, "Dane: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // Starts from the first day of 2000, which comes before every record `Fill` writes.
        const auto records =
            ReadAll(fp::ops::fm::BuildStartByDate(c.version, "2000-01-01 00:00:00"),
                    fp::ops::fm::BuildReadNext(c.version, c.hexadecimal));
        ASSERT_EQ(Kinds(records), c.kinds);
        // The decoding took the record's fields to the last one of its kind.
        EXPECT_TRUE(records[0].lines.back().starts_with(c.lastLineOfReport))
            << records[0].lines.back();
        // Hexadecimal records hold raw data, so their fields are not checked.
        if (c.hexadecimal) continue;
        // The receipt's sales are in the first report, none in the second.
        const std::string firstA = c.version == 0 || c.version == 6
                                       ? "Wartość sprzedaży w stawce A: 7.00"
                                       : "Wartość sprzedaży na paragony w stawce A: 7.00";
        EXPECT_TRUE(Has(records[0], firstA));
        EXPECT_TRUE(Has(records[0], "Ilość paragonów: 1"));
        EXPECT_TRUE(Has(records[3], "Ilość paragonów: 0"));
        EXPECT_TRUE(Has(records[1], "Wartość stawki A: 22.00"));
        // Rate G reads 99.99 after the change, though the command gives only four rates.
        EXPECT_TRUE(Has(records[1], "Wartość stawki G: 99.99"));
        EXPECT_TRUE(Has(records[2], "Przyczyna: Blokada serwisowa"));
        if (c.version >= 2 && c.version <= 5) {
            // The running total carries the first report's sales past the records between.
            const std::string total = c.version == 5 ? "Sumaryczna wartość sprzedaży narastająco: "
                                                     : "Sumaryczna wartość sprzedaży na paragony "
                                                       "narastająco: ";
            // Both reports show 9.70, so the second one, with no receipts, carries the first
            // report's total past the rate change and service event.
            EXPECT_TRUE(Has(records[0], total + "9.70"));
            EXPECT_TRUE(Has(records[3], total + "9.70"));
        }
    }
}

TEST_F(SimFiscalMemory, HexadecimalRecordsCarryThePrintersNumbersAndEventKinds) {
    Fill();
    // The hexadecimal read starts by number with "26#s0/" and moves on with "40#s".
    const auto records = ReadAll("26#s0/", "40#s");
    ASSERT_EQ(records.size(), 5u);
    const std::vector<std::string> events = {"Raport dobowy", "Stawki VAT", "Interwencja serwisowa",
                                             "Raport dobowy", "Koniec odczytu"};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].lines[2], "Rodzaj rekordu: " + events[i]) << i;
        // Records 0 to 3 carry the numbers 1 to 4; the end record, i = 4, carries 0.
        EXPECT_EQ(records[i].number, i + 1 < records.size() ? static_cast<int>(i + 1) : 0) << i;
    }
}

TEST_F(SimFiscalMemory, StartFromNumberOrDate) {
    Fill();
    // Starting from number 3 skips the first report and the rate change; a number past the last
    // record, or a date past every record, gives only the end record.
    EXPECT_EQ(Kinds(ReadAll("26#s3/", "27#s")), (std::vector<int>{15, 10, 25}));
    EXPECT_EQ(Kinds(ReadAll("26#s99/", "27#s")), (std::vector<int>{25}));
    EXPECT_EQ(Kinds(ReadAll("25;99;12;31;23;59;59#s", "27#s")), (std::vector<int>{25}));
    // The records are dated by the printer's clock, so today's date finds them all.
    const fpsim::MemoryStamp first = state.fiscalMemory.Records().front().at;
    const std::string today = std::to_string(first.date.year % 100) + ";" +
                              std::to_string(first.date.month) + ";" +
                              std::to_string(first.date.day) + ";0;0;0#s";
    EXPECT_EQ(Kinds(ReadAll("25;" + today, "27#s")), (std::vector<int>{10, 11, 15, 10, 25}));
}

TEST_F(SimFiscalMemory, NextWithoutStartGivesTheEndRecord) {
    Fill();
    RecordDecoder decoder;
    // Without a start the next-record command still replies, with the end record.
    auto reply = model.Execute("27#s");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->body.starts_with("25;0;0#X")) << reply->body;
}

TEST_F(SimFiscalMemory, BadStartsAreRefusedWithoutAReply) {
    const struct {
        const char* command;
        int error;
    } cases[] = {
        {"25;00;13;01;00;00;00#s", fpsim::err::BadDate},
        {"25;00;01;01;24;00;00#s", fpsim::err::BadDate},
        {"25;00;01;01;00;00#s", fpsim::err::BadDate},
        {"53;00;01;01;00;00;#s", fpsim::err::BadDate},
        {"26#sx/", fpsim::err::BadParameter},
        {"62#s-1/", fpsim::err::BadParameter},
        {"27;1#s", fpsim::err::BadParameter},
    };
    // Each bad start gets no reply and leaves its error: a month 13, an hour 24, a missing seconds
    // field and a bad start code give BadDate; a non-digit or negative number and an extra
    // parameter give BadParameter.
    for (const auto& c : cases) {
        EXPECT_FALSE(model.Execute(c.command)) << c.command;
        EXPECT_EQ(state.lastError, c.error) << c.command;
    }
}

TEST_F(SimFiscalMemory, OtherStatusRequestsAreLeftAlone) {
    // Plain status requests and other numbers before "#s" still reply normally, never with the end
    // record, and set no error.
    for (const char* command : {"#s", "x#s", "123#s", "24#s", "23#s"}) {
        const auto reply = model.Execute(command);
        ASSERT_TRUE(reply) << command;
        EXPECT_FALSE(reply->body.starts_with("25;0;0#X")) << command << ": " << reply->body;
        EXPECT_EQ(state.lastError, 0) << command;
    }
}

TEST_F(SimFiscalMemory, FullMemoryRefusesARateChange) {
    const fpsim::MemoryStamp at{{2025, 3, 14}, 10, 0, 0};
    while (!state.fiscalMemory.Full()) state.fiscalMemory.AppendServiceEvent(at, 4);
    model.Execute("4$p22.00/8.00/5.00/0.00/");
    EXPECT_EQ(state.lastError, fpsim::err::MemoryFull);
    // Rate A stays 23.00, 2300 hundredths, rather than taking the 22.00 the refused change asked
    // for.
    EXPECT_EQ(state.rates[0].hundredths, 2300) << "the rates stay";
}

TEST_F(SimFiscalMemory, StoreKeepsOrderAndCapacity) {
    fpsim::FiscalMemory memory;
    const fpsim::MemoryStamp at{{2025, 3, 14}, 10, 0, 0};
    // `AppendRamReset` returns 1 and then 2, and the second record keeps 2 as its reset number.
    EXPECT_EQ(memory.AppendRamReset(at, 1), 1);
    EXPECT_EQ(memory.AppendRamReset(at, 1), 2);
    EXPECT_EQ(memory.Records()[1].resetNumber, 2);
    // Starting from number 2 reads the second record, then the end record, after which the memory
    // is no longer reading.
    memory.StartFromNumber(fpsim::RecordFormat::Basic, 2);
    EXPECT_EQ(memory.NextRecordBody(std::nullopt, at), "12;0;0#X25;03;14;10;00;00;1;2;");
    EXPECT_TRUE(memory.NextRecordBody(std::nullopt, at).starts_with("25;0;0#X"));
    EXPECT_FALSE(memory.Reading());
    while (!memory.Full()) memory.AppendServiceEvent(at, 4);
    // Once full the store takes no more and the append returns 0.
    EXPECT_EQ(memory.AppendServiceEvent(at, 4), 0);
}

}  // namespace
