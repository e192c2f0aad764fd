// Every fpcli run that talks to a printer, against one spoilt exchange in its middle: a
// refusal, a silence or a garbled answer ends with exit 1 and the reason on stderr, never
// with exit 0, and no receipt is left open on the printer afterwards.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "core/framing.h"
#include "graphics/model/advert_project_files.h"
#include "sequences/model/opr_file.h"
#include "tests/support/process.h"
#include "tests/support/sim_faults.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

enum class Face { Send, Run, Print, Replay, FmRead, Adverts };

const char* Name(Face face) {
    switch (face) {
        case Face::Send: return "send";
        case Face::Run: return "run";
        case Face::Print: return "print";
        case Face::Replay: return "replay";
        case Face::FmRead: return "fm_read";
        case Face::Adverts: return "adverts";
    }
    return "";
}

using fptest::Fault;

struct Case {
    Face face;
    Fault fault;
    int mode = -1;  // run's --error-mode; -1 for the runs that take none
};

// The exchange of each run the fault is aimed at: one in the middle, whose answer carries
// what the fault spoils.
// A reply without a checksum that lost bytes in its middle looks whole: a spoilt reply shows
// only where a checksum stands (the full status), so checksum and drop are aimed there.
bool AtTheStatus(Fault fault) {
    return fault == Fault::Checksum || fault == Fault::Drop;
}

std::string Aim(Face face, Fault fault) {
    const bool checksum = AtTheStatus(fault);
    switch (face) {
        case Face::Send: return checksum ? "on=23#s" : "on=#c";
        case Face::Run: return checksum ? "on=23#s" : "on=#c";
        // The status of the second sale line; its full status when the fault needs a checksum.
        case Face::Print: return fault == Fault::Refuse ? "on=$l after=1" : "on=ENQ after=3";
        // A replayed step is judged by the status after it: its answer is what may be spoilt.
        case Face::Replay: return fault == Fault::Drop ? "on=ENQ after=1" : "on=#c";
        case Face::FmRead: return "on=27#s after=1";
        case Face::Adverts: return fault == Fault::Refuse ? "on=@AO after=1" : "on=ENQ after=1";
    }
    return {};
}

std::string Arm(Fault fault) {
    switch (fault) {
        case Fault::Refuse: return "refuse 1:82";
        case Fault::NoReply: return "noreply 1";
        case Fault::Garbage: return "garbage 1:3";
        case Fault::Checksum: return "checksum 1";
        case Fault::Drop: return "drop 1:2";
        case Fault::Delay: return "delay 1:1500";
        case Fault::Disconnect: return "disconnect 1";
        case Fault::Gone: return "noreply 100";
    }
    return {};
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    const Fault faults[] = {Fault::Refuse, Fault::NoReply, Fault::Garbage,   Fault::Checksum,
                            Fault::Drop,   Fault::Delay,   Fault::Disconnect};
    for (Fault fault : faults) {
        for (Face face : {Face::Send, Face::Print, Face::Replay, Face::FmRead, Face::Adverts}) {
            // No answer these read carries a checksum: print and the adverts read status bytes,
            // a replayed step is judged by its status, not by its reply.
            if (fault == Fault::Checksum &&
                (face == Face::Print || face == Face::Adverts || face == Face::Replay))
                continue;
            cases.push_back({face, fault});
        }
        for (int mode : {0, 1, 3}) cases.push_back({Face::Run, fault, mode});
    }
    return cases;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << Name(c.face) << " under " << fptest::FaultName(c.fault);
    if (c.mode >= 0) *out << " in error mode " << c.mode;
}

std::string Frame(const std::string& body) {
    return fp::FrameForSend(body, fp::opt::Wrap, fp::ProtocolKind::Native);
}

// A printer and the command lines of every run.
class FpcliRuns : public ::testing::Test {
protected:
    std::string Tcp() const { return "tcp:127.0.0.1:" + std::to_string(sim.TcpPort()); }

    std::vector<std::string> Args(const Case& c) {
        const std::vector<std::string> link = {"--port", Tcp(), "--timeout", "700"};
        std::vector<std::string> args;
        switch (c.face) {
            case Face::Send: args = {"send", AtTheStatus(c.fault) ? "23#s" : "#c"}; break;
            case Face::Run: {
                const std::string path = dir / "paragon.txt";
                fptest::WriteText(
                    path, AtTheStatus(c.fault)
                              ? "0$h\n1$lChleb<CR>1<CR>A/3.50/3.50/\n23#s\n1;0$eK1<CR>3.50/3.50/\n"
                              : "0$h\n1$lChleb<CR>1<CR>A/3.50/3.50/\n#c\n1;0$eK1<CR>3.50/3.50/\n");
                args = {"run", "--error-mode", std::to_string(c.mode), path};
                break;
            }
            case Face::Print: {
                const std::string path = dir / "zakupy.par";
                fptest::WriteText(path,
                                  "[Bill lines]\n10=Chleb\n11=2\n12=A\n13=3.50\n20=Mleko\n21=1\n"
                                  "22=B\n23=2.99\n[Ending]\nCash=10\n");
                args = {"print", path};
                break;
            }
            case Face::Replay: {
                const std::string path = dir / "kroki.opr";
                fp::SaveOperationsFile(path, {{.name = "Szuflada", .packets = Frame("1$d")},
                                              {.name = "Zegar", .packets = Frame("#c")},
                                              {.name = "Status", .packets = Frame("23#s")}});
                args = {"replay", path};
                break;
            }
            case Face::FmRead:
                args = {"fm-read", "--numbers", "0", "5", "--csv", dir / "fm.csv"};
                break;
            case Face::Adverts: {
                fp::adv::AdvertEditor editor;
                // The first goes in pieces, the second in one.
                editor.InsertPicture(fp::gfx::MonoBitmap(132, 64));
                editor.InsertPicture(fp::gfx::MonoBitmap(12, 4));
                const std::string folder = dir / "projekt";
                fp::adv::SaveProject(folder, editor);
                args = {"adverts", "send", folder};
                break;
            }
        }
        args.insert(args.begin() + (c.face == Face::Adverts ? 2 : 1), link.begin(), link.end());
        return args;
    }

