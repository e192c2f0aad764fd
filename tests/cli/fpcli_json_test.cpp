// fpcli --json: every command that talks to a printer writes JSON lines only, each with the
// keys README names for its event, and one summary last that agrees with the exit code.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "core/framing.h"
#include "documents/model/generator.h"
#include "graphics/model/advert_project_files.h"
#include "sequences/model/opr_file.h"
#include "tests/support/line_process.h"
#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

// The keys README's fpcli section names for each event.
const std::vector<std::string> kSchema = {
    "exchange:direction,frame",
    "status:enq,dle,lines",
    "refusal:code,command,text",
    "step:name,outcome",
    "record:number,kind,kind_name,written_at,checksum_ok,last,lines",
    "receipt:number,printed",
    "generation:seed,printed,count,totals",
    "timing:exchanges,median_ms,p95_ms,wire_ms",
    "note:text",
    "listening:",
    "summary:command,outcome,exit_code,meaning,error_code,error_text,message",
};

// Python's own parser judges the lines: argv is the expected exit code, outcome and error
// code, the events the run must show, then the schema.
constexpr const char* kChecker = R"(
import json, sys
exit_code, outcome, error_code, wanted = sys.argv[1:5]
schema = {}
for rule in sys.argv[5:]:
    event, _, names = rule.partition(':')
    schema[event] = [n for n in names.split(',') if n]
seen = []
text = sys.stdin.buffer.read().decode('utf-8')
lines = text.split('\n')
if lines[-1] != '':
    sys.exit('the output does not end in a line break')
for n, line in enumerate(lines[:-1], 1):
    try:
        obj = json.loads(line)
    except ValueError as e:
        sys.exit('line %d is no JSON (%s): %r' % (n, e, line))
    if not isinstance(obj, dict) or not isinstance(obj.get('event'), str):
        sys.exit('line %d has no event: %r' % (n, line))
    event = obj['event']
    if event not in schema:
        sys.exit('line %d: event %r is not documented' % (n, event))
    missing = [k for k in schema[event] if k not in obj]
    if missing:
        sys.exit('line %d: %s without %s' % (n, event, missing))
    seen.append(obj)
if not seen or seen[-1]['event'] != 'summary' or [o['event'] for o in seen].count('summary') != 1:
    sys.exit('the last line must be the only summary')
summary = seen[-1]
if summary['exit_code'] != int(exit_code) or summary['outcome'] != outcome:
    sys.exit('summary %r, expected exit %s and outcome %s' % (summary, exit_code, outcome))
if json.dumps(summary['error_code']) != error_code:
    sys.exit('summary %r, expected error code %s' % (summary, error_code))
for event in filter(None, wanted.split(',')):
    if event not in [o['event'] for o in seen]:
        sys.exit('no %s event in %r' % (event, text))
)";

// errorCode is JSON text that the checker compares with json.dumps of the summary's error_code:
// "null" for none, "21" for the number 21.
struct Expected {
    int exitCode = 0;
    std::string outcome = "done";
    std::string errorCode = "null";
    std::string events;  // comma separated
};

// Empty when the output passes; else why not.
std::string CheckJson(const std::string& out, const Expected& expected) {
    // Python is found through /usr/bin/env and gets the checker's source with -c. The four fixed
    // arguments come in the order the checker unpacks them from sys.argv[1:5], and the output goes
    // to its stdin.
    std::vector<std::string> args = {"python3",        "-c",
                                     kChecker,         std::to_string(expected.exitCode),
                                     expected.outcome, expected.errorCode,
                                     expected.events};
    // The schema rules go last because the checker reads them from sys.argv[5:].
    args.insert(args.end(), kSchema.begin(), kSchema.end());
    const fptest::ProcessResult r = fptest::RunProcessWithInput("/usr/bin/env", args, out);
    // sys.exit with a message writes it to stderr and exits 1, so a failure returns that message.
    return r.exitCode == 0 ? std::string() : r.err + r.out;
}

std::string Frame(const std::string& body) {
    return fp::FrameForSend(body, fp::opt::Wrap, fp::ProtocolKind::Native);
}

// Declared ahead because Case's function takes a FpcliJson& before the class is defined.
class FpcliJson;

