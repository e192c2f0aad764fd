#pragma once

namespace fpdemo {

// The sample paragraph the demonstration printouts print as a QR code (968 characters).
const char* SampleParagraph();

}  // namespace fpdemo
