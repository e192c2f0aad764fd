// adverts send: a saved advert project (and a play list) sent as the editor sends it.

#include <iostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/console_host.h"
#include "cli/json_report.h"
#include "cli/session.h"
#include "core/errors.h"
#include "core/notation.h"
#include "graphics/model/advert_engine_printer.h"
#include "graphics/model/advert_project_files.h"
#include "graphics/model/advert_send.h"
#include "sequences/model/play_list.h"

namespace fpcli {

namespace {

// Reports each sent step as it goes: a JSON step event when JSON output is on, and one "ok" line
// on stdout in every case.
class LineHost : public fp::adv::AdvertSendHost {
public:
    void Sent(const fp::adv::AdvertStep& step, int done, int count) override {
        // The event's name is the step's place in the send, e.g. "3/12", and its command is
        // written in the text notation.
        if (Json())
            Json()->Event(JsonEvent("step")
                              .String("name", std::to_string(done) + "/" + std::to_string(count))
                              .String("outcome", "ok")
                              .String("command", fp::SequenceToText(step.command)));
        std::cout << "ok " << done << "/" << count << " " << fp::SequenceToText(step.command)
                  << '\n';
    }
};

}  // namespace

int CmdAdverts(const Words& words) {
    // Only "send" is taken as the first word; the words after it are parsed as its options.
    if (words.empty() || words[0] != "send")
        throw UsageError("the only action is \"send PROJECT_DIR --port NAME\"");
    // The link options plus clip and playlist take values; this command has no flags.
    std::set<std::string> valued = kLinkOptions;
    valued.insert({"clip", "playlist"});
    Args args(Words(words.begin() + 1, words.end()), valued, {});
    const std::string& folder = args.Single("PROJECT_DIR");
    // The clip defaults to 1 and must lie from 1 to kClips, or a UsageError stops the command.
    const int clip = static_cast<int>(args.Number("clip", 1, 1, fp::adv::kClips));

    // Everything is read and checked before the printer hears anything.
    std::vector<fp::adv::AdvertStep> steps;
    // The project, its plan and the play list are all read here, before Session opens the port, so
    // a bad folder or list ends with exit code 2 and nothing sent.
    try {
        fp::adv::AdvertEditor project = fp::adv::LoadProject(folder);
        // A folder without any picture files is refused as holding no advert project.
        if (project.Pictures() == 0)
            throw fp::Error("Katalog \"" + folder +
                            "\" nie zawiera projektu reklamy (brak plików "
                            "Picture1.BMP do Picture40.BMP).");
        // The clip is set before SendPlan, so the plan is built for that clip.
        project.SetClipNo(clip);
        steps = fp::adv::SendPlan(project);
        // Said before the send, and the rest goes: a script cannot be asked.
        for (const std::string& line : fp::adv::NotSent(project))
            std::cerr << "fpcli adverts: " << TerminalText(line) << '\n';
        if (args.Has("playlist")) {
            const fp::playlist::PlayList list = fp::playlist::Load(args.Value("playlist"));
            // The play list's commands go after the project's steps, so they are sent last.
            for (fp::adv::AdvertStep& step : fp::adv::CommandSteps(fp::playlist::Commands(list)))
                steps.push_back(std::move(step));
        }
    } catch (const fp::Error& e) {
        std::cerr << "fpcli adverts: " << TerminalText(e.what()) << '\n';
        return 2;
    }

    // The port opens only now, after every step has been built.
    Session session(args);
    session.host.SetTraffic(false);  // one line per command, not the bytes
    fp::adv::EngineAdvertPrinter printer(*session.engine);
    LineHost host;
    // RunSend drives the printer step by step and calls host.Sent after each; only a Done end
    // gives exit code 0, anything else prints its message and gives 1.
    const fp::adv::SendResult result = fp::adv::RunSend(steps, printer, host);
    if (result.end == fp::adv::SendEnd::Done) return 0;
    std::cerr << "fpcli adverts: " << TerminalText(result.message) << '\n';
    return 1;
}

}  // namespace fpcli
