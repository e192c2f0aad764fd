// Printer replies and files of the header, graphic, formatted-text and QR models, and what a
// printer says of itself: any bytes parse or raise fp::Error. The first byte chooses the parser.
#include "core/charset.h"
#include "core/errors.h"
#include "core/graphic_data.h"
#include "core/graphic_packets.h"
#include "fuzz/fuzz_support.h"
#include "graphics/model/header_packet.h"
#include "graphics/model/printer_text.h"
#include "graphics/model/printing_devices.h"
#include "graphics/model/qr_service_data.h"
#include "graphics/model/rtf_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    using namespace fp::gfx;
    const std::string_view input = fpfuzz::AsText(data + 1, size - 1);
    try {
        switch (data[0] % 8) {
            case 0: {
                TPrintoutHeader header;
                ParseHeaderReply(input, fp::PrinterCharset::Mazovia, header);
                break;
            }
            case 1: {
                TPrintoutHeader header;
                ParseHeaderFile(input, fp::PrinterCharset::Windows, header);
                break;
            }
            case 2: ParseGraphicData(input); break;
            case 3:
                ParseGraphicReadReply(input);
                ParseGraphicChecksumReply(input);
                break;
            case 4: ParsePrinterText(input); break;
            case 5: ParseRtf(input); break;
            case 6:
                // The printable notation inside the values is not one to one (a typed "<CR>"
                // reads as the byte), so only the frame of the text must survive.
                if (auto parsed = ParseServiceJson(input)) {
                    fpfuzz::Expect(ParseServiceJson(BuildServiceJson(*parsed)).has_value(),
                                   "service data built from a read reads back");
                }
                break;
            case 7: {
                // What a printer says of itself (name, version, parameter set 3, cut at NUL)
                // picks an entry of the list or none.
                const std::vector<std::string_view> answers = fpfuzz::Pieces(input);
                const auto answer = [&](std::size_t i) {
                    return std::string(i < answers.size() ? answers[i] : std::string_view());
                };
                const DeviceAnswers ask{[&] { return answer(0); }, [&] { return answer(1); },
                                        [&] { return answer(2); }};
                for (TypeList list : {TypeList::Online, TypeList::Classic, TypeList::Editor}) {
                    const DetectedType found = DetectPrinterType(list, ask);
                    const std::size_t entries =
                        list == TypeList::Online    ? OnlinePrinterTypes().size()
                        : list == TypeList::Classic ? ClassicPrinterTypes().size()
                                                    : EditorPrinterTypes().size();
                    fpfuzz::Expect(!found.index || std::size_t(*found.index) < entries,
                                   "a detected entry is on its list");
                }
                break;
            }
        }
    } catch (const fp::Error&) {
    }
    return 0;
}
