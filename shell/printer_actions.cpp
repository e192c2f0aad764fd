#include "shell/printer_actions.h"

#include <optional>

#include "core/errors.h"
#include "core/service_builders.h"
#include "core/whole_number.h"
#include "engine/tfs115.h"

namespace fpservice {

namespace {

int Field(const std::string& text, std::size_t pos) {
    const std::string part = text.substr(pos, 2);
    if (std::optional<int> value = fp::ParseWholeNumber<int>(part); value && part.size() == 2)
        return *value;
    throw fp::ConversionError("'" + part + "' is not a valid integer value");
}

}  // namespace

void SwitchPrinterProtocol(fp::TFS115& engine, PrinterProtocol protocol) {
    switch (protocol) {
        case PrinterProtocol::Xml:
            engine.Send(fp::cmd::ProtocolOptionCommand(2), fp::opt::ChecksumAndWrap);
            break;
        // A printer in XML mode understands only the packet; one in a native mode ignores it.
        case PrinterProtocol::Vormena:
            engine.Send(fp::cmd::ProtocolXmlPacket(1), fp::opt::None);
            engine.Send(fp::cmd::ProtocolOptionCommand(1), fp::opt::ChecksumAndWrap);
            break;
        case PrinterProtocol::VormenaZgodny:
            engine.Send(fp::cmd::ProtocolXmlPacket(0), fp::opt::None);
            engine.Send(fp::cmd::ProtocolOptionCommand(0), fp::opt::ChecksumAndWrap);
            break;
    }
}

void DailyReportForPrinterDate(fp::TFS115& engine) {
    // "yyyy-mm-dd hh:mm": the year within the century, the month and the day.
    const std::string clock = engine.ReadClock();
    if (clock.size() < 10) throw fp::ConversionError("'" + clock + "' is not a valid date");
    engine.DailyReport(fp::cmd::Date{Field(clock, 2), Field(clock, 5), Field(clock, 8)});
}

void ResetCash(fp::TFS115& engine) {
    const std::string cash = engine.ReadCashInDrawer();
    // Paying out an unknown amount would only draw a refusal from the printer.
    if (cash.empty()) throw fp::Error("Nie udało się odczytać stanu gotówki w kasie.");
    engine.CashWithdrawal(cash);
}

void OpenDrawer(fp::TFS115& engine) {
    engine.DrawerCommand(1, " ");
}

}  // namespace fpservice
