// Files for the image tests: which descriptors are open.
#pragma once
#include <string>

// Number of this process's open descriptors that refer to the file at the path.
int OpenDescriptorsFor(const std::string& path);
