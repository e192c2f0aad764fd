// Receipt-line files from disk and the cashier and single-line receipt replies: any bytes
// load or decode, and a grid read from a file stores and reads back the same.
#include "fuzz/fuzz_support.h"
#include "operations/model/transactions/cashier_replies.h"
#include "operations/model/transactions/line_grid_file.h"
#include "operations/model/transactions/receipt_bodies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fpfuzz::AsText(data, size);

    fp::IniFile file;
    file.Parse(text);
    constexpr int kRows = 30;
    const fp::ops::GridRows rows = fp::ops::ReadLineGrid(file, kRows, fp::ops::kMaxGridColumns);
    fp::IniFile stored;
    fp::ops::StoreLineGrid(stored, rows);
    fp::IniFile reread;
    reread.Parse(stored.Text());
    const fp::ops::GridRows again = fp::ops::ReadLineGrid(reread, kRows, fp::ops::kMaxGridColumns);
    // Rows after the last named one are not stored: compare up to it.
    std::size_t used = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!rows[r][0].empty()) used = r + 1;
    for (std::size_t r = 0; r < used; ++r)
        fpfuzz::Expect(again[r] == rows[r], "a stored row reads back");
    for (std::size_t r = used; r < again.size(); ++r)
        fpfuzz::Expect(again[r] == std::vector<std::string>(fp::ops::kMaxGridColumns),
                       "nothing after the last named row");

    for (const std::string_view reply : fpfuzz::Pieces(text)) {
        if (const auto status = fp::ops::DecodeCashierStatus(reply))
            fpfuzz::Expect(status->cashier.find('\r') == std::string::npos, "one field a name");
        if (const auto entry = fp::ops::DecodeCashierListEntry(reply))
            fpfuzz::Expect(entry->name.find('\r') == std::string::npos, "one field a name");
        if (const auto number = fp::ops::SingleLineReceiptNumber(reply))
            fpfuzz::Expect(number->find('/') == std::string::npos, "the number ends at its slash");
    }
    return 0;
}
