#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/EngineException.h"

// Runs f and checks that it throws an EngineException with this code and text.
template <class F>
void ExpectEngineError(F&& f, int code, const std::string& message) {
  try {
    f();
    ADD_FAILURE() << "no EngineException; expected code " << code;
  } catch (const EngineException& e) {
    EXPECT_EQ(e.code_, code);
    EXPECT_EQ(e.message_, message);
  }
}
