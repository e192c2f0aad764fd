/*
 * Tests the operations file format. Each step is four length-prefixed "Key = value" lines (name,
 * interval, escaped packets, page number), followed by a count of controls and their strings.
 * Counted and Count build the same bytes by hand, so tests can check the written layout and feed
 * hand-written or damaged records to LoadOperations. Damaged input may only load or fail with
 * kOperationsReadFailed. File-level tests go through a temporary folder and cover the size cap,
 * the pause cap, missing folders, error paths that must leave the caller's list unchanged, and
 * keeping password text out of the file.
 */
#include "sequences/model/opr_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "core/errors.h"
#include "core/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using fp::Sequence;
using fp::Step;

// A 4-byte little-endian length followed by the bytes. For example, "ab" becomes 02 00 00 00 'a'
// 'b'.
std::string Counted(std::string_view text) {
    std::string out;
    auto size = static_cast<std::uint32_t>(text.size());
    for (int i = 0; i < 4; ++i) out += static_cast<char>((size >> (8 * i)) & 0xFF);
    return out + std::string(text);
}

// A bare 4-byte little-endian number with no text after it, used for the control count. For
// example, Count(2) gives 02 00 00 00.
std::string Count(std::uint32_t value) {
    std::string out;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// One record laid out by hand, as a technician's tool would write it.
std::string HandRecord(std::string_view name, std::string_view interval, std::string_view seq,
                       std::string_view page) {
    // Holds only the four text lines. Callers append the control count, because a record without
    // one fails to load.
    return Counted("SequenceName = " + std::string(name) + "\r\n") +
           Counted("Interval = " + std::string(interval) + "\r\n") +
           Counted("Sequence = " + std::string(seq) + "\r\n") +
           Counted("PageNumber = " + std::string(page) + "\r\n");
}

Sequence TwoSteps() {
    // Each control is three strings: a name, an object description and a third string, which is
    // empty for the first control. The layout check expects the count first, then the first
    // control's name.
    Step first{.name = "Odczyt statusu",
               .pause = 1500,
               .packets = "\x1bP0#s\x1b\\\r\n",
               .operation = 1,
               .controls = {{"StatusED", "object StatusED: TEdit\r\n  Text = 'x'\r\nend\r\n", ""},
                            {"ModeCO", "object ModeCO: TComboBox\r\nend\r\n",
                             "ItemIndex = 2\r\nStyle = 2\r\n"}}};
    // A negative pause and empty packets, both expected to round trip unchanged.
    Step second{.name = "Pusty", .pause = -5, .packets = "", .operation = 0, .controls = {}};
    return {first, second};
}

TEST(OperationsFile, EmptyListIsAnEmptyFileAndBack) {
    // Zero bytes and an empty list map onto each other, so an empty input is a valid file, not a
    // cut one.
    EXPECT_EQ(fp::SaveOperations({}), "");
    EXPECT_TRUE(fp::LoadOperations("").empty());
}

TEST(OperationsFile, WritesTheRecordLayoutAndRoundTripsByteForByte) {
    const Sequence steps = TwoSteps();
    const std::string bytes = fp::SaveOperations(steps);
    // ESC and CR LF inside packets are written as <ESC>, <CR> and <LF> before the line's real CR
    // LF. The step's operation is stored under PageNumber.
    const std::string expectedStart =
        Counted("SequenceName = Odczyt statusu\r\n") + Counted("Interval = 1500\r\n") +
        Counted("Sequence = <ESC>P0#s<ESC>\\<CR><LF>\r\n") + Counted("PageNumber = 1\r\n") +
        Count(2) + Counted("StatusED");
    EXPECT_EQ(bytes.substr(0, expectedStart.size()), expectedStart);
    EXPECT_NE(bytes.find(Counted("Sequence = \r\n")), std::string::npos)
        << "an empty sequence is the key followed by CR LF";

    Sequence loaded = fp::LoadOperations(bytes);
    EXPECT_EQ(loaded, steps);
    // Saving what was loaded must reproduce the original bytes exactly.
    EXPECT_EQ(fp::SaveOperations(loaded), bytes);
}

TEST(OperationsFile, ReadsHandWrittenRecords) {
    struct Case {
        const char* what;
        std::string record;
        Step expected;
    };
    // The cases cover keys in any letter case, an interval that is no number loading as 0, extra
    // spaces before a value, a <#$1b> hex escape, and a final value with no CR LF. A negative page
    // number is kept.
    const Case cases[] = {
        {"plain",
         HandRecord("Status", "10", "<ESC>P#s<ESC>\\", "44") + Count(0),
         {"Status", 10, "\x1bP#s\x1b\\", 44, {}}},
        {"keys in other case, interval not a number",
         Counted("sequencename = A\r\n") + Counted("INTERVAL = abc\r\n") +
             Counted("sequence = <#$1b>x\r\n") + Counted("pagenumber =  7\r\n") + Count(0),
         {"A", 0, "\x1bx", 7, {}}},
        {"last value without a closing CR LF",
         Counted("SequenceName = B\r\n") + Counted("Interval = 3\r\n") + Counted("Sequence = ") +
             Counted("PageNumber = -2") + Count(0),
         {"B", 3, "", -2, {}}},
    };
    for (const Case& c : cases) {
        Sequence loaded = fp::LoadOperations(c.record);
        ASSERT_EQ(loaded.size(), 1u) << c.what;
        EXPECT_EQ(loaded[0], c.expected) << c.what;
    }
}

TEST(OperationsFile, DamagedFilesThrowTheReadMessage) {
    const std::string good = fp::SaveOperations(TwoSteps());
    // A control count far beyond the bytes that follow must be refused.
    std::string hugeCount = HandRecord("A", "1", "", "1") + Count(0x7FFFFFFF);
    std::string hugeString = good;
    // The first string's length is 31, so its bytes are 1f 00 00 00. Setting byte 0 to ff and the
    // high byte 3 to 7f makes it 0x7F0000FF, far past the file's end.
    hugeString[0] = '\xff';
    hugeString[3] = '\x7f';
    // Unlike the interval, which loads as 0 when it is no number, a page number that is no number
    // is an error.
    std::string badPage = HandRecord("A", "1", "", "x1") + Count(0);
    // Two controls are announced, but "N", "", "" are only the first control's three strings.
    std::string controlsPastEnd =
        HandRecord("A", "1", "", "1") + Count(2) + Counted("N") + Counted("") + Counted("");
    // Every case must fail with exactly the read message, not some other error.
    const std::pair<const char*, std::string> cases[] = {
        {"cut inside the first length", good.substr(0, 2)},
        {"cut inside a string", good.substr(0, 10)},
        {"cut before the control count", HandRecord("A", "1", "", "1")},
        {"cut inside the last control", good.substr(0, good.size() - 3)},
        {"control count larger than the bytes left", hugeCount},
        {"string length larger than the bytes left", hugeString},
        {"two controls announced, one present", controlsPastEnd},
        {"page number not a number", badPage},
    };
    for (const auto& [what, bytes] : cases) {
        try {
            fp::LoadOperations(bytes);
            ADD_FAILURE() << what << ": loaded";
        } catch (const fp::Error& e) {
            EXPECT_STREQ(e.what(), fp::kOperationsReadFailed) << what;
        }
    }
}

// Every cut and every changed byte either loads or gives the read message; nothing else.
TEST(OperationsFile, AnyCutOrChangedByteIsLoadedOrRefusedCleanly) {
    const std::string good = fp::SaveOperations(TwoSteps());
    // The byte length of a file holding only the first step, which is the one cut point inside
    // good that leaves whole records.
    const std::size_t firstRecord = fp::SaveOperations({TwoSteps()[0]}).size();
    for (std::size_t size = 0; size < good.size(); ++size) {
        // Only cuts at 0 or at the end of the first record leave complete records. Every other
        // length must throw.
        bool boundary = size == 0 || size == firstRecord;
        try {
            Sequence loaded = fp::LoadOperations(good.substr(0, size));
            EXPECT_TRUE(boundary) << "cut at " << size << " loaded";
        } catch (const fp::Error&) {
            EXPECT_FALSE(boundary) << "cut at " << size;
        }
    }
    // The result is ignored: the test passes as long as each changed byte either loads or throws
    // fp::Error.
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (char value : {'\x00', '\x7f', '\xff'}) {
            std::string bytes = good;
            bytes[at] = value;
            try {
                fp::LoadOperations(bytes);
            } catch (const fp::Error&) {
            }
        }
    }
}

