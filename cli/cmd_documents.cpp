#include <cerrno>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/json_report.h"
#include "cli/session.h"
#include "core/command_builders.h"
#include "core/file_bytes.h"
#include "core/money.h"
#include "core/regional.h"
#include "core/status_byte.h"
#include "documents/model/document_types.h"
#include "documents/model/generation_run.h"
#include "documents/model/invoice.h"
#include "documents/model/pharmacy.h"
#include "documents/model/profile_date.h"
#include "documents/model/receipt_file.h"
#include "documents/model/receipt_send.h"
#include "documents/model/tfs115_generator_printer.h"
#include "engine/engine_errors.h"

namespace fpcli {

namespace {

// The engine as an editor hands it a plan. The session runs in the status mode, so a
// printer error throws the engine's own message and ends the send: nothing here is asked.
class EngineTarget : public fp::doc::PlanTarget {
public:
    explicit EngineTarget(Session& session) : session_(session), engine_(*session.engine) {}
    void ClearInput() override { engine_.ClearInput(); }
    void BeginCollect() override { engine_.BeginCollect(); }
    void EndCollect() override {
        engine_.EndCollect();
        // The collected commands reach the printer only now: their result is read here.
        engine_.CheckPrinterError();
        StopOnSilence();
    }
    void CancelCollect() override { engine_.CancelCollect(); }
    bool Send(const fp::doc::Packet& packet) override {
        engine_.Send(packet.body, packet.options);
        if (packet.checkError && !engine_.Collecting()) engine_.CheckPrinterError();
        StopOnSilence();
        return true;
    }
    bool AskStop(const std::string&) override { return true; }
    void RaisePrinterError() override { engine_.CheckPrinterError(); }

private:
    // A question left unanswered, or a message the engine showed, ends the send: what the
    // printer did with the rest is unknown.
    void StopOnSilence() const {
        if (engine_.ReplyTimeouts() != timeouts_)
            throw fp::Error("fpcli: the printer did not reply in time");
        if (session_.host.Failures() != failures_) throw fp::ECommError("");
    }

