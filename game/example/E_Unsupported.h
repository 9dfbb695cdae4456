#pragma once

#include <string>

namespace Example {

// The example mode leaves some operations out: they report that and change nothing.
void ReportNotSupported(const std::string& operation);

}  // namespace Example
