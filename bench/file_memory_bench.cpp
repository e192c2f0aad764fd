// Peak memory of loading the largest files the readers take, each shaped to cost the most: a
// measured run that prints its table. Each load runs in a fresh process (this program again),
// which reads its peak resident size before and after.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

// 4 << 20 is 4 MiB, the size every case fills to unless it names another.
constexpr std::size_t kFileBytes = 4u << 20;

// A field of /proc/self/status in kB.
long StatusKb(const char* field) {
    // The file is read as whitespace-separated tokens. A token equal to the field followed by ":"
    // takes the number after it. Any other token skips the rest of its line, up to 1024
    // characters. The result stays -1 when the field is never found or the file cannot be read.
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

// A file's text: `line(i)` repeated after `head` until the file would pass `size`, then `tail`.
std::function<std::string()> Filled(std::string head, std::function<std::string(long)> line,
                                    std::string tail, std::size_t size = kFileBytes) {
    // This returns a function that builds the text, not the text, so nothing is built until a case
    // runs; all arguments are captured by copy. A line is added only while head, lines and tail
    // still fit in size. For example, with a 10-byte head, 6-byte lines, a 5-byte tail and a size
    // of 30, two lines fit (10+6+6+5 = 27) and a third would make 33.
    return [=] {
        std::string text = head;
        for (long i = 0;; ++i) {
            const std::string next = line(i);
            if (text.size() + next.size() + tail.size() > size) break;
            text += next;
        }
        return text + tail;
    };
}

// name labels the table row and is matched by the command-line filter. text makes the file's
// contents in the parent. load runs the reader in the child process.
struct Case {
    const char* name;
    std::function<std::string()> text;
    std::function<void(const std::string& path)> load;
};

void LoadReceipt(const std::string& path) {
    fp::doc::LoadReceipt(fp::doc::ReadFileBytes(path), fp::doc::PrinterVersion::Polish);
}

// The file is only constructed and then discarded, so the measure covers the construction alone.
void LoadProfile(const std::string& path) {
    fp::IniFile file(path);
}

void LoadList(const std::string& path) {
    fp::SequenceList list;
    fp::LoadSequenceListFile(path, list);
}

void LoadLog(const std::string& path) {
    // The whole file is read with kMaxLogFileBytes as the limit, then parsed. Each log section
    // found in it is read.
    const std::optional<std::string> bytes =
        fp::ReadWholeFile(path, fp::ops::online::kMaxLogFileBytes);
    fp::IniFile file;
    file.Parse(*bytes);
    for (const std::string& section : fp::ops::online::LogSections(file))
        fp::ops::online::ReadLog(file, section);
}

// The child finds its case by index in this vector, so the parent and the child must build the
// same list in the same order.
std::vector<Case> Cases() {
    const std::string receiptHead = "[Type]\r\nONLINE=1\r\n[Bill lines]\r\n";
    const std::string receiptTail = "[Ending]\r\nCash=1\r\n";
    const std::string listHead = "<?xml version=\"1.0\"?><Items>";
    // same repeats one fixed line. numbered puts the line's index between two strings; for
    // example, numbered("[", "]\r\n") gives "[7]\r\n" for index 7.
    const auto same = [](std::string line) { return [line](long) { return line; }; };
    const auto numbered = [](std::string before, std::string after) {
        return [=](long i) { return before + std::to_string(i) + after; };
    };
    return {
        {".par, one key again and again", Filled(receiptHead, same("11=1\r\n"), receiptTail),
         LoadReceipt},
        {".par, shortest duplicate lines", Filled(receiptHead, same("a=\n"), receiptTail),
         LoadReceipt},
        {".par, comments between keys", Filled(receiptHead, same("a=\n;\n"), receiptTail),
         LoadReceipt},
        {".par, many distinct keys",
         Filled("[Type]\r\nONLINE=1\r\n[Other]\r\n", numbered("", "=\r\n"), receiptTail),
         LoadReceipt},
        {".par, many footer lines",
         Filled("[Type]\r\nONLINE=1\r\n[Extra lines]\r\n", numbered("", "=\r\n"), receiptTail),
         LoadReceipt},
        {".par, many sections",
         Filled("[Type]\r\nONLINE=1\r\n", numbered("[", "]\r\n"), receiptTail), LoadReceipt},
        {".ini, many empty sections", Filled("", same("[\n"), ""), LoadProfile},
        {".ini, one key a section", Filled("", same("[\na=\n"), ""), LoadProfile},
        {".ini, many blank lines", Filled("[A]\n", same("a=\n\n"), ""), LoadProfile},
        {".pgr, many goods",
         Filled(
             "[Database]\r\nLinesCount=99999\r\n",
             [](long i) {
                 // Each good gets three keys, numbered by good and then by field. Indexes 0 to 2
                 // give "11", "12" and "13", and index 3 gives "21".
                 return std::to_string(i / 3 + 1) + std::to_string(i % 3 + 1) + "=x\r\n";
             },
             ""),
         [](const std::string& path) { fp::doc::LoadGenerator(fp::doc::ReadFileBytes(path)); }},
        {".lpr list, nested elements", Filled("<?xml version=\"1.0\"?>", same("<a>"), ""),
         LoadList},
        {".lpr list, empty elements", Filled(listHead, same("<a/>"), "</Items>"), LoadList},
        {".lpr list, elements and text", Filled(listHead, same("<a/>x"), "</Items>"), LoadList},
        {".lpr list, densest allowed", Filled(listHead, same("<abcd/>"), "</Items>"), LoadList},
        {".lpr list, densest allowed, text", Filled(listHead, same("<abcdefghij/>x"), "</Items>"),
         LoadList},
        {".lpr list, real items",
         Filled(listHead,
                numbered("<Item><id>2</id><data>ops", ".opr</data><repeat>false</repeat></Item>"),
                "</Items>"),
         LoadList},
        {".log, 100000 records",
         Filled(
             "[2024-01-01 00:00:00:000 COM1]\r\nCount=100000\r\n",
             [](long i) {
                 // Five consecutive lines make one record, numbered i / 5. For example, i = 7
                 // belongs to record 1, and 7 % 5 = 2 gives "Size1=8". This case fills to
                 // kMaxLogFileBytes instead of 4 MiB.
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
         LoadLog},
    };
}

// In the fresh process: loads the file and writes how much its peak grew, in kB.
int LoadAndReport(const Case& c, const std::string& path) {
    // VmHWM is the process's peak resident size. The case runs in a fresh process, so earlier
    // cases cannot have raised this peak already, and the difference is what the load added.
    const long before = StatusKb("VmHWM");
    try {
        c.load(path);
    } catch (const fp::Error&) {
        // A refused file counts as well: what it took was taken before the refusal.
    }
    // In the child, stdout is the pipe's write end, so the parent reads this number.
    std::printf("%ld\n", StatusKb("VmHWM") - before);
    return 0;
}

// The peak growth of a fresh process loading the file; -1 when it failed.
long PeakKb(std::size_t index, const std::string& path) {
    // The child points stdout at the pipe and runs this program again with --load, the case's
    // index and the path. If exec fails, the child exits with 127.
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[0]);
        const std::string number = std::to_string(index);
        ::execl("/proc/self/exe", "bench_file_memory", "--load", number.c_str(), path.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    // The parent closes its write end first, so the read sees end of file once the child exits.
    std::string out;
    char buffer[64];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The result is -1 when the child did not exit normally with code 0 or printed nothing.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty()) return -1;
    return std::atol(out.c_str());
}

}  // namespace

// With an argument, only the files whose name holds it.
int main(int argc, char** argv) {
    const std::vector<Case> cases = Cases();
    // This is the child's mode: exactly "--load", an index and a path.
    if (argc == 4 && std::string(argv[1]) == "--load")
        return LoadAndReport(cases.at(std::stoul(argv[2])), argv[3]);
    // The filter is a substring of the case name; with no argument the filter is empty and every
    // case matches.
    const std::string only = argc > 1 ? argv[1] : "";
    fptest::TempDir dir;
    std::printf("Peak memory of a load over the file's size (the bytes read count too).\n");
    std::printf("%-34s %9s %9s %6s\n", "file", "size kB", "peak kB", "times");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        if (std::string(c.name).find(only) == std::string::npos) continue;
        // Every case writes to the same path, overwriting the previous file.
        const std::string path = dir / "file";
        double size = 0;
        {
            // The text lives only in this block, so it is freed before the child is forked.
            const std::string text = c.text();
            fptest::WriteText(path, text);
            size = static_cast<double>(text.size()) / 1024;
        }
        const long peak = PeakKb(i, path);
        if (peak < 0)
            std::printf("%-34s %9.0f %9s\n", c.name, size, "failed");
        else
            std::printf("%-34s %9.0f %9ld %6.1f\n", c.name, size, peak,
                        static_cast<double>(peak) / size);
        // Each row is flushed as soon as its case ends, before the next child starts.
        std::fflush(stdout);
    }
    return 0;
}
