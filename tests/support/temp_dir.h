#pragma once

#include "app/native/temp_dir.h"

namespace support {

using app::TempDir;

}  // namespace support
