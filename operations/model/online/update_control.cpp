/*
 * Builds the body that asks the printer to run an update action given by its number.
 */
#include "operations/model/online/update_control.h"
#include "core/command_names.h"

namespace fp::ops::online {

using namespace names::code;

std::string UpdateControlBody(int action) {
    return kUpdateControl + std::to_string(action) + '/';
}

}  // namespace fp::ops::online
