#pragma once

#include <string>

namespace fp {

// True when `path`, with every link resolved, lies inside `folder` (also resolved) or in a
// folder below it. Parts compare whole: "/a/bc" is not inside "/a/b".
bool LiesInsideFolder(const std::string& folder, const std::string& path);

}  // namespace fp
