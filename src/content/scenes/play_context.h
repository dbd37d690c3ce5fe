#pragma once

namespace content {

void DefinePlayContext();

/// Adds the object that lives from launch to exit: play context, user configuration, ads and sound. A scene calls this
/// before it builds anything else; the copy removes itself when an earlier scene has added one.
void AddPlayContext();

}  // namespace content
