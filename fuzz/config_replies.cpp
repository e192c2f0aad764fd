// What the configuration frames read from outside: the planned rate change reply "$R", the
// text header reply "^u" and the user's tax office list file. Any input gives a result.
#include "fuzz/fuzz_support.h"
#include "operations/model/config/config_bodies.h"
#include "operations/model/config/fiscalization.h"
#include "operations/model/config/planned_rates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fpfuzz::AsText(data, size));
    fp::ops::DecodePlannedRates(text);
    fp::ops::DecodeTextHeader(text);
    std::vector<int> bad;
    const auto offices = fp::ops::ParseTaxOffices(text, &bad);
    fp::ops::FilterTaxOffices(offices, text.substr(0, 8));
    for (const auto& office : offices) fp::ops::ChosenTaxOffice(fp::ops::TaxOfficeItem(office));
    return 0;
}
