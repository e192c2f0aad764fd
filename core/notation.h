#pragma once

#include <string>
#include <string_view>

namespace fp {

// Printable notation of traffic: 0x20..0x7A as themselves, named control bytes as "<NAME>",
// every other byte as "<#$HH>".

// Engine table (22 names): the sent/received views, the sent-packet log, sequence files.
std::string SequenceToText(std::string_view bytes);
std::string TextToSequence(std::string_view text);

// Frame table (all 32 control bytes, plus "<RVI>" read back as 0x40): the operation frames.
std::string ControlCharsToText(std::string_view bytes);
std::string TextToControlChars(std::string_view text);

}  // namespace fp
