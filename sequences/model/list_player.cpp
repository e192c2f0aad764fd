#include "sequences/model/list_player.h"

#include "core/errors.h"
#include "core/scope_guard.h"
#include "sequences/model/opr_file.h"

namespace fp {

std::string RefusalQuestion(const StepReport& report) {
    std::string text;
    for (const std::string& line : report.status) text += line + "\r\n";
    return text + kRepeatQuestion;
}

ListPlayResult PlaySequenceList(const SequenceList& list, std::size_t first,
                                const std::string& listFile, ReplayEngine& engine,
                                ReplayClock& clock, ListPlayHost& host) {
    ListPlayResult result;
    engine.ClearInput();
    const int userMode = engine.ErrorHandlingMode();
    auto restoreQuietly = [&] {
        try {
            engine.SetErrorHandlingMode(userMode);
        } catch (...) {
        }
    };
    ScopeGuard<decltype(restoreQuietly)> guard(restoreQuietly);
    engine.SetErrorHandlingMode(kStatusReadingMode);

    for (std::size_t i = first;
         i < list.size() && !result.stopped && !result.cancelled && !result.failed; ++i) {
        const ListItem& item = list[i];
        if (item.kind == ListItemKind::Message) {
            if (!host.ShowMessage(item.data)) result.stopped = true;
        } else {
            const std::string path = ResolveListPath(listFile, item.data);
            if (LiesOutsideListFolder(item.data) && !host.ConfirmOutsideFile(path)) continue;
            if (item.kind == ListItemKind::Generator) {
                host.RunGenerator(path);
            } else {
                Sequence steps;
                try {
                    LoadOperationsFile(path, steps);
                } catch (const Error& e) {
                    host.FileFailed(path, e.what());
                    result.failed = true;
                    continue;
                }
                ReplayOptions options;
                options.waitPauses = false;
                options.errorMode = std::nullopt;
                options.onRefusal = [&](const StepReport& r) { return host.AskAfterRefusal(r); };
                options.onStep = [&](const StepReport& r) { host.StepPlayed(i, r); };
                for (;;) {
                    ReplayResult played = PlaySequence(steps, engine, clock, options);
                    result.stopped = played.stopped;
                    result.cancelled = played.cancelled;
                    if (played.stopped || played.cancelled || !item.repeat ||
                        !host.AskRepeatFile(path))
                        break;
                }
            }
        }
        if (clock.Stopped()) result.stopped = true;
    }
    guard.Dismiss();
    engine.SetErrorHandlingMode(userMode);
    return result;
}

}  // namespace fp
