#pragma once
#include <functional>
#include <map>
#include <string>

// Every button action by the name a button file gives. The actions change
// scenes, so the scenes fill the table at start-up.
extern std::map<std::string, std::function<void()>> ButtonActionTable;

// Runs the named action. A name the table lacks writes the standard library's
// empty-function text and a newline to stdout; the caller goes on regardless.
void RunButtonAction(const std::string& name);
