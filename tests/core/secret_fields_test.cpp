/*
 * Tests HideSecretFields, which finds passwords, PINs, keys and certificates inside recorded
 * command frames and replaces each with the given fill. A frame that carried a correct checksum
 * gets a new one for its changed body. Checked builds a frame with its native checksum and Plain
 * one without, so each case shows whether a checksum is rewritten or left alone.
 */
#include "core/secret_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "core/framing.h"

namespace {

// The checksum of the body goes just before the closing mark, as in a valid command.
std::string Checked(const std::string& body) {
    return "\x1bP" + body + fp::NativeChecksum(body) + "\x1b\\";
}

std::string Plain(const std::string& body) {
    return "\x1bP" + body + "\x1b\\";
}

TEST(SecretFields, PasswordsPinsAndKeysAreFilledAndTheChecksumFollows) {
    struct {
        std::string in;
        std::string blanked;  // fill ""
    } cases[] = {
        {Checked("6#pJan\rKasa 1\rSEKRET33\r"), Checked("6#pJan\rKasa 1\r\r")},
        {Checked("5#pstare\rnowe\r"), Checked("5#p\r\r")},
        {Checked("2#pAnna\rhaslo\r"), Checked("2#pAnna\r\r")},
        {Plain("@usbinternet\r4711\rusb0\r\r1/"), Plain("@usbinternet\r\rusb0\r\r1/")},
        {Checked("@EPARhttps://e.pl/x\r0/1/0/KLUCZ\r"), Checked("@EPARhttps://e.pl/x\r0/1/0/\r")},
        {Checked("2@EPAR\r0/1/0/KLUCZ\r1/2/3/0/"), Checked("2@EPAR\r0/1/0/\r1/2/3/0/")},
        {Plain("1?EPARsrv\r1/2/0/KLUCZ\r"), Plain("1?EPARsrv\r1/2/0/\r")},
        {Checked("@SCERMIIB\nAAA\r"), Checked("@SCER\r")},
        {Checked("25;01;02;03;04;05@SCERXMIIB\r"), Checked("25;01;02;03;04;05@SCERX\r")},
        {Checked("@CERT1/1000/1024/3082AB\r"), Checked("@CERT1/1000/1024/\r")},
        {Plain("?CERT3082AB\r"), Plain("?CERT\r")},
        {Plain("@GKEY-----BEGIN PUBLIC KEY-----\r"), Plain("@GKEY\r")},
        // Nothing secret: kept byte for byte, a wrong checksum too.
        {Checked("#pJan\rKasa 1\r"), Checked("#pJan\rKasa 1\r")},
        {Checked("1@EPARsrv\r"), Checked("1@EPARsrv\r")},
        {"\x1bP6#pJan\rKasa\rX\rZZ\x1b\\", "\x1bP6#pJan\rKasa\r\rZZ\x1b\\"},
        // A field cut short keeps what there is; bytes around frames stay.
        {"x\x1bP6#pJan\rKasa", "x\x1bP6#pJan\rKasa"},
        {"\x05" + Checked("5#pa\rb\r") + "\x05", "\x05" + Checked("5#p\r\r") + "\x05"},
        {"", ""},
        // Printer parameters: the passwords and PINs among them, sent and read back.
        {Checked("3^c75\rtajne\r5\r1\r244\rwifi\r"), Checked("3^c75\r\r5\r1\r244\r\r")},
        {Checked("^c164\rppp\r165\r1234\r166\r*99#\r"), Checked("^c164\r\r165\r\r166\r*99#\r")},
        {Checked("0;1^c150/160/"), Checked("0;1^c150/160/")},
        {Plain("1^c235\rsiec\r"), Plain("1^c235\rsiec\r")},
        {Plain("1^c159\r"), Plain("1^c159\r")},
        // The taxi kind's frames, with and without the CR after STX; cut short too.
        {fp::WrapTaxi("6#pJan\rKasa 1\rSEKRET33\r", true),
         fp::WrapTaxi("6#pJan\rKasa 1\r\r", true)},
        {fp::WrapTaxi("5#pa\rb\r", false), fp::WrapTaxi("5#p\r\r", false)},
        {fp::WrapTaxi("#pJan\rKasa 1\r", true), fp::WrapTaxi("#pJan\rKasa 1\r", true)},
        {"\x02\r2#pAnna\rhaslo\r", "\x02\r2#pAnna\r\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // An empty fill deletes the secret but keeps the CR that ends its field, so the later
        // fields keep their places. A wrong checksum, as in the ZZ case, is kept as it is. Among
        // printer parameters only secret numbers lose their values: 166 and 235 stay, and 159 sent
        // without a value leaves nothing to blank.
        const std::string blanked = fp::HideSecretFields(c.in, {});
        EXPECT_EQ(blanked, c.blanked);
        EXPECT_EQ(fp::HideSecretFields(blanked, {}), blanked) << "blanking again changes nothing";
    }
    // With kMaskedSecret the mask takes each secret's place instead of leaving the field empty,
    // here for both the old and the new password.
    EXPECT_EQ(fp::HideSecretFields(Checked("5#pstare\rnowe\r"), fp::kMaskedSecret),
              Checked("5#p****\r****\r"));
}

}  // namespace
