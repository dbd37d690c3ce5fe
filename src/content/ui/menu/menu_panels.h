#pragma once

namespace content {

/// Defines the templates of the menu, by way of the functions below, and the atlas "SpriteAtlas/FunctionAtlas".
void DefineMenuPanels();

void DefineMenuFrame();
void DefineGarage();
void DefineModeChoices();
void DefineCareerMap();
void DefineSettings();
void DefineMenuNotices();

}  // namespace content
