#include "operations/model/fiscal_memory/event_names.h"

#include <string_view>

#include "operations/model/replies/events_reply.h"

namespace fp::ops::fm {

std::string EventKindName(int kind) {
    // Kind 0 ends an events read, so the events reply leaves it unnamed; a record shows it.
    if (kind == 0) return "Koniec odczytu";
    const std::string_view name = EventTypeName(kind);
    if (!name.empty()) return std::string(name);
    return "Nieznany typ rekordu (Id = " + std::to_string(kind) + ")";
}

}  // namespace fp::ops::fm
