#include <chrono>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/session.h"
#include "core/command_builders.h"
#include "core/money.h"
#include "core/regional.h"
#include "documents/model/document_types.h"
#include "documents/model/generator_run.h"
#include "documents/model/invoice.h"
#include "documents/model/pharmacy.h"
#include "documents/model/profile_date.h"
#include "documents/model/receipt_file.h"
#include "documents/model/receipt_send.h"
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
    try {
        return fp::doc::ReadFileBytes(path);
    } catch (const fp::Error&) {
        throw UsageError("cannot read " + path);
    }
}

// The status mode: after each document command the printer's state is read and an error
// there stops the send with the engine's message.
void EnterStatusMode(Session& session) {
    session.engine->SetErrorHandlingMode(fp::ErrorHandlingMode::Status);
    if (session.host.Failures() != 0 || session.engine->ReplyTimeouts() != 0)
        throw fp::Error("fpcli: the printer did not accept the status mode");
}

// The document read and checked before the link opens; the plan is built with the engine's
// context.
struct LoadedDocument {
    std::function<fp::doc::SendPlan(const fp::cmd::BuildContext&)> plan;
    fp::doc::PrinterVersion version = fp::doc::PrinterVersion::Polish;  // the engine takes it
};

LoadedDocument LoadDocument(const std::string& path, const Args& args) {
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

// Runs a plan; a printer error is on stderr when this returns false.
bool Deliver(const fp::doc::SendPlan& plan, Session& session) {
    fp::TFS115& engine = *session.engine;
    EngineTarget target(session);
    engine.OutputDecimalSeparator = '.';
    try {
        if (fp::doc::RunPlan(plan, target) != fp::doc::SendOutcome::Done) return false;
    } catch (const fp::Error& e) {
        // An ECommError's message has been shown by the engine.
        if (!dynamic_cast<const fp::ECommError*>(&e)) std::cerr << TerminalText(e.what()) << '\n';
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
    session.engine->PrinterVersion = static_cast<std::uint8_t>(document.version);
    EnterStatusMode(session);
    const fp::doc::SendPlan plan = document.plan(session.engine->BuildContext());
    if (!Deliver(plan, session)) {
        std::cerr << "fpcli print: " << path << " was not printed to the end\n";
        return 1;
    }
    return 0;
}

namespace {

// What a generation run needs before the port opens; a file that cannot run stops here.
struct Generation {
    fp::doc::Generator generator;
    std::uint32_t seed = 0;
    std::optional<fp::doc::ResultsLog> results{};
    std::string resultsPath{};
};

Generation PrepareGeneration(const std::string& path, std::optional<long> count,
                             std::optional<std::uint32_t> seed) {
    if (fp::doc::DocumentTypeOfPath(path) != fp::doc::DocumentType::Generator)
        throw UsageError(path + " is no generator: the name ends in .pgr");
    Generation run{.generator = fp::doc::LoadGenerator(ReadDocumentFile(path)),
                   .seed = seed ? *seed : std::random_device{}()};
    fp::doc::Generator& generator = run.generator;
    if (generator.Empty()) throw UsageError(path + " holds no goods");
    if (count) generator.settings.receipts = std::to_string(*count);

    // Without a user to ask, a results file outside the generator file's folder is refused.
    if (generator.settings.saveResults) {
        if (fp::doc::ResultsOutsideQuestion(path, generator.settings.resultsFile))
            throw UsageError("the results file lies outside the folder of " + path + ": " +
                             fp::doc::ResolveResultsPath(path, generator.settings.resultsFile));
        run.resultsPath = fp::doc::ResolveResultsPath(path, generator.settings.resultsFile);
        run.results.emplace(generator.settings);
    }
    {
        // A count that is no number stops before the port opens.
        std::mt19937 unused;
        fp::doc::ReceiptGenerator check(generator, "A", unused);
    }
    return run;
}

int RunGeneration(Session& session, Generation& run) {
    const fp::doc::Generator& generator = run.generator;
    std::optional<fp::doc::ResultsLog>& results = run.results;
    const std::string& resultsPath = run.resultsPath;
    const std::uint32_t seed = run.seed;
    std::mt19937 random(seed);
    fp::TFS115& engine = *session.engine;
    EnterStatusMode(session);
    engine.OutputDecimalSeparator = '.';
    const char separator = fp::RegionalSettings::Current().decimalSeparator;
    const fp::doc::StatusForm form = fp::doc::StatusFormOf(generator.settings.protocol);
    const fp::StatusRead statusRead{.form = form.variant23  ? fp::StatusForm::Form23
                                            : form.longForm ? fp::StatusForm::Long
                                                            : fp::StatusForm::Plain};
    const bool control = generator.settings.checkCalculations;
    // Random names take their tax letter from the printer's rates only under "Kontroluj".
    const std::string rates = control ? engine.ReadActiveRates(form.longForm, form.variant23) : "";
    fp::doc::ReceiptGenerator gen(generator, rates.empty() ? "A" : rates, random);
    const int count = gen.Receipts();
    std::cout << "seed: " << seed << '\n';

    auto send = [&](std::vector<fp::doc::Packet> packets) {
        fp::doc::SendPlan plan;
        plan.clearInput = false;
        plan.errorQuestion = fp::doc::kStopGenerationQuestion;
        plan.packets = std::move(packets);
        return Deliver(plan, session);
    };
    auto dailyReport = [&] {
        if (!send({{fp::cmd::DailyReport(engine.BuildContext(), std::nullopt)}})) return false;
        gen.ZeroTotals();
        return true;
    };

    if (results) fp::doc::WriteFileBytes(resultsPath, results->Text());
    // The kept totals start from zero: so must the printer's, since the run ends with their
    // check even without "Kontroluj".
    if (fp::doc::AnyTotalizerSet(engine.ReadStatus(statusRead)) && !dailyReport()) return 1;
    int printed = 0;
    bool failed = false;
    int nextReport = gen.NextDailyReport(0);
    for (int number = 1; number <= count; ++number) {
        const fp::doc::GeneratedReceipt receipt = gen.Next(engine.BuildContext());
        if (results) {
            for (const fp::doc::GeneratedLine& line : receipt.lines) results->Append(line.good);
            fp::doc::WriteFileBytes(resultsPath, results->Text());
        }
        if (!send(receipt.packets)) {
            std::cout << "receipt " << number << ": refused\n";
            failed = true;
            break;
        }
        ++printed;
        std::cout << "receipt " << number << ": " << receipt.lines.size() << " lines, total "
                  << fp::FormatMoney(receipt.total, 2, '.') << '\n';
        if (control) {
            const std::vector<std::string> mismatch =
                gen.TotalsMismatch(engine.ReadStatus(statusRead), separator);
            if (!mismatch.empty()) {
                std::cout << TerminalText(fp::doc::CalculationErrorMessage(mismatch)) << '\n';
                failed = true;
                if (!dailyReport()) break;
            }
        }
        if (nextReport != 0 && number == nextReport) {
            if (!dailyReport()) {
                failed = true;
                break;
            }
            nextReport = gen.NextDailyReport(number);
        }
        if (gen.PauseSeconds() > 0 && number < count)
            std::this_thread::sleep_for(std::chrono::seconds(gen.PauseSeconds()));
    }
    // Whatever stopped the run, no receipt is left open.
    engine.CancelTransaction();

    const std::vector<std::string> mismatch =
        gen.TotalsMismatch(engine.ReadStatus(statusRead), separator);
    std::cout << "printed: " << printed << " of " << count << ", totals: ";
    if (mismatch.empty()) {
        std::cout << "ok\n";
    } else {
        std::cout << "mismatch\n";
        for (const std::string& line : mismatch) std::cout << line << '\n';
        failed = true;
    }
    return failed || session.host.Failures() != 0 ? 1 : 0;
}

}  // namespace

int CmdGenerate(const Words& words) {
    std::set<std::string> options = kLinkOptions;
    options.insert({"count", "seed"});
    Args args(words, options, {});
    const std::string& path = args.Single("FILE");
    std::optional<long> count;
    if (args.Has("count")) count = args.Number("count", 1, 1, 1000000);
    std::optional<std::uint32_t> seed;
    if (args.Has("seed")) seed = static_cast<std::uint32_t>(args.Number("seed", 0, 0, 4294967295L));
    Generation run = PrepareGeneration(path, count, seed);
    Session session(args);
    return RunGeneration(session, run);
}

int GenerateInSession(Session& session, const std::string& path) {
    Generation run = PrepareGeneration(path, std::nullopt, std::nullopt);
    return RunGeneration(session, run);
}

}  // namespace fpcli
