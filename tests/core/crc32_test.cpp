/*
 * Checks the CRC-32 helpers against the standard check value of "123456789", their fixed
 * eight-digit upper-case hex text, and a file read in several pieces, which must match the
 * in-memory sum.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/crc32.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(Crc32, KnownValuesAndFiles) {
    EXPECT_EQ(fp::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(fp::Crc32(""), 0u);
    EXPECT_EQ(fp::Crc32Text(0xCBF43926u), "CBF43926");
    EXPECT_EQ(fp::Crc32Text(0x1u), "00000001");
    fptest::TempDir dir;
    // Larger than one read, so the pieces must chain.
    std::string big(200000, 'x');
    big += "123456789";
    fptest::WriteText(dir / "program", big);
    EXPECT_EQ(fp::FileCrc32(dir / "program"), fp::Crc32(big));
    // A file that cannot be opened reads as 0, the same value as empty input.
    EXPECT_EQ(fp::FileCrc32(dir / "missing"), 0u);
}

}  // namespace
