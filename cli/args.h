#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/errors.h"

namespace fpcli {

// Bad command-line words: one line on stderr, exit code 2.
class UsageError : public fp::Error {
public:
    using fp::Error::Error;
};

// "--name value" options, "--flag" switches and positional words.
class Args {
public:
    Args(const std::vector<std::string>& words, const std::set<std::string>& valued,
         const std::set<std::string>& flags);

    bool Has(const std::string& name) const { return values_.count(name) || flags_.count(name); }
    std::string Value(const std::string& name, const std::string& fallback = {}) const;
    // A whole decimal number in [lo, hi].
    long Number(const std::string& name, long fallback, long lo, long hi) const;
    const std::vector<std::string>& Positional() const { return positional_; }
    // Exactly one positional word, named `what` in the error.
    const std::string& Single(const std::string& what) const;

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
    std::vector<std::string> positional_;
};

long ParseNumber(const std::string& text, const std::string& what, long lo, long hi);

// Whether `text` ends in `tail` (lower case), whatever the case of its letters: file names'
// extensions.
bool EndsWithNoCase(const std::string& text, const std::string& tail);

}  // namespace fpcli
