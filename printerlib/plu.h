#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fplib {

// CreatePLU (IAXOFPPLU): an article of the printer's numbered article database.
struct PLU {
    int number = 0;
    std::string name;
    std::string shortName;    // what the customer display shows
    std::string description;  // a further line of the article report
    std::string taxRate;      // "A".."G"
    double price = 0;         // to the cent

    // "Number: 12, Name: Chleb, ShortName: CHLEB, Description: , TaxRate: A, Price: 3.50"
    std::string Text() const;
};

// ReadPLUDBInfo: how many articles the database takes and holds, and the decimals of the
// prices.
struct PLUDBInfo {
    int total = 0;
    int current = 0;
    int precision = 0;
};

// Replies of the article database; one not of the expected form throws LibraryError
// (kErrBadReply).
// "1$kG" number "/" name CR short name CR description CR rate "/" price "/" + checksum: one
// article; "0$kG" + checksum: the range holds no more (nullopt).
std::optional<PLU> ParsePLURecord(std::string_view body);
// "$kI" total "/" current "/" precision "/" + checksum.
PLUDBInfo ParsePLUDBInfo(std::string_view body);

}  // namespace fplib
