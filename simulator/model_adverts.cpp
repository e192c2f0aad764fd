// Advertisements on the customer display: clips, the play list and its settings.

#include "simulator/field_reader.h"
#include "simulator/printer_model.h"

namespace fpsim {

namespace {

constexpr long kClips = 4;
constexpr long kPlayListRows = 32;

std::vector<long> ReadNumbers(const Command& cmd, std::size_t count) {
    FieldReader reader(cmd.fields);
    std::vector<long> values;
    for (std::size_t i = 0; i < count; ++i) values.push_back(reader.Integer(err::BadParameter));
    return values;
}

// "{0 picture|1 text}@AP{counter}/{clip}/{show}/{hide}/{pause}/{repeats}/{x0}/{y0}/{x1}/{y1}/
// {steps}/{picture}/{attributes}/": a clip that shows an uploaded picture needs the picture.
Outcome AdvertParameters(PrinterState& state, const Command& cmd) {
    std::vector<long> values = ReadNumbers(cmd, 13);
    long clip = values[1];
    if (clip < 1 || clip > kClips) throw Refusal{err::BadParameter};
    bool picture = ParamOr(cmd, 0, 1) == 0;
    if (picture && !state.services.graphics.contains(static_cast<int>(values[11]))) {
        throw Refusal{err::BadGraphic};
    }
    state.services.adverts[static_cast<int>(clip)] = std::move(values);
    return {};
}

}  // namespace

// "2^f0/0/0/0/CR" clears the advertisements; the graphics' "^f" hands it on.
Outcome AdvertClear(PrinterState& state, const Command& cmd) {
    if (ParamOr(cmd, 0, -1) == 2) {
        state.services.adverts.clear();
        state.services.playList.clear();
        state.services.advertsRunning = false;
    }
    return {};
}

namespace {

// "{active}@ALI{row}/{clip}/{start: y/m/d/h/n/s/}{end: y/m/d/h/n/s/}{days}/{repeats}/0/".
Outcome PlayListItem(PrinterState& state, const Command& cmd) {
    std::vector<long> values = ReadNumbers(cmd, 17);
    long row = values[0];
    if (row < 0) throw Refusal{err::BadParameter};
    if (row >= kPlayListRows) throw Refusal{err::AdvertListFull};
    if (values[1] < 1 || values[1] > kClips || values[14] < 0 || values[14] > 127) {
        throw Refusal{err::BadParameter};
    }
    values.insert(values.begin(), ParamOr(cmd, 0, 0));
    state.services.playList[static_cast<int>(row)] = std::move(values);
    return {};
}

// "{active}@AL{wait}/{start: 6 parts}{end: 6 parts}{plays}/{refresh}/{zero}/", refresh from
// 50 to 1000.
Outcome PlayList(PrinterState& state, const Command& cmd) {
    std::vector<long> values = ReadNumbers(cmd, 16);
    if (values[14] < 50 || values[14] > 1000) throw Refusal{err::BadParameter};
    values.insert(values.begin(), ParamOr(cmd, 0, 0));
    state.services.playListSettings = std::move(values);
    return {};
}

// "1@AC" starts the advertisements, "2@AC" stops them.
Outcome AdvertCommand(PrinterState& state, const Command& cmd) {
    long command = ParamOr(cmd, 0, -1);
    if (command != 1 && command != 2) throw Refusal{err::BadParameter};
    state.services.advertsRunning = command == 1;
    return {};
}

}  // namespace

void RegisterAdverts(PrinterModel& model) {
    model.Register("@AP", AdvertParameters);
    model.Register("@ALI", PlayListItem);
    model.Register("@AL", PlayList);
    model.Register("@AC", AdvertCommand);
}

}  // namespace fpsim
