/*
 * Registers the game's types before running the tests.
 */
#include <gtest/gtest.h>

namespace lumenfold {
void RegisterGameTypes();
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  lumenfold::RegisterGameTypes();
  return RUN_ALL_TESTS();
}