struct Case {
    const char* name;
    std::string fault;  // armed on fpsim's control socket first, when given
    // Built at test time, since the port and the temp folder exist only once the fixture does.
    std::function<std::vector<std::string>(FpcliJson&)> args;
    Expected expected;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class FpcliJson : public ::testing::TestWithParam<Case> {
public:
    std::string Tcp() const { return "tcp:127.0.0.1:" + std::to_string(sim.TcpPort()); }
    // The JSON, port and time-out options go after the command's own arguments.
    std::vector<std::string> Link(std::vector<std::string> command) {
        command.insert(command.end(), {"--json", "--port", Tcp(), "--timeout", "2000"});
        return command;
    }
    std::string Write(const std::string& name, const std::string& text) {
        fptest::WriteText(dir / name, text);
        return dir / name;
    }
    // ASSERT_EQ in a void helper returns only from this helper on failure; the caller goes on.
    void DailyReports() {
        const std::string path = Write("raport.txt", "#r\n#r\n");
        ASSERT_EQ(
            fptest::RunProcess(FPCLI_PATH, {"run", "--port", Tcp(), "--quiet", path}).exitCode, 0);
    }

    fptest::SimProcess sim{{"--tcp", "0"}};
    fptest::TempDir dir;
};

constexpr const char* kReceiptFile =
    "[Bill lines]\n10=Chleb\n11=2\n12=A\n13=3.50\n20=Mleko\n21=1\n22=B\n23=2.99\n"
    "[Ending]\nCash=10\n";

// A drawer command without a reply, then a clock query with one. Used by both replay cases, so a
// refusal armed for "#c" hits the second step.
std::vector<std::string> Operations(FpcliJson& t) {
    const std::string path = t.dir / "kroki.opr";
    fp::SaveOperationsFile(path, {{.name = "Szuflada", .packets = Frame("1$d")},
                                  {.name = "Zegar", .packets = Frame("#c")}});
    return t.Link({"replay", path});
}

const Case kCases[] = {
    {"status", "", [](FpcliJson& t) { return t.Link({"status"}); }, {.events = "status"}},
    {"status_silent",
     "noreply 100",
     [](FpcliJson& t) { return t.Link({"status"}); },
     {.exitCode = 1, .outcome = "failed", .events = ""}},
    {"send",
     "",
     [](FpcliJson& t) {
         return t.Link({"send", "#c"});
     },
     {.events = "exchange"}},
    {"send_refused",
     "",
     [](FpcliJson& t) {
         return t.Link({"send", "1$lChleb<CR>1<CR>A/3.50/3.50/"});
     },
     {.exitCode = 1, .outcome = "refused", .errorCode = "21", .events = "exchange,refusal"}},
    {"send_repeat",
     "",
     [](FpcliJson& t) {
         // With --repeat and --quiet, the run must still report a timing event.
         return t.Link({"send", "--quiet", "--repeat", "3", "#c"});
     },
     {.events = "timing"}},
    {"run",
     "",
     [](FpcliJson& t) {
         return t.Link({"run", "--error-mode", "3", "--explain",
                        t.Write("paragon.txt",
                                "0$h\n1$lChleb<CR>1<CR>A/3.50/3.50/\n"
                                "1;0$eK1<CR>3.50/3.50/\n")});
     },
     {.events = "exchange"}},
    {"run_unreadable",
     "",
     [](FpcliJson& t) {
         // The file is never written, so the run ends with exit 2 before any exchange.
         return t.Link({"run", t.dir / "brak.txt"});
     },
     {.exitCode = 2, .outcome = "bad input", .events = ""}},
    {"print",
     "",
     [](FpcliJson& t) {
         return t.Link({"print", t.Write("zakupy.par", kReceiptFile)});
     },
     {.events = "exchange"}},
    // The engine tells this refusal in its own words: the code comes from the session.
    {"print_refused",
     "refuse 1:82 on=$l after=1",
     [](FpcliJson& t) {
         return t.Link({"print", t.Write("zakupy.par", kReceiptFile)});
     },
     {.exitCode = 1, .outcome = "refused", .errorCode = "82", .events = "refusal"}},
    {"generate",
     "",
     [](FpcliJson& t) {
         fp::doc::Generator g = fp::doc::NewGenerator(t.dir.Path());
         // One price uses a comma and one a point; seed 7 makes the two generated receipts repeat
         // from run to run.
         g.goods = {{"Chleb", "A", "3,50"}, {"Mleko", "B", "2.99"}};
         g.settings.checkCalculations = true;
         return t.Link({"generate", "--count", "2", "--seed", "7",
                        t.Write("sklep.pgr", fp::doc::StoreGenerator(g))});
     },
     {.events = "receipt,generation"}},
    {"replay", "", Operations, {.events = "step"}},
    {"replay_refused",
     "refuse 1:82 on=#c",
     Operations,
     {.exitCode = 1, .outcome = "refused", .errorCode = "82", .events = "step,refusal"}},
    {"fm_read",
     "",
     [](FpcliJson& t) {
         // Two daily reports go in first, so the memory has records to read.
         t.DailyReports();
         return t.Link({"fm-read", "--numbers", "0", "5", "--traffic"});
     },
     {.events = "record,exchange"}},
    {"adverts",
     "",
     [](FpcliJson& t) {
         fp::adv::AdvertEditor editor;
         editor.InsertPicture(fp::gfx::MonoBitmap(12, 4));
         const std::string folder = t.dir / "projekt";
         fp::adv::SaveProject(folder, editor);
         // "adverts" goes in front because Link only appends; the command line becomes "adverts
         // send <folder> --json ...".
         std::vector<std::string> args = t.Link({"send", folder});
         args.insert(args.begin(), "adverts");
         return args;
     },
     {.events = "step"}},
};

TEST_P(FpcliJson, EveryLineIsJsonWithItsKeysAndTheSummaryComesLast) {
    const Case& c = GetParam();
    // The fault is armed before the arguments are built, so any fpcli run made while building them
    // would meet it too. fm_read, the case that runs fpcli while building them, arms no fault.
    if (!c.fault.empty()) {
        ASSERT_EQ(sim.Control("fault " + c.fault), "ok");
    }
    const std::vector<std::string> args = c.args(*this);
    const fptest::ProcessResult r = fptest::RunProcess(FPCLI_PATH, args);
    EXPECT_EQ(r.exitCode, c.expected.exitCode) << r.out << r.err;
    EXPECT_EQ(CheckJson(r.out, c.expected), "") << r.out;
}

// Each case's name becomes its test name, so names must stay unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, FpcliJson, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The sniff's first line says where it listens, and each frame passed is an event.
TEST(FpcliJsonSniff, ListensAndShowsEachFrame) {
    // The sniffer must first print the address it listens on, with a nonzero port picked for it.
    const std::regex listening(
        R"re(\{"event":"listening","address":"(127\.0\.0\.1:[1-9]\d*)"\})re");
    fptest::SimProcess sim{{"--tcp", "0"}};
    fptest::LineProcess sniff(
        FPCLI_PATH, {"sniff", "--json", "--port", "tcp:127.0.0.1:" + std::to_string(sim.TcpPort()),
                     "--listen", "tcp:127.0.0.1:0", "--once"});
    std::smatch m;
    const std::string first = sniff.NextLine();
    ASSERT_TRUE(std::regex_match(first, m, listening)) << first;
    // The send goes to the sniffer's address, which passes it on to fpsim.
    const auto through =
        fptest::RunProcess(FPCLI_PATH, {"send", "--port", "tcp:" + m[1].str(), "#v"});
    EXPECT_EQ(through.exitCode, 0) << through.err;
    // With --once the sniffer stops after its one client closes, and exits 3 with outcome
    // "closed".
    EXPECT_EQ(sniff.Wait(), 3) << sniff.Err();
    std::string out;
    // The lines are joined back with line breaks, since the checker rejects output that does not
    // end in one.
    for (const std::string& line : sniff.Lines()) out += line + '\n';
    const Expected closed{
        .exitCode = 3, .outcome = "closed", .errorCode = "null", .events = "listening,exchange"};
    EXPECT_EQ(CheckJson(out, closed), "") << out;
}

}  // namespace
