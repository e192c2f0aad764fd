/*
 * Checks and assembles the initial data packet that a new printer receives.
 */
#include "operations/model/online/initial_data.h"

#include "core/command_names.h"
#include "core/errors.h"
#include "core/nip.h"

namespace fp::ops::online {

using namespace names::code;

std::string InitialDataBody(std::string_view nip, std::string_view registration, int category) {
    // Both checks run before anything is built, so a bad NIP or an empty registration throws and
    // no body is returned. The category goes out as the number passed.
    if (!NipHasTenCharacters(nip) || !NipCheckDigitValid(nip))
        throw Error("Nieprawidłowy NIP \"" + std::string(nip) +
                    "\": wpisz dziesięć cyfr z poprawną cyfrą kontrolną.");
    if (registration.empty()) throw Error("Podaj numer ewidencyjny urządzenia.");
    return kInitialData + std::string(nip) + '\r' + std::string(registration) + '\r' +
           std::to_string(category) + '/';
}

}  // namespace fp::ops::online
