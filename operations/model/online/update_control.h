#pragma once

#include <string>

namespace fp::ops::online {

// What the user may ask of the software update, by number.
inline constexpr const char* kUpdateActions[] = {
    "0 - sprawdź dostępność aktualizacji", "1 - pobierz aktualizację",
    "2 - zainstaluj aktualizację", "3 - odrzuć aktualizację"};

// "#FWUPD" action "/".
std::string UpdateControlBody(int action);

}  // namespace fp::ops::online
