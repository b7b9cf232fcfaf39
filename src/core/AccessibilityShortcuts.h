#pragma once

// Saves the sticky-, toggle- and filter-keys records (once, at start).
void SaveAccessibilitySettings();

// false: switch off the hot keys of the features the user has off, so a
// frantic Shift never pops up a system dialog mid-fight. true: write the saved
// records back unchanged.
void SetAccessibilityShortcuts(bool allow);
