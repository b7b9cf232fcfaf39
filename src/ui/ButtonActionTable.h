#pragma once
#include <string>

#include "core/Seams.h"  // ButtonActionTable, which the scenes fill

// Runs the named action. A name the table lacks writes the standard library's
// empty-function text and a newline to stdout; the caller goes on regardless.
void RunButtonAction(const std::string& name);
