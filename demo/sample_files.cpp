/*
 * Returns the name itself when it exists from the working folder, else the shipped data file, else
 * the name unchanged.
 */
#include "demo/sample_files.h"

#include <filesystem>

#include "core/data_files.h"

namespace fpdemo {

std::string SamplePicture(const std::string& name) {
    std::error_code error;
    if (std::filesystem::exists(name, error)) return name;
    const std::string shipped = fp::FindDataFile(name);
    return shipped.empty() ? name : shipped;
}

}  // namespace fpdemo
