#include "core/traffic_decoder.h"

#include "core/notation.h"

namespace fp::traffic {

DecodedFrame DecodeFrame(std::string_view frame, Direction direction, ProtocolKind kind) {
    DecodedFrame out;
    out.kind = kind;
    out.direction = direction;
    out.title = "nieznany rozkaz";
    out.fields.push_back({"dane", SequenceToText(frame)});
    return out;
}

std::string ExplainText(const DecodedFrame& frame) {
    std::string text = frame.title;
    for (const auto& field : frame.fields) text += "\n  " + field.name + ": " + field.value;
    return text;
}

}  // namespace fp::traffic
