#pragma once

// Whether the player has finished the tutorial. Kept in "Quilm.ini"; while
// set, the menu's Play goes straight to the level. The settings page's
// "Tutorial" box clears it to play the tutorial again.
bool TutorialFinished();
void SetTutorialFinished(bool finished);
