/*
 * Plays a sequence list item by item for a host. Messages go to the host and generator files run
 * through it. Operations files are loaded and replayed through PlaySequence, with the host
 * answering refusals and repeat questions and hearing of each step. The engine's error-handling
 * mode is switched to status reading for the play, and a scope guard restores it on every exit,
 * exceptions included.
 */
#include "sequences/model/list_player.h"

#include "core/errors.h"
#include "core/scope_guard.h"
#include "sequences/model/opr_file.h"

namespace fp {

std::string RefusalQuestion(const StepReport& report) {
    std::string text;
    // For example, status lines "A" and "B" give "A\r\nB\r\n" followed by the question.
    for (const std::string& line : report.status) text += line + "\r\n";
    return text + kRepeatQuestion;
}

ListPlayResult PlaySequenceList(const SequenceList& list, std::size_t first,
                                const std::string& listFile, ReplayEngine& engine,
                                ReplayClock& clock, ListPlayHost& host) {
    ListPlayResult result;
    engine.ClearInput();
    const int userMode = engine.ErrorHandlingMode();
    // Restoring can fail once the printer is silent, so on the guarded exception path the failure
    // is swallowed.
    auto restoreQuietly = [&] {
        try {
            engine.SetErrorHandlingMode(userMode);
        } catch (...) {
        }
    };
    ScopeGuard<decltype(restoreQuietly)> guard(restoreQuietly);
    engine.SetErrorHandlingMode(kStatusReadingMode);
    // A printer already silent skips the loop entirely.
    result.silent = engine.Silent();

    for (std::size_t i = first; i < list.size() && !result.stopped && !result.cancelled &&
                                !result.failed && !result.silent;
         ++i) {
        const ListItem& item = list[i];
        if (item.kind == ListItemKind::Message) {
            if (!host.ShowMessage(item.data)) result.stopped = true;
        } else {
            const std::string path = ResolveListPath(listFile, item.data);
            // An outside file the host does not confirm is skipped, and play goes on with the next
            // item.
            if (LiesOutsideListFolder(listFile, item.data) && !host.ConfirmOutsideFile(path))
                continue;
            if (item.kind == ListItemKind::Generator) {
                result.failed = !host.RunGenerator(path);
                // Re-read so a printer that fell silent during the generator ends the loop.
                result.silent = engine.Silent();
            } else {
                Sequence steps;
                try {
                    LoadOperationsFile(path, steps);
                } catch (const Error& e) {
                    host.FileFailed(path, e.what());
                    result.failed = true;
                    // The loop condition then ends the play as failed.
                    continue;
                }
                ReplayOptions options;
                options.waitPauses = false;
                options.errorMode = std::nullopt;
                options.onRefusal = [&](const StepReport& r) { return host.AskAfterRefusal(r); };
                // i, host and the rest are captured by reference and used only within this item's
                // PlaySequence calls.
                options.onStep = [&](const StepReport& r) { host.StepPlayed(i, r); };
                for (;;) {
                    ReplayResult played = PlaySequence(steps, engine, clock, options);
                    // Each replay overwrites the flags, so after repeats the last run's outcome
                    // counts.
                    result.stopped = played.stopped;
                    result.cancelled = played.cancelled;
                    result.silent = played.silent;
                    if (played.stopped || played.cancelled || played.silent || !item.repeat ||
                        !host.AskRepeatFile(path))
                        break;
                }
            }
        }
        // A stop on the clock ends the list even when the item itself finished.
        if (clock.Stopped()) result.stopped = true;
    }
    // Dismissed so the restore below runs once, and after a normal play a failure to restore
    // reaches the caller.
    guard.Dismiss();
    // A silent printer has ended the play already: the mode goes back as far as it can.
    if (result.silent)
        restoreQuietly();
    else
        engine.SetErrorHandlingMode(userMode);
    return result;
}

}  // namespace fp
