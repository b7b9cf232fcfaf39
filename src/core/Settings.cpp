/*
 * Both functions ignore their path and return without touching any setting.
 */
#include "core/Settings.h"

void LoadSettings(const std::string& path) { (void)path; }

void SaveSettings(const std::string& path) { (void)path; }
