#include "operations/frame_pages.h"
#include "operations/frames/status/device_informations_frame.h"
#include "operations/frames/status/dle_enq_status_frame.h"
#include "operations/frames/status/events_frame.h"
#include "operations/frames/status/extended_status_frame.h"
#include "operations/frames/status/last_receipt_frame.h"
#include "operations/frames/status/network_interfaces_frame.h"
#include "operations/frames/status/one_shot_read_frames.h"
#include "operations/frames/status/producer_data_frame.h"
#include "operations/frames/status/read_last_error_frame.h"

namespace fpservice {

void AddStatusFrames(FrameFactories& factories) {
    AddFrame<TProducerDataFrame>(factories, 5);
    AddFrame<TDLEAndENQStatusFrame>(factories, 44);
    AddFrame<TReadLastErrorFrame>(factories, 45);
    AddFrame<TLastReceiptFrame>(factories, 76);
    AddFrame<TExtendedStatusFrame>(factories, 122);
    AddFrame<TEventsFrame>(factories, 124);
    AddFrame<TDeviceInformationsFrame>(factories, 126);
    AddFrame<TReadDeviceIdFrame>(factories, 177);
    AddFrame<TReadNetworkInterfacesFrame>(factories, 178);
    AddFrame<TKeyDatesFrame>(factories, 180);
    AddFrame<TVersionAndCRCFrame>(factories, 181);
    AddFrame<TActualizerVersionFrame>(factories, 182);
    AddFrame<TRepositoryCommunicationStatusFrame>(factories, 183);
    AddFrame<TOwnershipTypeFrame>(factories, 185);
    AddFrame<TEFTFrame>(factories, 186);
    AddFrame<TEReceiptStateFrame>(factories, 189);
}

}  // namespace fpservice
