#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fplib {

// The lines of one call's traffic, one per direction, in printable notation; written to the
// log file when the call ends.
class TransmissionLog {
public:
    void Sent(std::string_view bytes);
    void Received(std::string_view bytes);
    // Appends the collected lines to the file (creating its folder) and forgets them. A log
    // that cannot be written does not fail the call it belongs to.
    void Flush(const std::string& fileName);
    void Discard() { lines_.clear(); }
    const std::vector<std::string>& Pending() const { return lines_; }

private:
    void Add(char direction, std::string_view bytes);

    std::vector<std::string> lines_;
};

}  // namespace fplib