TEST(OperationsFile, DamagedFileLeavesTheCallersListAlone) {
    fptest::TempDir dir;
    const Sequence before = TwoSteps();
    fp::SaveOperationsFile(dir / "good.opr", before);
    std::string good = fptest::ReadText(dir / "good.opr");
    // One whole copy followed by half a copy, so the first records parse before the failure. Those
    // steps must still not reach list.
    fptest::WriteText(dir / "bad.opr", good + good.substr(0, good.size() / 2));

    Sequence list = {Step{.name = "keep"}};
    EXPECT_THROW(fp::LoadOperationsFile(dir / "bad.opr", list), fp::Error);
    EXPECT_THROW(fp::LoadOperationsFile(dir / "missing.opr", list), fp::Error);
    EXPECT_THROW(fp::LoadOperationsFile(dir.Path(), list), fp::Error) << "a folder";
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "keep");

    fp::LoadOperationsFile(dir / "good.opr", list);
    EXPECT_EQ(list, before);
}

TEST(OperationsFile, PausesAreCappedWithANote) {
    std::vector<std::string> notes;
    // The first pause, INT32 max, is above the cap. The second pause equals the cap: it is kept
    // and, as the notes show, gets no note.
    const Sequence steps =
        fp::LoadOperations(HandRecord("Dlugo", "2147483647", "", "1") + Count(0) +
                               HandRecord("Krotko", "3600000", "", "1") + Count(0),
                           &notes);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].pause, fp::kMaxStepPauseMs);
    EXPECT_EQ(steps[1].pause, 3600000);
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "Krok \"Dlugo\": przerwa 2147483647 ms skrócona do 3600000 ms."}));
}

