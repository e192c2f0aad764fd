/*
 * Maps the errno of a failed port transfer to a short reason for the user; related codes share one
 * text, and any other code gets the system's own message.
 */
#include "links/sys_error.h"

#include <cerrno>

namespace fp {

std::string PortErrorReason(int err) {
    switch (err) {
        case EBADF: return "port jest zamknięty";
        case EIO: return "urządzenie przestało odpowiadać lub zostało odłączone";
        case ENODEV:
        case ENXIO:
        case ENOENT: return "urządzenie nie istnieje";
        case EACCES:
        case EPERM: return "brak uprawnień do portu";
        case EBUSY:
        case EWOULDBLOCK: return "port jest zajęty przez inny program";
        case EINVAL: return "port odrzucił ustawienia";
        default: return SystemMessage(err);
    }
}

}  // namespace fp
