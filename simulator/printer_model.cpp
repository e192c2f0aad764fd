/*
 * Owns the printer state and routes each command frame to a handler registered under its code. The
 * constructor fills the code set and the handler map from every command group. Answers parses a
 * frame, settles the error or runs the handler, and passes finished printouts to the paper
 * callback. It then records the last error and builds the list of replies. Execute keeps only the
 * last reply of that list, and EnqStatus and DleStatus pack state flags into single bytes.
 */
#include "simulator/printer_model.h"

#include "simulator/model_settings.h"
#include "simulator/status_reply.h"
#include "simulator/xml_packet.h"

namespace fpsim {

PrinterModel::PrinterModel() {
    RegisterQueries(*this);
    RegisterReads(*this);
    RegisterSettings(*this);
    RegisterDocuments(*this);
    RegisterClosing(*this);
    RegisterCash(*this);
    RegisterReports(*this);
    RegisterNonFiscal(*this);
    RegisterUploads(*this);
    RegisterAdverts(*this);
    RegisterServices(*this);
    RegisterPayments(*this);
    RegisterAdvances(*this);
    RegisterReceiptFooter(*this);
    RegisterHeaders(*this);
    RegisterGraphics(*this);
    RegisterControl(*this);
    RegisterGoodsDatabase(*this);
    RegisterConfigChanges(*this);
    RegisterDiscounts(*this);
    RegisterCashiers(*this);
    RegisterPharmacy(*this);
    RegisterOnlineSettings(*this);
    RegisterDrawerCounter(*this);
    RegisterElectronicCopy(*this);
    RegisterArticles(*this);
    RegisterRegional(*this);
    RegisterProtectedMemory(*this);
    RegisterParameters(*this);
    RegisterConfigDevice(*this);
    RegisterConfigFiscal(*this);
    RegisterTickets(*this);
    RegisterTaxi(*this);
    RegisterDiscountServer(*this);
    RegisterNetwork(*this);
    RegisterDrugOrder(*this);
    RegisterOnlineUpdates(*this);
    RegisterOnlineCertificates(*this);
    RegisterOnlineLog(*this);
    RegisterReportChain(*this);
    RegisterOnlineHidden(*this);
    RegisterNotifications(*this);
}

void PrinterModel::Register(std::string code, Handler handler) {
    // codes_ is what ParseCommand matches frames against. Registering the same code again replaces
    // the earlier handler.
    codes_.insert(code);
    handlers_[std::move(code)] = handler;
}

std::vector<Reply> PrinterModel::Answers(std::string_view frameBody, bool intact, int refusal) {
    Command cmd = ParseCommand(frameBody, codes_);
    Outcome outcome;
    // The checks run in a fixed order: a spoilt frame wins over an injected refusal, which wins
    // over the handler. In the first two cases no handler runs, so the state is left unchanged.
    if (!intact) {
        outcome.error = err::BadControlByte;
    } else if (refusal != 0) {
        outcome.error = refusal;
    } else if (auto found = handlers_.find(cmd.code); found != handlers_.end()) {
        try {
            outcome = found->second(state_, cmd);
        } catch (const Refusal& refusal) {
            // A thrown Refusal becomes an outcome that carries the error code and no reply.
            outcome = {refusal.code, std::nullopt};
        }
    } else {
        outcome.error = err::UnknownCommand;
    }
    // This runs on every path, so printouts a handler finished before it refused still reach the
    // paper.
    HandOutPaper();

    // A query that went well leaves the last error as it was, so it can be asked for; the
    // ENQ answer speaks of the last command only.
    if (outcome.error != 0 || !outcome.reply) {
        // A command that succeeds but sends no reply also resets the last error to 0.
        state_.lastError = outcome.error;
        if (outcome.error != 0) state_.lastErrorCommand = cmd.code;
    }
    state_.lastCommandRefused = outcome.error != 0;
    std::vector<Reply> answers;
    // The report comes first: the engine reads it right after sending, before any reply.
    if (state_.errorMode == 2 || state_.errorMode == 3) {
        // In error modes 2 and 3 a report goes out for every command. On success it reads "0#Z"
        // followed by two spaces in place of the code.
        std::string command = outcome.error != 0 ? cmd.code : std::string("  ");
        answers.push_back(Reply{std::to_string(outcome.error) + "#Z" + command, false});
    }
    // A reply is sent only when there was no error, so a refused query returns only the report, if
    // there is one.
    if (outcome.error == 0 && outcome.reply) answers.push_back(*outcome.reply);
    return answers;
}

std::optional<Reply> PrinterModel::Execute(std::string_view frameBody, bool intact, int refusal) {
    std::vector<Reply> answers = Answers(frameBody, intact, refusal);
    // In error modes 2 and 3, a command that has a reply loses its report here, while a command
    // without a reply returns the report.
    if (answers.empty()) return std::nullopt;
    return std::move(answers.back());
}

std::uint8_t PrinterModel::EnqStatus() const {
    // The ENQ byte is 0x60 plus the flag bits. A fiscal printer whose last command and last
    // transaction went well, outside a transaction, gives 0x6D.
    unsigned value = 0x60;
    if (state_.fiscal) value |= 0x08;
    if (!state_.lastCommandRefused) value |= 0x04;
    if (state_.InTransaction()) value |= 0x02;
    if (state_.lastTransactionOk) value |= 0x01;
    return static_cast<std::uint8_t>(value);
}

std::uint8_t PrinterModel::DleStatus() const {
    // The DLE byte is 0x70 plus the flag bits. An online printer with paper, a closed cover and no
    // mechanism error gives 0x74.
    unsigned value = 0x70;
    if (state_.online) value |= 0x04;
    if (state_.paperOut) value |= 0x02;
    if (state_.mechanismError || state_.coverOpen) value |= 0x01;
    return static_cast<std::uint8_t>(value);
}

Reply PrinterModel::ExtendedStatus() const {
    return {ExtendedStatusReplyBody(state_), true};
}

void PrinterModel::HandOutPaper() {
    std::vector<std::string>& finished = state_.paper.finished;
    if (paper_) {
        for (const std::string& printout : finished) paper_(printout);
    }
    // The list is cleared even without a callback, so printouts are dropped rather than piling up.
    finished.clear();
}

void PrinterModel::ApplyXml(std::string_view packet) {
    // Settings are applied one by one, in the order the packet lists them.
    for (const XmlSetting& setting : ReadXmlSettings(packet)) {
        ApplySetting(state_, setting.id, setting.value);
    }
}

}  // namespace fpsim
