#include "operations/model/online/update_control.h"

namespace fp::ops::online {

std::string UpdateControlBody(int action) {
    return "#FWUPD" + std::to_string(action) + '/';
}

}  // namespace fp::ops::online
