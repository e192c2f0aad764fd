#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "simulator/command.h"
#include "simulator/printer_state.h"
#include "simulator/refusal.h"

namespace fpsim {

struct ModelInput;

// A reply body as it goes between ESC "P" and ESC "\"; the checksum is added when framing.
struct Reply {
    std::string body;
    bool checksum = false;
};

struct Outcome {
    int error = 0;
    std::optional<Reply> reply;  // the command's own reply
};

// A command that ran and answers with its own reply; `checksum` where the program checks one.
inline Outcome Answer(std::string body, bool checksum) {
    return {0, Reply{std::move(body), checksum}};
}

// The printer: its state and one handler per command code.
class PrinterModel {
public:
    // A handler either returns what came of the command or throws a Refusal before it has
    // changed anything.
    using Handler = Outcome (*)(PrinterState&, const Command&);
    // Takes each finished printout: UTF-8 lines, each ended by "\n".
    using PaperSink = std::function<void(const std::string&)>;

    PrinterModel();

    void Register(std::string code, Handler handler);
    void SetPaper(PaperSink sink) { paper_ = std::move(sink); }
    PaperSink TakePaper() { return std::exchange(paper_, {}); }
    // Takes every input before it runs (the state file); none while one is played back.
    using InputSink = std::function<void(const ModelInput&)>;
    void SetInputSink(InputSink sink) { inputSink_ = std::move(sink); }
    InputSink TakeInputSink() { return std::exchange(inputSink_, {}); }
    void Keep(const ModelInput& input) const {
        if (inputSink_) inputSink_(input);
    }

    // Runs one command body (checksum digits may still be on it). `intact` is false when the
    // frame's transmission check failed; then, or with a `refusal` code, the command is
    // refused without running. Returns what goes back, in order: in error modes 2 and 3 the
    // error report, then the command's own reply when it was done and has one.
    std::vector<Reply> Answers(std::string_view frameBody, bool intact = true, int refusal = 0);
    // The last of the answers: the reply, or the report when there is none.
    std::optional<Reply> Execute(std::string_view frameBody, bool intact = true, int refusal = 0);

    // The code a command body carries, as the handlers are registered under.
    std::string CodeOf(std::string_view frameBody) const {
        return ParseCommand(frameBody, codes_).code;
    }

    std::uint8_t EnqStatus() const;
    std::uint8_t DleStatus() const;
    // The reply to SUB, the extended status.
    Reply ExtendedStatus() const;
    void Beep() { ++state_.beeps; }
    void ApplyXml(std::string_view packet);

    PrinterState& State() { return state_; }
    const PrinterState& State() const { return state_; }

private:
    void HandOutPaper();

    PrinterState state_;
    std::map<std::string, Handler, std::less<>> handlers_;
    CodeSet codes_;
    PaperSink paper_;
    InputSink inputSink_;
};

// Handler families, each in its own file.
void RegisterQueries(PrinterModel& model);
void RegisterReads(PrinterModel& model);
void RegisterSettings(PrinterModel& model);
void RegisterDocuments(PrinterModel& model);
void RegisterClosing(PrinterModel& model);
void RegisterCash(PrinterModel& model);
void RegisterCashiers(PrinterModel& model);
void RegisterReports(PrinterModel& model);
void RegisterNonFiscal(PrinterModel& model);
void RegisterUploads(PrinterModel& model);
void RegisterAdverts(PrinterModel& model);
void RegisterServices(PrinterModel& model);
void RegisterPayments(PrinterModel& model);
void RegisterPharmacy(PrinterModel& model);
void RegisterOnlineSettings(PrinterModel& model);
void RegisterDiscounts(PrinterModel& model);
void RegisterDrawerCounter(PrinterModel& model);
void RegisterElectronicCopy(PrinterModel& model);
void RegisterProtectedMemory(PrinterModel& model);
void RegisterAdvances(PrinterModel& model);
void RegisterReceiptFooter(PrinterModel& model);
void RegisterHeaders(PrinterModel& model);
void RegisterGraphics(PrinterModel& model);

// The fiscal memory read's "#s" commands; nothing for another "#s".
std::optional<Outcome> FiscalMemoryRead(PrinterState& state, const Command& cmd);
void RegisterControl(PrinterModel& model);
void RegisterGoodsDatabase(PrinterModel& model);
void RegisterConfigChanges(PrinterModel& model);
void RegisterArticles(PrinterModel& model);
void RegisterRegional(PrinterModel& model);
// "^c": the working parameters 0 to 331.
void RegisterParameters(PrinterModel& model);
void RegisterConfigDevice(PrinterModel& model);
void RegisterConfigFiscal(PrinterModel& model);
// The ticket printer: its concession reads among the "#s" and its reports among the "#o".
void RegisterTickets(PrinterModel& model);
std::optional<Outcome> TicketRead(PrinterState& state, const Command& cmd);
std::optional<Outcome> TicketReport(PrinterState& state, const Command& cmd);
void RegisterTaxi(PrinterModel& model);
void RegisterDiscountServer(PrinterModel& model);
void RegisterNetwork(PrinterModel& model);
void RegisterDrugOrder(PrinterModel& model);
// "0#a" / "1#a": the non-fiscal printout option among the header's "#a".
std::optional<Outcome> NonFiscalPrintoutOption(PrinterState& state, const Command& cmd);
// The online models' own commands (others refuse them with 1022).
void RegisterOnlineUpdates(PrinterModel& model);
void RegisterOnlineCertificates(PrinterModel& model);
void RegisterOnlineLog(PrinterModel& model);
void RegisterReportChain(PrinterModel& model);
void RegisterOnlineHidden(PrinterModel& model);
void RegisterNotifications(PrinterModel& model);

}  // namespace fpsim
