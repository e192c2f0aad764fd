/*
 * Args sorts command-line words in one pass into valued options, flags and positional words, and
 * its accessors read them back with fallbacks. Number and ParseNumber turn option text into a
 * whole number checked against a range. Every bad word or value is thrown as a UsageError.
 * EndsWithNoCase compares a file name's end against a lower-case tail.
 */
#include "cli/args.h"

#include <cctype>
#include <optional>

#include "core/whole_number.h"

namespace fpcli {

Args::Args(const std::vector<std::string>& words, const std::set<std::string>& valued,
           const std::set<std::string>& flags) {
    // After a bare "--", every later word is positional, even one that starts with "--".
    bool onlyPositional = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (!onlyPositional && w == "--") {
            onlyPositional = true;
            continue;
        }
        // A word that does not start with "--" followed by a name, such as "-v" or "-", stays
        // positional.
        if (onlyPositional || w.size() < 3 || !w.starts_with("--")) {
            positional_.push_back(w);
            continue;
        }
        std::string name = w.substr(2);
        std::string value;
        bool inlineValue = false;
        // "--port=COM7" splits into the name "port" and the value "COM7"; "--port=" gives an empty
        // value.
        if (auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            inlineValue = true;
        }
        if (valued.count(name)) {
            // Without "=", the next word is the value whatever it looks like, so "--port --clip"
            // gives port the value "--clip".
            if (!inlineValue) {
                if (i + 1 >= words.size()) throw UsageError("option --" + name + " needs a value");
                value = words[++i];
            }
            // A repeated option keeps only its last value.
            values_[name] = value;
        } else if (flags.count(name) && !inlineValue) {
            flags_.insert(name);
        } else {
            throw UsageError("unknown option --" + name);
        }
    }
}

std::string Args::Value(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

long Args::Number(const std::string& name, long fallback, long lo, long hi) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    // The error names the option with its dashes, as in "--clip takes a whole number from 1 to
    // ...".
    return ParseNumber(it->second, "--" + name, lo, hi);
}

const std::string& Args::Single(const std::string& what) const {
    // No positional word and more than one are both usage errors, and the message tells which.
    if (positional_.size() != 1)
        throw UsageError(positional_.empty() ? "missing " + what
                                             : "expected one " + what + ", got " +
                                                   std::to_string(positional_.size()));
    return positional_.front();
}

long ParseNumber(const std::string& text, const std::string& what, long lo, long hi) {
    const std::optional<long> value = fp::ParseWholeNumberIn(text, lo, hi);
    if (!value)
        throw UsageError(what + " takes a whole number from " + std::to_string(lo) + " to " +
                         std::to_string(hi) + ", not \"" + text + "\"");
    return *value;
}

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        // Only text's characters are lowered, so tail must be given in lower case: "PIC.BMP"
        // matches ".bmp".
        if (std::tolower(static_cast<unsigned char>(text[text.size() - tail.size() + i])) !=
            tail[i])
            return false;
    }
    return true;
}

}  // namespace fpcli