    Session& session_;
    fp::TFS115& engine_;
    const unsigned timeouts_ = engine_.ReplyTimeouts();
    const int failures_ = session_.host.Failures();
};

std::string ReadDocumentFile(const std::string& path) {
    std::optional<std::string> bytes = fp::ReadWholeFile(path, fp::kMaxDocumentFileBytes);
    if (bytes) return std::move(*bytes);
    throw UsageError("cannot read " + path + ": " +
                     fp::ReadFailureReason(errno, fp::kMaxDocumentFileBytes));
}

// The status mode: after each document command the printer's state is read and an error
// there stops the send with the engine's message.
void EnterStatusMode(Session& session) {
    session.engine->SetErrorHandlingMode(fp::ErrorHandlingMode::Status);
    if (session.host.Failures() == 0 && session.engine->ReplyTimeouts() == 0)
        session.engine->LastCommandAccepted("1#e");
    // Silence is no refusal: it is said as such.
    if (session.engine->ReplyTimeouts() != 0) throw fp::Error(fp::kPrinterSilentMessage);
    if (session.host.Failures() != 0)
        throw fp::Error("fpcli: the printer did not accept the status mode");
}

// The document read and checked before the link opens; the plan is built with the engine's
// context.
struct LoadedDocument {
    std::function<fp::doc::SendPlan(const fp::cmd::BuildContext&)> plan;
    fp::doc::PrinterVersion version = fp::doc::PrinterVersion::Polish;  // the engine takes it
};

LoadedDocument LoadDocumentFile(const std::string& path, const Args& args);

LoadedDocument LoadDocument(const std::string& path, const Args& args) {
    // A file the editor would not load whole is refused before anything is sent.
    try {
        return LoadDocumentFile(path, args);
    } catch (const UsageError&) {
        throw;
    } catch (const fp::ConversionError&) {
        throw;
    } catch (const fp::Error& e) {
        throw UsageError(path + ": " + e.what());
    }
}

LoadedDocument LoadDocumentFile(const std::string& path, const Args& args) {
    using fp::doc::DocumentType;
    const std::string bytes = ReadDocumentFile(path);
    const fp::RegionalSettings& regional = fp::RegionalSettings::Current();
    const std::string copies =
        args.Has("copies") ? std::to_string(args.Number("copies", 1, 1, 999)) : std::string();
    // Printed as stored: the amounts paid stay as the file gives them, not as "Podlicz" would
    // put them.
    auto empty = [&path](int rows) {
        if (rows == 0) throw UsageError(path + " holds no document lines");
    };
    switch (fp::doc::DocumentTypeOfPath(path)) {
        case DocumentType::Receipt: {
            fp::doc::Receipt receipt = fp::doc::LoadReceipt(bytes, fp::doc::PrinterVersion::Polish);
            empty(receipt.lines.DocumentRows());
            if (!copies.empty()) receipt.copies = copies;
            return {[receipt](const fp::cmd::BuildContext& ctx) {
                        return fp::doc::ReceiptSendPlan(receipt, ctx, {});
                    },
                    receipt.version};
        }
        case DocumentType::Invoice: {
            fp::doc::Invoice invoice = fp::doc::LoadInvoice(bytes, fp::doc::PrinterVersion::Polish,
                                                            fp::doc::Today(), regional);
            empty(invoice.receipt.lines.DocumentRows());
            if (!copies.empty()) invoice.copyCount = copies;
            return {[invoice](const fp::cmd::BuildContext& ctx) {
                        return fp::doc::InvoiceSendPlan(invoice, ctx, {});
                    },
                    invoice.receipt.version};
        }
        case DocumentType::Pharmacy: {
            fp::doc::PharmacyReceipt receipt = fp::doc::LoadPharmacyReceipt(bytes);
            empty(receipt.lines.DocumentRows());
            if (!copies.empty()) receipt.copies = copies;
            return {[receipt](const fp::cmd::BuildContext& ctx) {
                return fp::doc::PharmacySendPlan(receipt, ctx);
            }};
        }
        default: throw UsageError(path + " is no document: the name ends in .par, .fv or .apt");
    }
}

constexpr const char* kEndNotTaken =
    "Drukarka nie zamknęła dokumentu: rozkaz zakończenia nie dotarł do drukarki.";

// Runs a plan; a printer error is on stderr when this returns false.
bool Deliver(const fp::doc::SendPlan& plan, Session& session) {
    fp::TFS115& engine = *session.engine;
    EngineTarget target(session);
    engine.OutputDecimalSeparator = '.';
    // A document stopped halfway is not left open on the printer: the next one would be
    // refused, or carry these lines. Where it cannot be cancelled, that is said.
    auto cancel = [&] {
        const std::string said = fp::OpenDocumentMessage(engine.CloseOpenDocument());
        if (!said.empty()) std::cerr << TerminalText(said) << '\n';
    };
    try {
        if (fp::doc::RunPlan(plan, target) != fp::doc::SendOutcome::Done) {
            cancel();
            return false;
        }
        // The status byte after the end speaks of the command before it when the end itself
        // was lost on the line: only a printer out of the transaction has closed the document.
        const std::uint8_t enq = engine.QueryStatusByte(fp::ctl::ENQ);
        if (!fp::IsEnqStatus(enq) || fp::EnqInTransaction(enq)) {
            std::cerr << TerminalText(fp::IsEnqStatus(enq) ? kEndNotTaken
                                                           : fp::kPrinterSilentMessage)
                      << '\n';
            cancel();
            return false;
        }
    } catch (const fp::Error& e) {
        // An ECommError's message has been shown by the engine.
        if (!dynamic_cast<const fp::ECommError*>(&e)) std::cerr << TerminalText(e.what()) << '\n';
        cancel();
        return false;
    }
    return session.host.Failures() == 0;
}

}  // namespace

int CmdPrint(const Words& words) {
    std::set<std::string> options = kLinkOptions;
    options.insert("copies");
    Args args(words, options, {});
    const std::string& path = args.Single("FILE");
    const LoadedDocument document = LoadDocument(path, args);
    // A value the plan cannot take (a copy count that is no number) stops before the port opens.
    document.plan(fp::cmd::BuildContext{});

    Session session(args);
    fp::EngineSettings settings = session.engine->Settings();
    settings.printerVersion = static_cast<std::uint8_t>(document.version);
    session.engine->ApplySettings(settings);
    EnterStatusMode(session);
    const fp::doc::SendPlan plan = document.plan(session.engine->BuildContext());
    if (!Deliver(plan, session)) {
        std::cerr << "fpcli print: " << path << " was not printed to the end\n";
        return 1;
    }
    return 0;
}

namespace {

// A generator file read and checked before the port opens; a file that cannot run stops here.
std::unique_ptr<fp::doc::GenerationRun> PrepareGeneration(const std::string& path,
                                                          std::optional<long> count,
                                                          std::uint32_t seed) {
    if (fp::doc::DocumentTypeOfPath(path) != fp::doc::DocumentType::Generator)
        throw UsageError(path + " is no generator: the name ends in .pgr");
    fp::doc::Generator generator = fp::doc::LoadGenerator(ReadDocumentFile(path));
    if (generator.Empty()) throw UsageError(path + " holds no goods");
    if (count) generator.settings.receipts = std::to_string(*count);

    // Without a user to ask, a results file outside the generator file's folder is refused.
    std::string resultsPath;
    if (generator.settings.saveResults) {
        if (fp::doc::ResultsOutsideQuestion(path, generator.settings.resultsFile))
            throw UsageError("the results file lies outside the folder of " + path + ": " +
                             fp::doc::ResolveResultsPath(path, generator.settings.resultsFile));
        resultsPath = fp::doc::ResolveResultsPath(path, generator.settings.resultsFile);
        if (const auto conflict = fp::doc::ResultsFileReadByRun(resultsPath, {path}))
            throw UsageError(*conflict);
    }
    // A count that is no number stops here.
    return std::make_unique<fp::doc::GenerationRun>(std::move(generator), seed, resultsPath);
}

// A run's face on a terminal: a line per receipt, nobody to ask. A printer error ends the
// run: going on past an error nobody has seen would hide it.
class ConsoleGenerationHost : public fp::doc::GenerationHost {
public:
    bool EndAfterPrinterError() override {
        std::cerr << fp::doc::kStopGenerationQuestion << " -> OK\n";
        return true;
    }
    void CalculationError(const std::string& message) override {
        if (Json()) Json()->Event(JsonEvent("note").String("text", message));
        std::cout << TerminalText(message) << '\n';
    }
    void ReceiptDone(int number, int, const fp::doc::GeneratedReceipt& receipt,
                     fp::doc::ReceiptFate fate) override {
        if (Json()) {
            const bool printed = fate == fp::doc::ReceiptFate::Printed;
            fp::json::Object event = JsonEvent("receipt");
            event.Integer("number", number).Boolean("printed", printed);
            if (printed)
                event.Integer("lines", static_cast<long long>(receipt.lines.size()))
                    .String("total", fp::FormatMoney(receipt.total, 2, '.'));
            Json()->Event(event);
        }
        std::cout << "receipt " << number << ": ";
        if (fate == fp::doc::ReceiptFate::Printed)
            std::cout << receipt.lines.size() << " lines, total "
                      << fp::FormatMoney(receipt.total, 2, '.') << '\n';
        else
            std::cout << "refused\n";
    }
    bool StopRequested() override { return false; }
    bool Pause(int seconds) override {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        return true;
    }
    void PrinterSilent() override { std::cerr << "fpcli: the printer did not reply in time\n"; }
    void DocumentAfterFailure(fp::OpenDocument state) override {
        const std::string said = fp::OpenDocumentMessage(state);
        if (!said.empty()) std::cerr << TerminalText(said) << '\n';
    }
};

int RunGeneration(Session& session, fp::doc::GenerationRun& run, std::uint32_t seed) {
    EnterStatusMode(session);
    std::cout << "seed: " << seed << '\n';
    fp::doc::Tfs115GeneratorPrinter printer(*session.engine);
    ConsoleGenerationHost host;
    const fp::doc::GenerationResult result = run.Run(printer, host);
    // "ok" only where totals were compared and agreed.
    const char* totals = result.mismatches ? "mismatch" : result.compared ? "ok" : "not checked";
    if (Json())
        Json()->Event(JsonEvent("generation")
                          .Integer("seed", seed)
                          .Integer("printed", result.printed)
                          .Integer("count", result.count)
                          .String("totals", totals));
    std::cout << "printed: " << result.printed << " of " << result.count << ", totals: " << totals
              << '\n';
    const bool clean =
        result.end == fp::doc::GenerationEnd::Done && result.refused == 0 && result.mismatches == 0;
    return clean && session.host.Failures() == 0 ? 0 : 1;
}

}  // namespace

int CmdGenerate(const Words& words) {
    std::set<std::string> options = kLinkOptions;
    options.insert({"count", "seed"});
    Args args(words, options, {});
    const std::string& path = args.Single("FILE");
    std::optional<long> count;
    if (args.Has("count")) count = args.Number("count", 1, 1, 1000000);
    const std::uint32_t seed =
        args.Has("seed") ? static_cast<std::uint32_t>(args.Number("seed", 0, 0, 4294967295L))
                         : std::random_device{}();
    const auto run = PrepareGeneration(path, count, seed);
    Session session(args);
    return RunGeneration(session, *run, seed);
}

int GenerateInSession(Session& session, const std::string& path) {
    const std::uint32_t seed = std::random_device{}();
    const auto run = PrepareGeneration(path, std::nullopt, seed);
    return RunGeneration(session, *run, seed);
}

}  // namespace fpcli
