// The notification page's "^e" replies: any bytes give masks or nothing, never a crash, and
// the lines and queue clearings follow from the mask alone.
#include "operations/model/online/notifications.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fp::ops::online;
    const Notifications read = DecodeNotifications(fpfuzz::AsText(data, size));
    if (read.flags) {
        NotificationTexts(*read.flags);
        QueueClearings(*read.flags);
    }
    return 0;
}
