#include "device_informations_frame.h"
#include "dle_enq_status_frame.h"
#include "events_frame.h"
#include "extended_status_frame.h"
#include "frame_pages.h"
#include "last_receipt_frame.h"
#include "network_interfaces_frame.h"
#include "one_shot_read_frames.h"
#include "read_last_error_frame.h"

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
