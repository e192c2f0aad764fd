// The fiscal memory read loop against a scripted link: the same records in every protocol,
// the end of a read, a silent printer, a host that wants no more, and the bound.
#include "operations/model/fiscal_memory/read_loop.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/framing.h"

namespace {

using namespace fp::ops::fm;
using Bodies = std::vector<std::string>;

std::string Record(const std::string& body) {
    return fp::WrapNative(body + fp::NativeChecksum(body));
}

const std::string kReport = Record("13;0;0#X25;3;14;10;22;05;");
const std::string kEnd = Record("25;0;0#X25;3;14;10;22;05;");

// Replies in order; once they run out the printer is silent.
struct ScriptedLink : ReadLink {
    fp::ProtocolKind kind = fp::ProtocolKind::Native;
    std::deque<std::string> replies;
    Bodies sent;
    bool prepared = false;
    bool startFails = false;

    void Prepare() override { prepared = true; }
    bool SendStart(const std::string& body) override {
        sent.push_back(body);
        return !startFails;
    }
    std::optional<std::string> Request(const std::string& body) override {
        sent.push_back(body);
        if (replies.empty()) return std::string();
        std::string reply = replies.front();
        replies.pop_front();
        return reply;
    }
    fp::ProtocolKind Kind() const override { return kind; }
    std::string ToWindows(std::string_view text) const override { return std::string(text); }
};

struct Records : ReadHost {
    std::vector<FiscalRecord> seen;
    std::size_t wanted = 0;  // records after which the host wants no more (0: all)
    bool Record(const FiscalRecord& record) override {
        seen.push_back(record);
        return seen.size() != wanted;
    }
};

const ReadPlan kPlan{.start = "26#s0/", .next = "27#s"};

TEST(ReadLoop, EveryProtocolGivesTheSameRecordsUpToTheEnd) {
    const struct {
        fp::ProtocolKind kind;
        std::string (*carry)(const std::string&);
    } cases[] = {
        {fp::ProtocolKind::Native, [](const std::string& r) { return r; }},
        // HS carries the native record inside its own frame.
        {fp::ProtocolKind::Hs, [](const std::string& r) { return fp::WrapHs(r); }},
        // Bytes of other channels may come before the record.
        {fp::ProtocolKind::Channel, [](const std::string& r) { return "\x12\x0b" + r; }},
    };
    for (const auto& c : cases) {
        ScriptedLink link;
        link.kind = c.kind;
        link.replies = {c.carry(kReport), c.carry(Record("40#X57/9/1/AA\r")),
                        c.carry(Record("40#X0/0/0/\r")), c.carry(kEnd)};
        Records host;
        const ReadResult result = ReadFiscalMemory(link, kPlan, host);
        EXPECT_TRUE(link.prepared);
        EXPECT_EQ(result.end, ReadEnd::EndOfData);
        EXPECT_EQ(result.records, 3);
        EXPECT_EQ(link.sent, (Bodies{"26#s0/", "27#s", "27#s", "27#s"}));
        ASSERT_EQ(host.seen.size(), 3u);
        EXPECT_EQ(host.seen[0].number, 1);
        EXPECT_EQ(host.seen[1].number, 57) << "a hexadecimal record takes the printer's number";
        EXPECT_TRUE(host.seen[2].Hexadecimal());
        EXPECT_TRUE(host.seen[2].last) << "event 0 ends the read";
        EXPECT_EQ(link.replies.size(), 1u);
    }
}

TEST(ReadLoop, SilenceAHostThatWantsNoMoreAnUnsentStartAndALostOneEndTheRead) {
    const struct {
        std::deque<std::string> replies;
        std::size_t wanted;
        bool startFails;
        ReadEnd end;
        int records;
        std::size_t sent;
    } cases[] = {
        {{kReport}, 0, false, ReadEnd::Silent, 1, 3},
        {{kReport, kReport, kEnd}, 2, false, ReadEnd::Stopped, 2, 3},
        // The end-of-data record ends the read whatever the host says; at once, it has the
        // start sent again, as a start lost on the line looks the same.
        {{kEnd, kEnd}, 1, false, ReadEnd::EndOfData, 1, 4},
        {{kEnd, kReport, kEnd}, 0, false, ReadEnd::EndOfData, 2, 5},
        {{kEnd}, 0, true, ReadEnd::Unsent, 0, 1},
    };
    for (const auto& c : cases) {
        ScriptedLink link;
        link.replies = c.replies;
        link.startFails = c.startFails;
        Records host;
        host.wanted = c.wanted;
        const ReadResult result = ReadFiscalMemory(link, kPlan, host);
        EXPECT_EQ(result.end, c.end);
        EXPECT_EQ(result.records, c.records);
        EXPECT_EQ(link.sent.size(), c.sent);
    }
}

TEST(ReadLoop, APrinterWithoutAnEndIsCutOffWithAMessage) {
    ScriptedLink link;
    link.replies.assign(5, kReport);
    Records host;
    ReadPlan plan = kPlan;
    plan.maxRecords = 3;
    try {
        ReadFiscalMemory(link, plan, host);
        ADD_FAILURE() << "read on past the bound";
    } catch (const fp::Error& e) {
        EXPECT_EQ(e.what(), TooManyRecordsMessage(3));
    }
    EXPECT_EQ(link.sent.size(), 4u);
    EXPECT_EQ(host.seen.size(), 3u);
}

}  // namespace
