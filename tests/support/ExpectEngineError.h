#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/EngineException.h"

// Runs f, checks that it throws an EngineException with this code and hands
// its text to check.
template <class F, class Check>
void ExpectEngineErrorWhose(F&& f, int code, Check&& check) {
  try {
    f();
    ADD_FAILURE() << "no EngineException; expected code " << code;
  } catch (const EngineException& e) {
    EXPECT_EQ(e.code_, code);
    check(e.message_);
  }
}

// Runs f and checks that it throws an EngineException with this code and text.
template <class F>
void ExpectEngineError(F&& f, int code, const std::string& message) {
  ExpectEngineErrorWhose(f, code, [&](const std::string& text) { EXPECT_EQ(text, message); });
}

// The same, for a text that leads the message (a detail may follow it).
template <class F>
void ExpectEngineErrorLedBy(F&& f, int code, const std::string& lead) {
  ExpectEngineErrorWhose(f, code, [&](const std::string& text) { EXPECT_EQ(text.substr(0, lead.size()), lead); });
}