TEST(OperationsFile, AFileAboveTheCapIsRefusedUnread) {
    fptest::TempDir dir;
    const std::string path = dir / "ogromny.opr";
    fptest::WriteText(path, "");
    // resize_file makes the file one byte over kMaxOperationsFileBytes without writing its
    // content, and the size alone must refuse it.
    std::filesystem::resize_file(path, fp::kMaxOperationsFileBytes + 1);
    Sequence list;
    try {
        fp::LoadOperationsFile(path, list);
        ADD_FAILURE() << "loaded";
    } catch (const fp::Error& e) {
        EXPECT_NE(std::string(e.what()).find("plik jest za duży"), std::string::npos) << e.what();
    }
}

TEST(OperationsFile, SaveIntoAMissingFolderIsCreatedAndAnUnwritablePathFails) {
    fptest::TempDir dir;
    fp::SaveOperationsFile(dir / "sub/a.opr", TwoSteps());
    fptest::WriteText(dir / "file", "x");
    // The parent "file" is a regular file, so the folder cannot be created and saving throws.
    EXPECT_THROW(fp::SaveOperationsFile(dir / "file/a.opr", TwoSteps()), fp::Error);
}

TEST(OperationsFile, PasswordEditsAreStoredWithoutTheirText) {
    fp::ControlState password{.name = "PasswordED",
                              .className = "QLineEdit",
                              .text = std::string("1234"),
                              .secret = true};
    Step step{.name = "Logowanie kasjera",
              .packets = "\x1bP1#p1234\r\x1b\\",
              .operation = 30,
              .controls = {fp::DescribeControl(password)}};
    const std::string bytes = fp::SaveOperations({step});
    // The packet still holds the digits, so only the quoted text form is checked to be absent.
    EXPECT_EQ(bytes.find("'1234'"), std::string::npos);

    Sequence loaded = fp::LoadOperations(bytes);
    EXPECT_EQ(loaded[0].packets, step.packets) << "the packet itself still replays";
    fp::ControlState restored = fp::ReadControlState(loaded[0].controls[0]);
    EXPECT_TRUE(restored.secret);
    // The restored control keeps its secret flag but has no text at all.
    EXPECT_FALSE(restored.text.has_value());
}

}  // namespace
