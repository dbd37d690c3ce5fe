#pragma once

namespace content {

/// The splash, the language choice, the name panel and the privacy statement.
void DefineFirstStart();

}  // namespace content
