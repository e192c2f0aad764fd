// Non-fiscal printout definitions (".dwn") from disk: any bytes load, and what loaded stores
// and reads back the same.
#include "fuzz/fuzz_support.h"
#include "operations/model/reports/nonfiscal_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fp::IniFile file;
    file.Parse(fpfuzz::AsText(data, size));
    const fp::ops::NonFiscalPrintout read =
        fp::ops::ReadNonFiscalPrintout(file, fp::ops::NonFiscalPrintout{});
    fpfuzz::Expect(read.lines.size() == fp::ops::kPrintoutRows, "the grid keeps its rows");

    fp::IniFile stored;
    fp::ops::StoreNonFiscalPrintout(stored, read);
    fp::IniFile reread;
    reread.Parse(stored.Text());
    const fp::ops::NonFiscalPrintout again =
        fp::ops::ReadNonFiscalPrintout(reread, fp::ops::NonFiscalPrintout{});
    fpfuzz::Expect(again.lines == read.lines, "the grid reads back");
    fpfuzz::Expect(again.printoutId == read.printoutId && again.headerId == read.headerId,
                   "the ids read back");
    fpfuzz::Expect(again.additional == read.additional, "the additional lines read back");
    // The XML form is built from whatever was read.
    fpfuzz::Expect(!fp::ops::NonFiscalPrintoutXml(read).empty(), "an XML document");
    return 0;
}
