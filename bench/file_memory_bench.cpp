// Peak memory of loading the largest files the readers take, each shaped to cost the most: a
// measured run that prints its table. Each load runs in a child of its own, whose peak
// resident size is read before and after.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/file_bytes.h"
#include "core/ini_file.h"
#include "documents/model/generator.h"
#include "documents/model/receipt_file.h"
#include "operations/model/online/transmission_log.h"
#include "sequences/model/sequence_list.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr std::size_t kFileBytes = 4u << 20;

// A field of /proc/self/status in kB.
long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long kb = -1;
    while (status >> name) {
        if (name == std::string(field) + ":") {
            status >> kb;
            break;
        }
        status.ignore(1 << 10, '\n');
    }
    return kb;
}

// `line(i)` repeated after `head` until the file would pass `size`, then `tail`.
std::string Filled(const std::string& head, const std::function<std::string(long)>& line,
                   const std::string& tail, std::size_t size = kFileBytes) {
    std::string text = head;
    for (long i = 0;; ++i) {
        const std::string next = line(i);
        if (text.size() + next.size() + tail.size() > size) break;
        text += next;
    }
    return text + tail;
}

struct Case {
    const char* name;
    std::string text;
    std::function<void(const std::string& path)> load;
};

void LoadReceipt(const std::string& path) {
    fp::doc::LoadReceipt(fp::doc::ReadFileBytes(path), fp::doc::PrinterVersion::Polish);
}

void LoadList(const std::string& path) {
    fp::SequenceList list;
    fp::LoadSequenceListFile(path, list);
}

void LoadLog(const std::string& path) {
    const std::optional<std::string> bytes =
        fp::ReadWholeFile(path, fp::ops::online::kMaxLogFileBytes);
    fp::IniFile file;
    file.Parse(*bytes);
    for (const std::string& section : fp::ops::online::LogSections(file))
        fp::ops::online::ReadLog(file, section);
}

std::vector<Case> Cases() {
    const std::string receiptHead = "[Type]\r\nONLINE=1\r\n[Bill lines]\r\n";
    const std::string receiptTail = "[Ending]\r\nCash=1\r\n";
    std::vector<Case> cases;
    cases.push_back({".par, one key again and again",
                     Filled(
                         receiptHead, [](long) { return "11=1\r\n"; }, receiptTail),
                     LoadReceipt});
    cases.push_back({".par, shortest duplicate lines",
                     Filled(
                         receiptHead, [](long) { return "a=\n"; }, receiptTail),
                     LoadReceipt});
    cases.push_back({".par, many distinct keys",
                     Filled(
                         "[Type]\r\nONLINE=1\r\n[Other]\r\n",
                         [](long i) { return std::to_string(i) + "=\r\n"; }, receiptTail),
                     LoadReceipt});
    cases.push_back({".par, many footer lines",
                     Filled(
                         "[Type]\r\nONLINE=1\r\n[Extra lines]\r\n",
                         [](long i) { return std::to_string(i) + "=\r\n"; }, receiptTail),
                     LoadReceipt});
    cases.push_back({".par, many sections",
                     Filled(
                         "[Type]\r\nONLINE=1\r\n",
                         [](long i) { return "[" + std::to_string(i) + "]\r\n"; }, receiptTail),
                     LoadReceipt});
    cases.push_back({".par, comments between keys",
                     Filled(
                         receiptHead, [](long) { return "a=\n;\n"; }, receiptTail),
                     LoadReceipt});
    cases.push_back(
        {".pgr, many goods",
         Filled(
             "[Database]\r\nLinesCount=99999\r\n",
             [](long i) { return std::to_string(i / 3 + 1) + "1=x\r\n"; }, ""),
         [](const std::string& path) { fp::doc::LoadGenerator(fp::doc::ReadFileBytes(path)); }});
    cases.push_back({".lpr list, nested elements",
                     Filled(
                         "<?xml version=\"1.0\"?>", [](long) { return "<a>"; }, ""),
                     LoadList});
    cases.push_back({".lpr list, empty elements",
                     Filled(
                         "<?xml version=\"1.0\"?><Items>", [](long) { return "<a/>"; }, "</Items>"),
                     LoadList});
    cases.push_back({".lpr list, real items",
                     Filled(
                         "<?xml version=\"1.0\"?><Items>",
                         [](long i) {
                             return "<Item><id>2</id><data>ops" + std::to_string(i) +
                                    ".opr</data><repeat>false</repeat></Item>";
                         },
                         "</Items>"),
                     LoadList});
    cases.push_back({".log, 100000 records",
                     Filled(
                         "[2024-01-01 00:00:00:000 COM1]\r\nCount=100000\r\n",
                         [](long i) {
                             const std::string n = std::to_string(i / 5);
                             switch (i % 5) {
                                 case 0: return "Date" + n + "=2024-01-01 00:00:00:000\r\n";
                                 case 1: return "Port" + n + "=1\r\n";
                                 case 2: return "Size" + n + "=8\r\n";
                                 case 3: return "Direction" + n + "=0\r\n";
                                 default: return "Log" + n + "=0102030405060708\r\n";
                             }
                         },
                         "", fp::ops::online::kMaxLogFileBytes),
                     LoadLog});
    return cases;
}

// The peak growth of a child's resident memory while it loads the file; -1 when it failed.
long PeakKb(const Case& c, const std::string& path) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const long before = StatusKb("VmHWM");
        try {
            c.load(path);
        } catch (const fp::Error&) {
            // A refused file counts as well: what it took was taken before the refusal.
        }
        const long grown = StatusKb("VmHWM") - before;
        const bool written = ::write(pipeEnds[1], &grown, sizeof grown) == sizeof grown;
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    long grown = -1;
    if (::read(pipeEnds[0], &grown, sizeof grown) != sizeof grown) grown = -1;
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? grown : -1;
}

}  // namespace

// With an argument, only the files whose name holds it.
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    fptest::TempDir dir;
    std::printf("Peak memory of a load over the file's size (the bytes read count too).\n");
    std::printf("%-34s %9s %9s %6s\n", "file", "size kB", "peak kB", "times");
    for (const Case& c : Cases()) {
        if (std::string(c.name).find(only) == std::string::npos) continue;
        const std::string path = dir / "file";
        fptest::WriteText(path, c.text);
        const long peak = PeakKb(c, path);
        const double size = static_cast<double>(c.text.size()) / 1024;
        if (peak < 0)
            std::printf("%-34s %9.0f %9s\n", c.name, size, "failed");
        else
            std::printf("%-34s %9.0f %9ld %6.1f\n", c.name, size, peak,
                        static_cast<double>(peak) / size);
        std::fflush(stdout);
    }
    return 0;
}
