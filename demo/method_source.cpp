/*
 * Shows the sample source of a demo handler. LoadSourceFile reads the file into lines with any CR
 * dropped. ExtractMethodSource finds the line that is exactly the handler's header and takes the
 * lines up to the first "end;". When that block has four lines and its third line is a bare call
 * "Name(...)", it returns the called routine's block instead, if the source holds one.
 */
#include "demo/method_source.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "core/text_utils.h"

namespace fpdemo {

namespace {

// The first character must be a letter or underscore, and later ones may also be digits. The cast
// to unsigned char is needed because the <cctype> functions accept only values an unsigned char
// can hold.
bool IdentifierChar(char c, bool first) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' ||
           (!first && std::isdigit(static_cast<unsigned char>(c)));
}

// "Name(" at the start of the trimmed line: the routine name, else "".
std::string CalledRoutine(const std::string& line) {
    const std::string text(fp::Trim(line, fp::kWhiteSpace));
    std::size_t i = 0;
    while (i < text.size() && IdentifierChar(text[i], i == 0)) ++i;
    // Returns "" when the line has no leading identifier, when the identifier runs to the end of
    // the line, or when a different character follows it. For example, "Foo (x);" gives "" because
    // the space ends the scan.
    if (i == 0 || i >= text.size() || text[i] != '(') return {};
    return text.substr(0, i);
}

// From the first line the predicate accepts up to and including the first "end;".
template <typename Match>
std::vector<std::string> Block(const std::vector<std::string>& source, Match match) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < source.size() && !match(source[i])) ++i;
    for (; i < source.size(); ++i) {
        out.push_back(source[i]);
        // The comparison is exact, so an indented "end;" does not end the block. When the
        // predicate accepts no line, the result is empty.
        if (source[i] == "end;") break;
    }
    return out;
}

}  // namespace

std::vector<std::string> ExtractMethodSource(const std::vector<std::string>& source,
                                             const std::string& className,
                                             const std::string& method) {
    const std::string header = "procedure " + className + "." + method;
    std::vector<std::string> block =
        Block(source, [&](const std::string& line) { return line == header + ";"; });
    // Only a four-line block is forwarded, with its third line taken as the lone statement. A
    // statement that mentions ShowTestResult keeps the handler itself.
    if (block.size() != 4 || block[2].find("ShowTestResult") != std::string::npos) return block;
    const std::string target = CalledRoutine(block[2]);
    if (target.empty()) return block;
    // The header must be followed by "(", so only a target declared with parameters is found.
    const std::string targetHeader = "procedure " + className + "." + target + "(";
    std::vector<std::string> forwarded =
        Block(source, [&](const std::string& line) { return line.starts_with(targetHeader); });
    return forwarded.empty() ? block : forwarded;
}

std::vector<std::string> LoadSourceFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    if (!in) return lines;
    std::string line;
    while (std::getline(in, line)) {
        // Dropping the CR makes CR LF files give the same lines as LF files, which the exact
        // "end;" and header comparisons rely on.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace fpdemo
