/*
 * Registers bitmap actions that call the printer's write, read, checksum and delete bitmap
 * functions with type btPrintout and index 0, each reporting the call's result through
 * ShowTestResult. The source picture path comes from SamplePicture, and the read-back goes to a
 * separate file name so the source is not overwritten.
 */
#include <string>

#include "demo/sample_files.h"
#include "demo/scenarios.h"

namespace fpdemo {

namespace {

constexpr int btPrintout = 1;
constexpr const char* kBitmap = "VORMENA.bmp";

}  // namespace

void DemoScenarios::RegisterGraphics() {
    Register("WriteBitmap", [this] {
        ShowTestResult(FP.WriteBitmap(btPrintout, 0, 0, SamplePicture(kBitmap)),
                       "WriteBitmap(btPrintout, 0, 0, 'VORMENA.bmp')");
    });
    Register("ReadBitmap", [this] {
        ShowTestResult(FP.ReadBitmap(btPrintout, 0, "VORMENA - Read.bmp"),
                       "ReadBitmap(btPrintout, 0, 'VORMENA - Read.bmp')");
    });
    Register("ReadBitmapCRC", [this] {
        std::string crc;
        const bool ok = FP.ReadBitmapCRC(btPrintout, 0, crc);
        ShowTestResult(ok, "ReadBitmapCRC(btPrintout, 0, CRC = " + crc + ")");
    });
    // The device name from ReadVersion feeds the first checksum even if that read failed; crc is
    // cleared before the second call, which passes an empty device name, so its caption shows only
    // its own result.
    Register("CalculateBitmapCRC", [this] {
        std::string device, version;
        ShowTestResult(FP.ReadVersion(device, version), "ReadVersion");
        std::string crc;
        bool ok = FP.CalculateBitmapCRC(device, SamplePicture(kBitmap), crc);
        ShowTestResult(
            ok, "CalculateBitmapCRC('" + device + "', " + "'VORMENA.bmp', " + "CRC = " + crc + ")");
        crc.clear();
        ok = FP.CalculateBitmapCRC("", SamplePicture(kBitmap), crc);
        ShowTestResult(ok, "CalculateBitmapCRC('', 'VORMENA.bmp' CRC = " + crc + ")");
    });
    Register("DeleteBitmap", [this] {
        ShowTestResult(FP.DeleteBitmap(btPrintout, 0), "DeleteBitmap(btPrintout, 0)");
    });
    Register("BitmapOperations", [this] {
        std::string crc;
        FP.CalculateBitmapCRC("SAVEK", "E:\\VODOZER.bmp", crc);
    });
}

}  // namespace fpdemo
