#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_builders.h"

// Bodies of the service commands: pharmacy, card, tests and tunnelling, advertisement, play
// list, animation; and the pieces of the graphic and file uploads.
namespace fp::cmd {

// One value of a command's field list and how it is ended.
struct Field {
    enum Kind {
        Text,     // converted to the printer set, then CR
        RawText,  // as given, then CR
        Amount,   // output decimal separator, then "/"
        Number,   // as given, then "/"
    } kind;
    std::string value;
};
// {p1};{p2}...{code} followed by the fields in order.
std::string Compose(const BuildContext& ctx, const std::vector<std::string>& params,
                    std::string_view code, const std::vector<Field>& fields);

// Pharmacy printers.
std::string DrugValuation(const BuildContext& ctx, const std::vector<std::string>& params,
                          const std::vector<std::string>& lines,
                          const std::vector<std::string>& amounts);  // 6, 16, 9 values
std::string DrugDescription(const BuildContext& ctx, std::string_view name,
                            std::string_view description);

// One medicine of a list valuation: its text lines and amounts, in the order of the layout.
struct ValuationItem {
    std::vector<std::string> lines;
    std::vector<std::string> amounts;
};
// "Wycena recepty": {count};{5 flags}@r two texts, per item 5 lines and 7 amounts, then one
// amount, 2 lines, 5 amounts, 4 lines and two texts each ended by "/".
struct PrescriptionTail {
    std::string amount;
    std::vector<std::string> lines2, amounts5, lines4, slashTexts2;
};
std::string PrescriptionValuation(const BuildContext& ctx, std::string_view flags,
                                  std::string_view text1, std::string_view text2,
                                  const std::vector<ValuationItem>& items,
                                  const PrescriptionTail& tail);
// "Wycena leku robionego", types 0 (@l), 1 (*y) and 2 (*n): 6 lines, per item 2 lines and
// 1 amount, then the type's tail given as fields in layout order.
std::string CompoundDrugValuation(const BuildContext& ctx, int type, std::string_view flags,
                                  const std::vector<std::string>& headLines,
                                  const std::vector<ValuationItem>& items,
                                  const std::vector<Field>& tail);

// The shift report with payment forms: lists A (8), B (4) and C (4) of names and amounts.
struct ShiftReportValues {
    std::string text1, text2;
    std::vector<std::string> namesA, namesB, namesC, amountsA, amountsB, amountsC;
    bool listB = false;       // the names of list B are written
    bool exactCount = false;  // lists give their counted items, not their maximum
    std::vector<std::string> lines2, amounts2, amounts5, lines3;
};
std::string ShiftReport(const BuildContext& ctx, const ShiftReportValues& v);

// Card transactions: ten text lines and one amount.
std::string CardSaleReceipt(const BuildContext& ctx, bool flag, int number,
                            const std::vector<std::string>& lines, std::string_view amount);
std::string CardCreditTransaction(const BuildContext& ctx, bool flag, int number,
                                  const std::vector<std::string>& lines, std::string_view amount);

// The printer's protocol (option 5): the XML packet a printer in XML mode takes, and the
// native setting command.
std::string ProtocolXmlPacket(int value);
std::string ProtocolOptionCommand(int value);

// Tests, tunnelling, verification.
std::string PrinterTest(int number);
std::string TunnelNotification(std::string_view first, std::string_view second);
std::string SaleAllowedQuery(const BuildContext& ctx, std::string_view text,
                             std::string_view amount);
std::string ReadExchangeRate(const BuildContext& ctx, std::string_view text);
std::string InvoiceCheck0();
std::string InvoiceCheck1(std::string_view text, int number);
struct DateTime {
    int year, month, day, hour, minute, second;
};
std::string InvoiceCheck2(std::string_view t1, std::string_view t2, std::string_view a1,
                          std::string_view a2, std::string_view t3, const DateTime& at);
std::string ElectronicCopyCommand(const BuildContext& ctx, int number, std::string_view t1,
                                  std::string_view t2, bool flag, int n, std::string_view t3);
std::string ReadPaperLength();
std::string ResetPaperLength();

// Advertisement and play list.
struct AdvertParams {
    int clip = 1;
    bool isPicture = false;
    int picture = 0, attrib = 0, steps = 0;
    int endY = 0, endX = 0, startY = 0, startX = 0;  // units of 4 display points
    int repeats = 0, pauseTime = 0, hideTime = 0, showTime = 0, counter = 0;
};
std::string AdvertParameters(const AdvertParams& p);
std::string AdvertClear();
std::string PlayListItem(bool active, int row, int repeats, int dayMask, const DateTime& start,
                         const DateTime& end, int clip);
std::string PlayList(bool active, int waitAfterReceipt, int refreshPeriod, int playCount,
                     const DateTime& start, const DateTime& end);
std::string AdvertCommand1();
std::string AdvertCommand2();

// Animation.
std::string AnimationCommand9(std::string_view name);
std::string AnimationCommand10(std::string_view name);
std::string AnimationQuery21();
std::string AnimationQuery30();
std::string AnimationCommand20(std::string_view name);

// Graphic upload: width and height as two hex digits each, then the pixels column by column,
// eight to a byte (first pixel in bit 0), every column starting on a byte. Throws fp::Error
// for a picture wider or taller than 255 points.
std::string GraphicData(int width, int height, const std::function<bool(int x, int y)>& black);
// The pieces of at most 256 characters, each a complete command body.
std::vector<std::string> GraphicPieces(int number, std::string_view data);

// File upload: pieces of at most 10000 bytes, Base64 without line breaks.
std::string Base64(std::string_view bytes);
std::string FilePiece(bool first, std::size_t fileSize, std::string_view name,
                      std::string_view piece);
inline constexpr std::size_t kFilePieceSize = 10000;

}  // namespace fp::cmd