    // The day's records the fiscal memory read finds.
    void WriteDailyReports() {
        const std::string path = dir / "raport.txt";
        fptest::WriteText(path, "#r\n");
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(
                fptest::RunProcess(FPCLI_PATH, {"run", "--port", Tcp(), "--quiet", path}).exitCode,
                0);
    }

    fptest::SimProcess sim{{"--tcp", "0"}};
    fptest::TempDir dir;
};

class OutcomeMatrix : public FpcliRuns, public ::testing::WithParamInterface<Case> {};

TEST_P(OutcomeMatrix, ASpoiltExchangeIsToldAndLeavesNoReceiptOpen) {
    const Case& c = GetParam();
    if (c.face == Face::FmRead) {
        ASSERT_NO_FATAL_FAILURE(WriteDailyReports());
    }
    ASSERT_EQ(sim.Control("fault " + Arm(c.fault) + " " + Aim(c.face, c.fault)), "ok");
    const fptest::ProcessResult r = fptest::RunProcess(FPCLI_PATH, Args(c));
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    // A replayed step's refusal is its line on stdout (and in the report); the rest say why on
    // stderr.
    if (c.face == Face::Replay && c.fault == Fault::Refuse) {
        EXPECT_NE(r.out.find("refused 82"), std::string::npos) << r.out;
    } else {
        EXPECT_NE(r.err, "") << r.out;
    }
    if (c.fault == Fault::Refuse) {
        EXPECT_NE((r.out + r.err).find("82"), std::string::npos) << r.err;
    }
    // The fault was spent where it was aimed: nothing passed it by unnoticed.
    EXPECT_EQ(sim.Control("status"), "faults: none");
    if (c.fault == Fault::Disconnect) return;  // the printer's side of that link is gone
    EXPECT_NE(sim.Control("state").find("state: mode=idle "), std::string::npos)
        << sim.Control("state") << "\n"
        << r.err;
}

// One command swallowed on the line, with no reply to miss: the status byte after it still
// speaks of the command before. What the protocol can show is checked; what it cannot is
// marked so.
struct LostCase {
    Face face;
    const char* aim;  // the one command lost, as fpsim aims a fault
};

void PrintTo(const LostCase& c, std::ostream* out) {
    *out << Name(c.face) << " losing " << c.aim;
}

class LostCommand : public FpcliRuns, public ::testing::WithParamInterface<LostCase> {};

TEST_P(LostCommand, IsFoundWhereTheProtocolShowsItAndMarkedWhereNot) {
    const LostCase& lost = GetParam();
    const Case c{lost.face, Fault::NoReply};
    if (c.face == Face::FmRead) {
        ASSERT_NO_FATAL_FAILURE(WriteDailyReports());
    }
    // As the run goes with nothing lost.
    const fptest::ProcessResult whole = fptest::RunProcess(FPCLI_PATH, Args(c));
    ASSERT_EQ(sim.Control(std::string("fault noreply 1 ") + lost.aim), "ok");
    const fptest::ProcessResult r = fptest::RunProcess(FPCLI_PATH, Args(c));
    EXPECT_EQ(sim.Control("status"), "faults: none") << "the aim was never sent";
    switch (c.face) {
        case Face::Print:
            // Only the transaction bit shows that the end never came; the receipt is cancelled.
            EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
            EXPECT_NE(r.err.find("rozkaz zakończenia nie dotarł do drukarki"), std::string::npos)
                << r.err;
            break;
        case Face::Replay:
            // The drawer answers nothing: its step cannot be told from a lost one.
            EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
            EXPECT_NE(r.out.find("step 1 Szuflada: ok, unverified ("), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("step 2 Zegar: ok ("), std::string::npos) << r.out;
            break;
        case Face::FmRead:
            // The end of data at once has the start sent again: the records still come.
            EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
            EXPECT_EQ(r.out, whole.out);
            EXPECT_NE(r.out.find("--- Rekord nr 2 ---"), std::string::npos) << r.out;
            break;
        case Face::Adverts:
            // A lost piece of a picture has the next piece refused for its offset.
            EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
            EXPECT_NE(r.err.find("Błąd podczas programowania grafiki"), std::string::npos) << r.err;
            break;
        default: break;
    }
    EXPECT_NE(sim.Control("state").find("state: mode=idle "), std::string::npos)
        << sim.Control("state") << "\n"
        << r.err;
}

INSTANTIATE_TEST_SUITE_P(Faces, LostCommand,
                         // The print's first "$e" cancels what an earlier run left open.
                         ::testing::Values(LostCase{Face::Print, "on=$e after=1"},
                                           LostCase{Face::Replay, "on=$d"},
                                           LostCase{Face::FmRead, "on=26#s"},
                                           LostCase{Face::Adverts, "on=@AO"}),
                         [](const ::testing::TestParamInfo<LostCase>& info) {
                             return std::string(Name(info.param.face));
                         });

INSTANTIATE_TEST_SUITE_P(Faces, OutcomeMatrix, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = std::string(Name(info.param.face)) + "_" +
                                                fptest::FaultName(info.param.fault);
                             if (info.param.mode >= 0)
                                 name += "_mode" + std::to_string(info.param.mode);
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

}  // namespace
