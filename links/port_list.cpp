/*
 * Orders port names for the menu: COM1 to COM256 first by number, everything else after in the
 * given order. Repeated names from the registry are removed first.
 */
#include "links/port_list.h"

#include <algorithm>
#include <cctype>

#include "links/port_registry.h"

namespace fp {

int ComPortNumber(const std::string& name) {
    // Accepts "com" in any case followed by one to three digits: "com007" gives 7, while "COM0"
    // and "COM257" give 0.
    if (name.size() < 4 || name.size() > 6) return 0;
    for (int i = 0; i < 3; ++i) {
        if (std::toupper(static_cast<unsigned char>(name[i])) != "COM"[i]) return 0;
    }
    int number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
        number = number * 10 + (name[i] - '0');
    }
    return number >= 1 && number <= 256 ? number : 0;
}

std::vector<std::string> OrderPortNames(const std::vector<std::string>& names) {
    std::vector<std::string> ordered = names;
    // Names without a COM number compare equal, so stable_sort keeps their input order, as it does
    // for "COM7" and "COM007".
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const std::string& a, const std::string& b) {
                         const int na = ComPortNumber(a), nb = ComPortNumber(b);
                         if (na && nb) return na < nb;
                         return na && !nb;
                     });
    return ordered;
}

std::vector<std::string> SerialPortNames(const PortRegistry& registry) {
    std::vector<std::string> names;
    for (const PortEntry& entry : registry.List()) {
        // The first entry with a name wins and later duplicates are skipped.
        if (std::find(names.begin(), names.end(), entry.name) == names.end())
            names.push_back(entry.name);
    }
    return OrderPortNames(names);
}

}  // namespace fp
