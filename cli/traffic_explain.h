#pragma once

#include <string>
#include <string_view>

#include "core/framing.h"
#include "core/traffic_decoder.h"

namespace fpcli {

// The decoding of traffic as a terminal shows it: the bytes cut into frames as the engine cuts
// them, each frame's explanation with every line indented by two blanks; one line break after
// each line.
std::string ExplainTraffic(std::string_view bytes, fp::traffic::Direction direction,
                           fp::ProtocolKind kind);

}  // namespace fpcli
