#pragma once

#include <string>
#include <string_view>

#include "core/framing.h"

// "Ostatni błąd": the ignored parameter + "#n" answered by "...E" + code.
namespace fp::ops {

inline constexpr std::string_view kLastErrorCodeCaption = "Odesłany kod błędu:";
inline constexpr std::string_view kLastErrorDescriptionCaption = "Opis:";
inline constexpr std::string_view kLastErrorReadFailed = "Odczytanie kodu błędu nie powiodło się.";

std::string LastErrorRequest(std::string_view ignoredParameter);

// UTF-8 texts for the two captions.
struct LastError {
    std::string code;
    std::string description;
};

// The code runs from after the first "E" to ETX (kind Taxi) or ESC (other kinds). A non-zero
// integer code gets its table description; an empty code (no reply, or none in it) gets
// kLastErrorReadFailed; 0 and any other code none.
LastError DecodeLastError(std::string_view reply, ProtocolKind kind);

}  // namespace fp::ops
