#pragma once
#include <string>

// Writes contents to a temporary file beside path, then renames it over path,
// so a crash never leaves a half-written file. False (and path untouched) on failure.
bool WriteFileAtomically(const std::string& path, const std::string& contents);

// The temporary file WriteFileAtomically writes before the rename.
std::string AtomicTemporaryPath(const std::string& path);
