// Every fault fpsim can put on its answers, against the runs that read them: a run whose
// answers were spoilt never ends with exit 0.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/framing.h"
#include "sequences/model/opr_file.h"
#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr const char* kReceiptFile =
    "[Type]\nONLINE=1\n"
    "[Bill lines]\n10=Chleb\n11=2\n12=A\n13=3.50\n20=Mleko\n21=1\n22=B\n23=2.99\n"
    "[Ending]\nCash=10\n";

std::string Frame(const std::string& body) {
    return fp::FrameForSend(body, fp::opt::Wrap, fp::ProtocolKind::Native);
}

enum class Reader { FmRead, Replay, Print };

struct Case {
    const char* fault;  // as the control socket arms it, for every exchange from the start
    Reader run;
    // False where no answer the run reads carries what the fault spoils: the ENQ bytes of
    // print and replay have no checksum.
    bool spoils = true;
    bool hs = false;  // the HS protocol over the pty instead of native frames over TCP
};

const char* Name(Reader run) {
    switch (run) {
        case Reader::FmRead: return "fm_read";
        case Reader::Replay: return "replay";
        case Reader::Print: return "print";
    }
    return "";
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const char* fault : {"checksum 100", "drop 100", "garbage 100", "garbage 100 1",
                              "delay 100 1500", "noreply 100", "disconnect 1", "refuse 100"}) {
        for (Reader run : {Reader::FmRead, Reader::Replay, Reader::Print}) {
            const bool checksum = std::string(fault).starts_with("checksum");
            cases.push_back({fault, run, !checksum || run == Reader::FmRead});
        }
    }
    // The HS protocol wraps every answer, the status bytes too, in a frame of its own.
    for (const char* fault :
         {"hssum 100", "checksum 100", "drop 100", "garbage 100", "noreply 100"}) {
        for (Reader run : {Reader::FmRead, Reader::Replay, Reader::Print}) {
            // Bytes before an HS frame are skipped by the framing: the answer comes whole.
            const bool spared =
                std::string(fault).starts_with("garbage") ||
                (std::string(fault).starts_with("checksum") && run != Reader::FmRead);
            cases.push_back({fault, run, !spared, true});
        }
    }
    return cases;
}

// Faults after which the run can only end by its time-out: waiting longer for an answer
// that never comes proves nothing more. The others answer, and get a time-out to spare.
bool WaitsOutItsTimeOut(std::string_view fault) {
    for (std::string_view silent : {"drop", "noreply", "delay", "refuse"}) {
        if (fault.starts_with(silent)) return true;
    }
    return false;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << Name(c.run) << (c.hs ? " (HS)" : "") << " under \"" << c.fault << "\"";
}

class FaultMatrix : public ::testing::TestWithParam<Case> {
protected:
    std::vector<std::string> Args(const Case& c) {
        const bool hs = c.hs;
        std::vector<std::string> link = {
            "--port",    hs ? sim.PtyPath() : "tcp:127.0.0.1:" + std::to_string(sim.TcpPort()),
            "--kind",    hs ? "1" : "0",
            "--timeout", WaitsOutItsTimeOut(c.fault) ? "150" : "700"};
        std::vector<std::string> args = RunArgs(c.run);
        args.insert(args.begin() + 1, link.begin(), link.end());
        return args;
    }

    std::vector<std::string> RunArgs(Reader run) {
        switch (run) {
            case Reader::FmRead: return {"fm-read", "--numbers", "0", "5", "--csv", dir / "fm.csv"};
            case Reader::Replay: {
                const std::string path = dir / "kroki.opr";
                // A query with a reply of its own, then a command without one.
                fp::SaveOperationsFile(path, {{.name = "Zegar", .packets = Frame("#c")},
                                              {.name = "Szuflada", .packets = Frame("1$d")}});
                return {"replay", path};
            }
            case Reader::Print: {
                const std::string path = dir / "zakupy.par";
                fptest::WriteText(path, kReceiptFile);
                return {"print", path};
            }
        }
        return {};
    }

    fptest::SimProcess sim{{"--tcp", "0"}};
    fptest::TempDir dir;
};

TEST_P(FaultMatrix, ASpoiltAnswerEndsWithExitOneAndAMessage) {
    const Case& c = GetParam();
    const std::vector<std::string> args = Args(c);
    ASSERT_EQ(sim.Control(std::string("fault ") + c.fault), "ok");
    const fptest::ProcessResult r = fptest::RunProcess(FPCLI_PATH, args);
    if (!c.spoils) {
        // The fault found nothing to spoil: the run is as good as without it.
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        return;
    }
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_NE(r.err, "") << r.out;
    // A damaged record is still written out, marked; a read that failed leaves no CSV.
    if (c.run == Reader::FmRead && std::string(c.fault).find("checksum") == std::string::npos) {
        EXPECT_FALSE(std::filesystem::exists(dir / "fm.csv")) << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultMatrix, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = std::string(Name(info.param.run)) +
                                                (info.param.hs ? "_hs_" : "_") + info.param.fault;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

}  // namespace
