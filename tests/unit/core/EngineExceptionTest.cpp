/*
 * Checks that an EngineException keeps a ready message as it is, and joins method, line number,
 * text and detail into one when they are given separately.
 */
#include <gtest/gtest.h>

#include "core/EngineException.h"

TEST(EngineException, MessageForms) {
  EXPECT_EQ(EngineException(73, "Update: SDL_Quit() has been called! Quitting game.").message_,
            "Update: SDL_Quit() has been called! Quitting game.");
  const EngineException fiveArgs(57, "SetLayerZ", "257", ": Invalid layer. ", "27");
  EXPECT_EQ(fiveArgs.message_, "SetLayerZ, line 257: Invalid layer. 27");
  EXPECT_EQ(fiveArgs.code_, 57);
  EXPECT_EQ(EngineException(20, "Initialize", "118", ": failed to create window.", "").message_,
            "Initialize, line 118: failed to create window.");
}
