#pragma once

#include <string>

namespace fp {
class TFS115;
}

namespace fpservice {

// The printer protocols the main window can switch the printer to (not the program's own).
enum class PrinterProtocol { Xml, Vormena, VormenaZgodny };

// The direct actions of the main window's tool bar; engine failures pass through.
void SwitchPrinterProtocol(fp::TFS115& engine, PrinterProtocol protocol);
// Reads the printer's clock and asks for the daily report of that day.
void DailyReportForPrinterDate(fp::TFS115& engine);
// Reads the cash in the drawer and pays it all out; throws fp::Error when it cannot be read.
void ResetCash(fp::TFS115& engine);
void OpenDrawer(fp::TFS115& engine);

}  // namespace fpservice
