/*
 * Registers the status page's frames with the frame factories, each through AddFrame under a
 * string equal to its class name. Each frame's header is included so that its type is complete for
 * the template.
 */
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

// Sixteen frames are added here, in this order. A new status frame needs its header above and one
// call here, with its string matching the class name like the others.
void AddStatusFrames(FrameFactories& factories) {
    AddFrame<TProducerDataFrame>(factories, "TProducerDataFrame");
    AddFrame<TDLEAndENQStatusFrame>(factories, "TDLEAndENQStatusFrame");
    AddFrame<TReadLastErrorFrame>(factories, "TReadLastErrorFrame");
    AddFrame<TLastReceiptFrame>(factories, "TLastReceiptFrame");
    AddFrame<TExtendedStatusFrame>(factories, "TExtendedStatusFrame");
    AddFrame<TEventsFrame>(factories, "TEventsFrame");
    AddFrame<TDeviceInformationsFrame>(factories, "TDeviceInformationsFrame");
    AddFrame<TReadDeviceIdFrame>(factories, "TReadDeviceIdFrame");
    AddFrame<TReadNetworkInterfacesFrame>(factories, "TReadNetworkInterfacesFrame");
    AddFrame<TKeyDatesFrame>(factories, "TKeyDatesFrame");
    AddFrame<TVersionAndCRCFrame>(factories, "TVersionAndCRCFrame");
    AddFrame<TActualizerVersionFrame>(factories, "TActualizerVersionFrame");
    AddFrame<TRepositoryCommunicationStatusFrame>(factories, "TRepositoryCommunicationStatusFrame");
    AddFrame<TOwnershipTypeFrame>(factories, "TOwnershipTypeFrame");
    AddFrame<TEFTFrame>(factories, "TEFTFrame");
    AddFrame<TEReceiptStateFrame>(factories, "TEReceiptStateFrame");
}

}  // namespace fpservice
