#pragma once

#include "core/command_builders.h"
#include "documents/model/receipt.h"
#include "documents/model/send_plan.h"

namespace fp::doc {

// What a receipt sends: the cancel of any open transaction, then per copy the begin, the
// buyer's tax number, the lines and deposits, and the closing of the close mode. `ctx` is the
// engine's; amounts leave with "." whatever the system separator. Throws
// fp::ConversionError for a copy count that is no number.
SendPlan ReceiptSendPlan(const Receipt& receipt, cmd::BuildContext ctx,
                         const DocumentSettings& settings);

// The packets of one row of the lines: a line, a deposit, or nothing (a deposit of kind 0, or
// any deposit when the close mode carries them in its closing).
void AppendLinePackets(const Receipt& receipt, const cmd::BuildContext& ctx,
                       const DocumentSettings& settings, std::vector<Packet>& packets);

// The database check: start, one entry per line (name and tax letter) up to the first row
// missing either, end.
SendPlan DatabaseCheckPlan(const LineGrid& lines, int rateColumn, const cmd::BuildContext& ctx);

// Amounts the documents compute, written with the output separator: some closing forms take
// the discount as given, and a comma there would split nothing but confuse the printer.
std::string AmountText(Money amount, int decimals = 2);

}  // namespace fp::doc
