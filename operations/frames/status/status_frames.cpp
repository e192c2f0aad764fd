#include "operations/frame_pages.h"
#include "operations/frames/status/device_informations_frame.h"
#include "operations/frames/status/dle_enq_status_frame.h"
#include "operations/frames/status/events_frame.h"
#include "operations/frames/status/extended_status_frame.h"
#include "operations/frames/status/last_receipt_frame.h"
#include "operations/frames/status/network_interfaces_frame.h"
#include "operations/frames/status/one_shot_read_frames.h"
#include "operations/frames/status/read_last_error_frame.h"

namespace fpservice {

void AddStatusFrames(FrameFactories& factories) {
    auto add = [&factories]<typename Frame>(int tag) {
        factories[tag] = [](QWidget* parent) -> TBasicFrame* { return new Frame(parent); };
    };
    add.operator()<TDLEAndENQStatusFrame>(44);
    add.operator()<TReadLastErrorFrame>(45);
    add.operator()<TLastReceiptFrame>(76);
    add.operator()<TExtendedStatusFrame>(122);
    add.operator()<TEventsFrame>(124);
    add.operator()<TDeviceInformationsFrame>(126);
    add.operator()<TReadDeviceIdFrame>(177);
    add.operator()<TReadNetworkInterfacesFrame>(178);
    add.operator()<TKeyDatesFrame>(180);
    add.operator()<TVersionAndCRCFrame>(181);
    add.operator()<TActualizerVersionFrame>(182);
    add.operator()<TRepositoryCommunicationStatusFrame>(183);
    add.operator()<TOwnershipTypeFrame>(185);
    add.operator()<TEFTFrame>(186);
    add.operator()<TEReceiptStateFrame>(189);
}

}  // namespace fpservice
