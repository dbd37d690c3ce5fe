#pragma once

#include "content/ui/kit.h"

namespace content {

/// A backdrop in which three cars drive toward the setting sun for ever.
void AddSunsetDrive(Parent parent);

}  // namespace content
