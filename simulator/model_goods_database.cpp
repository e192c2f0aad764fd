// The goods database: its read "1?db" then "2?db", one record a reply, and its clearing "1@db".
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/receipt_paper.h"
#include "simulator/refusal.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

// "1$db" name CR rate "/" for a record, "0$db" at the end.
Outcome ReadGoods(PrinterState& state, const Command& cmd) {
    const long request = ParamOr(cmd, 0, -1);
    if ((request != 1 && request != 2) || cmd.params.size() != 1 || !cmd.fields.empty())
        throw Refusal{err::BadParameter};
    ControlState& control = state.control;
    if (request == 1) {
        control.goodsReading = true;
        control.goodsLast.reset();
    }
    auto next = state.goods.end();
    if (control.goodsReading) {
        next =
            control.goodsLast ? state.goods.upper_bound(*control.goodsLast) : state.goods.begin();
    }
    if (next == state.goods.end()) {
        control.goodsReading = false;
        control.goodsLast.reset();
        return Answer("0$db", true);
    }
    control.goodsLast = next->first;
    return Answer("1$db" + next->first + '\r' + RateLetter(next->second) + '/', true);
}

// "1@db": every record goes; not while a document is open.
Outcome ClearGoods(PrinterState& state, const Command& cmd) {
    if (ParamOr(cmd, 0, -1) != 1 || cmd.params.size() != 1 || !cmd.fields.empty())
        throw Refusal{err::BadParameter};
    Require(state, Need::Idle);
    state.goods.clear();
    state.control.goodsReading = false;
    state.control.goodsLast.reset();
    return {};
}

}  // namespace

void RegisterGoodsDatabase(PrinterModel& model) {
    model.Register("?db", ReadGoods);
    model.Register("@db", ClearGoods);
}

}  // namespace fpsim
