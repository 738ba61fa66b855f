// The main() of every test executable: the SDL drivers are fixed here, so a
// test runs the same from ctest, from a shell or from a debugger. The window
// tests use the X server (KAL_TEST_VIDEO_DRIVER "x11"), all others none.
#include <gtest/gtest.h>

#include <cstdlib>

#ifndef KAL_TEST_VIDEO_DRIVER
#define KAL_TEST_VIDEO_DRIVER "dummy"
#endif

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", KAL_TEST_VIDEO_DRIVER, 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("FREETYPE_PROPERTIES");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
