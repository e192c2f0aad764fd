/*
 * Runs RunPlan against a PlanTarget that only records, so each test checks the exact order of
 * clear, collect, send, ask, write and drop steps along with the returned SendOutcome. Recorder's
 * fields choose which packets the printer refuses, which packet breaks the link and after which
 * packet Stop counts as pressed. Plan builds one four-packet plan that either collects everything
 * into a block or clears the input first.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "documents/model/send_plan.h"

namespace fp::doc {
namespace {

// Records what a send does; the printer refuses the packets named, the link breaks on one.
class Recorder : public PlanTarget {
public:
    // A refused packet is still logged before Send returns false, so refusals show up in the
    // expected logs.
    std::set<std::string> refused;
    // Checked before anything is logged, so the packet that breaks the link never appears in the
    // log.
    std::string linkBreaksOn;
    std::string stopAfter;  // the user presses Stop once this packet is sent
    // What AskStop answers: true means stop the send.
    bool stop = false;
    std::vector<std::string> log;

    void ClearInput() override { log.push_back("clear"); }
    void BeginCollect() override { log.push_back("collect"); }
    void EndCollect() override { log.push_back("write"); }
    void CancelCollect() override { log.push_back("drop"); }
    bool Send(const Packet& packet) override {
        if (packet.body == linkBreaksOn) throw std::runtime_error("link");
        log.push_back(packet.body);
        // Returning false here is how a refusal reaches RunPlan.
        return !refused.contains(packet.body);
    }
    bool AskStop(const std::string& question) override {
        log.push_back("ask " + question);
        return stop;
    }
    // Throws rather than returns, and the tests expect the exception to leave RunPlan unchanged.
    void RaisePrinterError() override { throw std::logic_error("printer"); }
    // Looks only at the last log entry, so this is true right after the packet named by stopAfter
    // was sent.
    bool StopPressed() override { return !log.empty() && log.back() == stopAfter; }
};

SendPlan Plan(bool collect) {
    SendPlan plan;
    plan.clearInput = !collect;
    plan.collect = collect;
    plan.errorQuestion = "stop?";
    // Begin and end differ from the two lines only in the last field; in the tests, a refused line
    // leads to the question, while a refused begin or end raises the printer error.
    plan.packets = {{"begin", 3, true, false},
                    {"line1", 3, true, true},
                    {"line2", 3, true, true},
                    {"end", 3, true, false}};
    return plan;
}

using Log = std::vector<std::string>;

TEST(RunPlan, AllAcceptedWritesTheCollectedBlock) {
    Recorder target;
    // In collect mode the sends sit between "collect" and "write"; in direct mode the input is
    // cleared first and nothing is written afterwards.
    EXPECT_EQ(RunPlan(Plan(true), target), SendOutcome::Done);
    EXPECT_EQ(target.log, (Log{"collect", "begin", "line1", "line2", "end", "write"}));
    Recorder direct;
    EXPECT_EQ(RunPlan(Plan(false), direct), SendOutcome::Done);
    EXPECT_EQ(direct.log, (Log{"clear", "begin", "line1", "line2", "end"}));
}

TEST(RunPlan, ALineErrorAsksAndGoesOnOrStops) {
    Recorder goOn;
    goOn.refused = {"line1"};
    EXPECT_EQ(RunPlan(Plan(true), goOn), SendOutcome::Done);
    // The question comes right after the refused line, and answering no goes on to line2.
    EXPECT_EQ(goOn.log, (Log{"collect", "begin", "line1", "ask stop?", "line2", "end", "write"}));

    Recorder stop;
    stop.refused = {"line1"};
    stop.stop = true;
    EXPECT_EQ(RunPlan(Plan(true), stop), SendOutcome::Stopped);
    // Answering yes drops the collected block, sends nothing more and returns Stopped.
    EXPECT_EQ(stop.log, (Log{"collect", "begin", "line1", "ask stop?", "drop"}));
}

TEST(RunPlan, StopPressedBetweenPacketsSendsNothingMore) {
    Recorder target;
    target.stopAfter = "line1";
    // Stop is checked after each send, and the outcome is UserStopped, not Stopped.
    EXPECT_EQ(RunPlan(Plan(true), target), SendOutcome::UserStopped);
    EXPECT_EQ(target.log, (Log{"collect", "begin", "line1", "drop"}));
}

TEST(RunPlan, OtherErrorsEndTheSendAndDropWhatWasCollected) {
    Recorder printer;
    printer.refused = {"begin"};
    EXPECT_THROW(RunPlan(Plan(true), printer), std::logic_error);
    EXPECT_EQ(printer.log, (Log{"collect", "begin", "drop"}));

    Recorder link;
    link.linkBreaksOn = "line2";
    EXPECT_THROW(RunPlan(Plan(true), link), std::runtime_error);
    EXPECT_EQ(link.log, (Log{"collect", "begin", "line1", "drop"}));

    Recorder direct;
    direct.refused = {"end"};
    EXPECT_THROW(RunPlan(Plan(false), direct), std::logic_error);
    // With nothing collected there is no "drop"; the printer error just propagates after "end".
    EXPECT_EQ(direct.log, (Log{"clear", "begin", "line1", "line2", "end"}));
}

}  // namespace
}  // namespace fp::doc
